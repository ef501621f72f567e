/*
 * Serves as the shared frame of the element dialogs, with TDickeMuster drawing small samples of
 * the thin and thick line or point in the chosen colour. The frame holds a page with the name
 * field, a layout for the kind's own controls and an origin box, an optional properties page with
 * the two thickness boxes and the colour button, and a row of buttons. Neu and Bearbeiten set the
 * document and slot, call the virtual Neuvorbereiten (and Elementzeigen when editing), run the
 * modal loop and report what was written. OK and Übernehmen both go through Bestaetigen, which
 * calls Pruefen and Elementuebernehmen inside one TDokument::Sammeln scope.
 */
#include "dialogs/ElementDLG.h"

#include "dialogs/Farbwahl.h"
#include "dialogs/Hilfe.h"
#include "document/Dokument.h"
#include "kernel/Zahlparser.h"
#include "scene/Farbhilfe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

// --- thickness samples -------------------------------------------------------------

TDickeMuster::TDickeMuster(bool kreis, bool dick, QWidget* eltern) : QWidget(eltern), kreis_(kreis), dick_(dick)
{
    // The sample keeps the size its sizeHint gives.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TDickeMuster::FarbeSetzen(TFarbe farbe)
{
    farbe_ = farbe;
    update();
}

QSize TDickeMuster::sizeHint() const
{
    const int em = fontMetrics().height();
    // With a font height of 15 the point sample is 19 by 19 pixels and the line sample 45 by 15.
    return kreis_ ? QSize(em + 4, em + 4) : QSize(3 * em, em);
}

void TDickeMuster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The thick pen is a fifth of the font height but at least 3: height 15 gives 3, height 20
    // gives 4; the thin pen is 1.
    const qreal breite = dick_ ? std::max(3.0, fontMetrics().height() / 5.0) : 1.0;
    if (kreis_) {
        // A point: a disc in its colour, drawn with the thin or thick outline.
        p.setPen(QPen(Qt::black, breite));
        p.setBrush(AlsQColor(farbe_));
        // The pen width is taken off so the outline stays inside: 19 pixels high with pen 3 gives
        // r = 6.5, drawn at 0.6 r = 3.9.
        const qreal r = height() / 2.0 - breite;
        p.drawEllipse(QPointF(width() / 2.0, height() / 2.0), r * 0.6, r * 0.6);
    } else {
        // Flat caps end the line exactly at x = 2 and width − 2 instead of letting the pen reach
        // past them.
        p.setPen(QPen(AlsQColor(farbe_), breite, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(2, height() / 2.0), QPointF(width() - 2, height() / 2.0));
    }
}

// --- the dialog --------------------------------------------------------------------

TElementDLG::TElementDLG(const TArt& art, TFarbwahl& farbwahl, QWidget* eltern)
    : QDialog(eltern), TDialogfragen(this), art_(art), farbwahl_(&farbwahl)
{
    setWindowTitle(art.Titel);
    setModal(true);

    seiten_ = new QTabWidget;
    seiten_->setObjectName(QStringLiteral("Seiten"));
    auto* bestimmungSeite = new QWidget;
    auto* seite = new QVBoxLayout(bestimmungSeite);
    auto* namenszeile = new QHBoxLayout;
    auto* namenslabel = new QLabel(QStringLiteral("Name: "));
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("Name"));
    name_->setMaxLength(12);
    // The field is at least half the width of twelve wide letters plus 12 pixels; the text itself
    // is limited to 12 characters.
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMM")) / 2 + 12);
    namenslabel->setBuddy(name_);
    namenszeile->addWidget(namenslabel);
    namenszeile->addWidget(name_);
    namenszeile->addStretch();
    seite->addLayout(namenszeile);
    // The kind's own groups come between the name and the origin box.
    bestimmung_ = new QVBoxLayout;
    seite->addLayout(bestimmung_);
    entstehungBox_ = new QGroupBox(QStringLiteral("Entstehung: "));
    entstehungBox_->setObjectName(QStringLiteral("GroupBoxEntstehung"));
    entstehung_ = new QLabel;
    entstehung_->setObjectName(QStringLiteral("LabelEntstehung"));
    entstehung_->setWordWrap(true);
    // The dialog keeps one size whatever the origin says, shown or not:
    // three lines are kept for the text, which never widens the page.
    entstehung_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    entstehung_->setFixedHeight(3 * entstehung_->fontMetrics().lineSpacing());
    entstehung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (new QVBoxLayout(entstehungBox_))->addWidget(entstehung_);
    QSizePolicy platzHalten = entstehungBox_->sizePolicy();
    // Hiding the box keeps its place in the layout, so showing or hiding the origin never changes
    // the page's size.
    platzHalten.setRetainSizeWhenHidden(true);
    entstehungBox_->setSizePolicy(platzHalten);
    entstehungBox_->hide();
    seite->addWidget(entstehungBox_);
    seite->addStretch();
    seiten_->addTab(bestimmungSeite, QStringLiteral("Bestimmung"));

    auto* eigenschaftenSeite = new QWidget;
    eigenschaften_ = new QVBoxLayout(eigenschaftenSeite);
    auto* dickeBox = new QGroupBox(QStringLiteral("Dicke"));
    auto* dickeRaster = new QGridLayout(dickeBox);
    duenn_ = new QCheckBox(QStringLiteral("dünn"));
    duenn_->setObjectName(QStringLiteral("CheckDuenn"));
    dick_ = new QCheckBox(QStringLiteral("dick"));
    dick_->setObjectName(QStringLiteral("CheckDick"));
    // art.KreisMuster chooses point discs or line pieces for both samples.
    musterDuenn_ = new TDickeMuster(art.KreisMuster, false);
    musterDick_ = new TDickeMuster(art.KreisMuster, true);
    dickeRaster->addWidget(musterDuenn_, 0, 0, Qt::AlignCenter);
    dickeRaster->addWidget(duenn_, 0, 1);
    dickeRaster->addWidget(musterDick_, 1, 0, Qt::AlignCenter);
    dickeRaster->addWidget(dick_, 1, 1);
    auto* farbBox = new QGroupBox(QStringLiteral("Farbe"));
    farbfeld_ = new QPushButton;
    farbfeld_->setObjectName(QStringLiteral("Farbe"));
    farbfeld_->setToolTip(QStringLiteral("Farbe wählen"));
    farbfeld_->setAutoDefault(false);
    farbfeld_->setFixedSize(3 * fontMetrics().height(), 2 * fontMetrics().height());
    auto* farbZeile = new QHBoxLayout(farbBox);
    farbZeile->addStretch();
    farbZeile->addWidget(farbfeld_);
    farbZeile->addStretch();
    auto* eigenschaftenZeile = new QHBoxLayout;
    eigenschaftenZeile->addWidget(dickeBox);
    eigenschaftenZeile->addWidget(farbBox);
    eigenschaften_->addLayout(eigenschaftenZeile);
    if (art.Eigenschaften) {
        seiten_->addTab(eigenschaftenSeite, QStringLiteral("Eigenschaften"));
    } else {
        // Kept, unseen, so that every kind reads its properties the same way.
        eigenschaftenSeite->setParent(this);
        eigenschaftenSeite->hide();
    }

    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("HilfeBtn"));
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"));
    abbruch->setObjectName(QStringLiteral("AbbruchBtn"));
    uebernehmen_ = new QPushButton(QStringLiteral("Übernehmen"));
    uebernehmen_->setObjectName(QStringLiteral("UebernehmenBtn"));
    // Only kinds whose art allows it show "Übernehmen"; Neu and Bearbeiten still switch its
    // enabled state.
    uebernehmen_->setVisible(art.Uebernehmen);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    QFont fett = ok->font();
    fett.setBold(true);
    ok->setFont(fett);
    // Only OK is a default button, so Enter in a field triggers OK, never the focused help, cancel
    // or take-over button.
    for (QPushButton* b : {hilfe, abbruch, uebernehmen_}) b->setAutoDefault(false);
    // This order of buttons is the end of the Tab chain TabfolgeSetzen builds.
    knoepfe_ = {hilfe, abbruch, uebernehmen_, ok};
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(abbruch);
    knoepfe->addWidget(uebernehmen_);
    knoepfe->addWidget(ok);

    auto* alles = new QVBoxLayout(this);
    alles->addWidget(seiten_);
    alles->addLayout(knoepfe);
    // The dialog follows its layout's size hint and cannot be resized by the user.
    alles->setSizeConstraint(QLayout::SetFixedSize);

    connect(duenn_, &QCheckBox::clicked, this, [this] { DickeKlick(duenn_, dick_); });
    connect(dick_, &QCheckBox::clicked, this, [this] { DickeKlick(dick_, duenn_); });
    connect(farbfeld_, &QPushButton::clicked, this, &TElementDLG::FarbeKlick);
    connect(hilfe, &QPushButton::clicked, this, &TElementDLG::HilfeKlick);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(uebernehmen_, &QPushButton::clicked, this, [this] { Bestaetigen(true); });
    connect(ok, &QPushButton::clicked, this, [this] { Bestaetigen(false); });
    // Each change of the name reaches the kind through the virtual NameGeaendert.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) { NameGeaendert(text); });
    // F1 finds the topic of the page that shows in the property "Hilfethema".
    connect(seiten_, &QTabWidget::currentChanged, this, [this] { setProperty("Hilfethema", Hilfethema()); });
    setProperty("Hilfethema", Hilfethema());
}

void TElementDLG::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The chain is set once, on the first show, when the kind has added all its controls; the name
    // takes focus on every show.
    if (!tabfolgeGesetzt_) TabfolgeSetzen();
    name_->setFocus();
}

void TElementDLG::TabfolgeSetzen()
{
    // The kinds add their controls after the base made its buttons and the
    // properties page, so Qt's order would go from the name to the buttons.
    // The order the kind gave its own controls is kept; the base's parts are
    // put around them: name, the kind's page, the properties, the page tabs,
    // the buttons.
    QWidget* bestimmungSeite = seiten_->widget(0);
    QWidget* eigenschaftenSeite = seiten_->count() > 1 ? seiten_->widget(1) : nullptr;
    QList<QWidget*> bestimmung, eigenschaften;
    // Walks the focus chain from the name once round; widgets without Tab focus or with a focus
    // proxy are skipped, and each remaining one goes to the list of the page that holds it,
    // keeping the chain's order.
    for (QWidget* w = name_->nextInFocusChain(); w && w != name_; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        if (bestimmungSeite->isAncestorOf(w)) bestimmung.append(w);
        else if (eigenschaftenSeite && eigenschaftenSeite->isAncestorOf(w)) eigenschaften.append(w);
    }
    QList<QWidget*> kette{name_};
    kette << bestimmung << eigenschaften << seiten_->tabBar();
    for (QPushButton* b : knoepfe_) kette.append(b);
    // Links neighbours pairwise: a chain of n widgets needs n − 1 calls.
    for (qsizetype i = 0; i + 1 < kette.size(); ++i) setTabOrder(kette[i], kette[i + 1]);
    tabfolgeGesetzt_ = true;
}

void TElementDLG::NameMarkieren()
{
    // The first page is shown first so that the name field can take focus.
    BestimmungZeigen();
    name_->setFocus(Qt::OtherFocusReason);
    name_->selectAll();
}

void TElementDLG::FeldMarkieren(QWidget* feld)
{
    // Null, as Fehlerfeld returns when no field fits, leaves focus where it is.
    if (!feld) return;
    BestimmungZeigen();
    feld->setFocus(Qt::OtherFocusReason);
    // For an editable combo box the text of its inner line edit is selected.
    if (auto* edit = qobject_cast<QLineEdit*>(feld)) edit->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(feld); box && box->lineEdit()) box->lineEdit()->selectAll();
}

int TElementDLG::Neu(TDokument& dokument)
{
    dokument_ = &dokument;
    // Slot 0 and an empty opening name mark a new element.
    slot_ = 0;
    geschrieben_ = 0;
    eroeffnungsname_.clear();
    uebernehmen_->setEnabled(true);
    BestimmungZeigen();
    Neuvorbereiten();
    // Blocks until the dialog closes; Übernehmen may write several elements in that time.
    exec();
    // Cleared after the loop so that Bestaetigen ignores any later click.
    dokument_ = nullptr;
    // The count of elements written; 0 when the dialog was cancelled before any write.
    return geschrieben_;
}

bool TElementDLG::Bearbeiten(TDokument& dokument, int slot)
{
    // An empty slot opens no dialog and reports nothing written.
    if (!dokument.Liste().Element(slot)) return false;
    dokument_ = &dokument;
    slot_ = slot;
    geschrieben_ = 0;
    // The name the element had when opened is kept for the kind's checks.
    eroeffnungsname_ = dokument.Liste().Element(slot)->Name;
    dokument.ZumBearbeitenGeoeffnet();
    // Editing writes one element only, so Übernehmen is off while open and switched on again for
    // the next use.
    uebernehmen_->setEnabled(false);
    BestimmungZeigen();
    Neuvorbereiten();
    Elementzeigen();
    exec();
    uebernehmen_->setEnabled(true);
    dokument_ = nullptr;
    return geschrieben_ > 0;
}

QString TElementDLG::Name() const
{
    return name_->text();
}

void TElementDLG::NameSetzen(const QString& name)
{
    name_->setText(name);
}

void TElementDLG::EntstehungZeigen(const QString& text)
{
    entstehung_->setText(text);
    // An empty text hides the box, its space still kept.
    entstehungBox_->setVisible(!text.isEmpty());
}

void TElementDLG::BestimmungZeigen()
{
    seiten_->setCurrentIndex(0);
}

TEigenschaften TElementDLG::EigenschaftenLesen() const
{
    // Only the thin box is read: dick is whatever thin is not.
    TEigenschaften e;
    e.Duenn = duenn_->isChecked();
    e.Farbe = farbe_;
    return e;
}

void TElementDLG::EigenschaftenZeigen(const TEigenschaften& e)
{
    duenn_->setChecked(e.Duenn);
    // The two boxes are set to opposite states.
    dick_->setChecked(!e.Duenn);
    FarbeSetzen(e.Farbe);
}

void TElementDLG::DickeKlick(QCheckBox* geklickt, QCheckBox* andere)
{
    // AndereDickeBox gives the new state of the other box from both current states.
    andere->setChecked(AndereDickeBox(geklickt->isChecked(), andere->isChecked()));
}

void TElementDLG::FarbeKlick()
{
    // A cancelled choice leaves the colour as it was.
    if (const std::optional<TFarbe> farbe = farbwahl_->FarbeWaehlen(farbe_, this)) FarbeSetzen(*farbe);
}

void TElementDLG::FarbeSetzen(TFarbe farbe)
{
    farbe_ = farbe;
    // The button shows the colour as its background through a style sheet.
    farbfeld_->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid palette(dark);")
                                 .arg(AlsQColor(farbe).name()));
    musterDuenn_->FarbeSetzen(farbe);
    musterDick_->FarbeSetzen(farbe);
    // The kind learns of every colour change, from a click or from EigenschaftenZeigen.
    FarbeGewaehlt(farbe);
}

QString TElementDLG::Hilfethema() const
{
    if (!art_.Hilfethemaseiten) return art_.Hilfethema;
    // A topic "X" becomes "X_Bestimmung" on the first page and "X_Eigenschaften" on any other.
    return art_.Hilfethema
           + (seiten_->currentIndex() == 0 ? QStringLiteral("_Bestimmung") : QStringLiteral("_Eigenschaften"));
}

void TElementDLG::HilfeKlick()
{
    if (hilfe_) hilfe_->ThemaZeigen(Hilfethema());
}

void TElementDLG::Bestaetigen(bool uebernehmen)
{
    if (!dokument_) return;
    // The field shows the cleaned name before the checks read it.
    const QString bereinigt = NameBereinigt(name_->text());
    if (bereinigt != name_->text()) name_->setText(bereinigt);

    // The check may already grow the display range; with the element written
    // that is one change, one step of the history.
    std::optional<TDokument::Sammeln> einmal(std::in_place, *dokument_);
    const TPruefergebnis pruefung = Pruefen();
    if (pruefung.Ausgang == TPruefausgang::SchliessenOhneMeldung) {
        einmal.reset();
        // The check may ask to close without a word; the dialog is then cancelled.
        reject();
        return;
    }
    if (pruefung.Ausgang == TPruefausgang::Meldung) {
        einmal.reset();
        // The field the warning speaks of takes the keyboard, its text
        // selected, so that typing replaces it.
        QWidget* feld = Fehlerfeld(pruefung.Meldung);
        Fragen().Warnung(QStringLiteral("Stereon"), pruefung.Meldung);
        if (feld == name_) NameMarkieren();
        else FeldMarkieren(feld);
        return;
    }
    const int slot = Elementuebernehmen();
    einmal.reset();
    // Slot 0 means nothing was written; the warning speaks of a full list and the dialog stays
    // open.
    if (slot == 0) {
        Fragen().Warnung(QStringLiteral("Stereon"), VolleListeMeldung());
        return;
    }
    ++geschrieben_;
    emit Geschrieben(slot);
    // OK always closes after a write, and so does Übernehmen while editing; only a new element
    // with Übernehmen stays open.
    if (!uebernehmen || !IstNeu()) {
        accept();
        return;
    }
    // The kind resets its fields for the next new element.
    FuerNaechstesVorbereiten();
    // The next default name is selected: typing replaces it.
    if (seiten_->currentIndex() == 0) NameMarkieren();
}

QWidget* TElementDLG::Fehlerfeld(const QString& meldung) const
{
    // A name warning is recognised by comparing it with each of the three name messages.
    for (TNamenbefund b : {TNamenbefund::Leer, TNamenbefund::Vergeben, TNamenbefund::Unzulaessig})
        if (meldung == Namenmeldung(b)) return name_;
    const bool unvollstaendig = meldung.contains(QLatin1String("nicht vollständig ausgefüllt"));
    const bool koordinaten = meldung.contains(QLatin1String("Koordinaten nicht richtig"));
    // Only incomplete-input and wrong-coordinate warnings point to a field; any other text gives
    // null.
    if (!unvollstaendig && !koordinaten) return nullptr;
    // In the order Tab goes.
    QWidget* seite = seiten_->widget(0);
    for (QWidget* w = name_->nextInFocusChain(); w && w != name_; w = w->nextInFocusChain()) {
        auto* e = qobject_cast<QLineEdit*>(w);
        // Only visible, enabled, writable line edits on the first page are candidates.
        if (!e || !seite->isAncestorOf(e) || !e->isVisible() || !e->isEnabled() || e->isReadOnly()) continue;
        // A line edit inside a combo box counts as a name field: for an incomplete form the combo
        // box is returned, for coordinates it is skipped.
        const bool namenfeld = qobject_cast<QComboBox*>(e->parentWidget()) != nullptr;
        if (unvollstaendig && OhneLeerzeichen(e->text()).isEmpty())
            return namenfeld ? e->parentWidget() : static_cast<QWidget*>(e);
        // A nonzero code from LiesZahl marks the first field whose text is not a number.
        if (koordinaten && !namenfeld && LiesZahl(e->text()).Code != 0) return e;
    }
    return nullptr;
}
