/*
 * Builds the dialog for a curve given by conditions and keeps its rows, count, message and OK
 * button in step with the input. Each edit, kind change, degree change, and added or removed row
 * runs Pruefen. Pruefen reads all rows with Lesen, solves them with LoeseSteckbrief, and shows the
 * polynomial or the reason, enabling OK only on success. zeilen_ holds the rows in display order,
 * and the row lambdas find their row by its container widget, since removing a row shifts the
 * indices of the later ones.
 */
#include "curves/fenster/Bedingungsdialog.h"

#include "curves/Gleichungstext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bogenzeit {

namespace {

// A kind's combo index is cast straight to Bedingungsart, so this order must match that enum's.
const char* const Arten[] = {"f(a) = b", "f′(a) = b", "f″(a) = b", "Extremum bei x = a", "Wendepunkt bei x = a",
                             "symmetrisch zur y-Achse", "symmetrisch zum Ursprung"};

}  // namespace

Bedingungsdialog::Bedingungsdialog(const Steckbrief& vorgabe, QChar dezimal, QWidget* eltern)
    : QDialog(eltern), dezimal_(dezimal)
{
    setObjectName(QStringLiteral("Bedingungsdialog"));
    setWindowTitle(QStringLiteral("Kurve aus Bedingungen"));

    grad_ = new QComboBox(this);
    grad_->setObjectName(QStringLiteral("Grad"));
    // Index 0 … 2 stands for degree 2 … 4; Lesen adds 2 and GradSetzen subtracts it.
    grad_->addItems({QStringLiteral("2 (Parabel)"), QStringLiteral("3"), QStringLiteral("4")});
    auto* kopf = new QFormLayout;
    kopf->addRow(QStringLiteral("&Grad der Kurve:"), grad_);
    anzahl_ = new QLabel(this);
    anzahl_->setObjectName(QStringLiteral("Anzahl"));

    auto* hinweis = new QLabel(QStringLiteral("Zahlen auch als Brüche, z. B. 1/3 oder -2/5."), this);
    liste_ = new QVBoxLayout;
    auto* neu = new QPushButton(QStringLiteral("Bedingung &hinzufügen"), this);
    neu->setObjectName(QStringLiteral("Hinzufuegen"));
    neu->setAutoDefault(false);
    // Kept so that each new row's b field can pass Tab on to this button.
    neu_ = neu;
    connect(neu, &QPushButton::clicked, this, &Bedingungsdialog::ZeileHinzufuegen);

    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setWordWrap(true);
    meldung_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = knoepfe->button(QDialogButtonBox::Ok);
    ok_->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &Bedingungsdialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &Bedingungsdialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(kopf);
    spalte->addWidget(anzahl_);
    spalte->addLayout(liste_);
    spalte->addWidget(neu, 0, Qt::AlignLeft);
    spalte->addWidget(hinweis);
    spalte->addWidget(meldung_);
    spalte->addStretch(1);
    spalte->addWidget(knoepfe);
    setMinimumWidth(460);

    // The conditions of the curve shown, else a cubic's four empty rows.
    const int grad = vorgabe.Leer() ? 3 : vorgabe.Grad;
    // This is set before the signal is connected below, so it runs no check yet; a cubic takes
    // index 1.
    grad_->setCurrentIndex(grad - 2);
    if (vorgabe.Leer()) {
        for (int i = 0; i < 4; ++i)
            ZeileHinzufuegen();
    } else {
        for (int i = 0; i < int(vorgabe.Liste.size()); ++i) {
            const Bedingung& b = vorgabe.Liste[size_t(i)];
            // Only the fields the kind uses are filled; the others stay empty.
            ZeileSetzen(i, b.Art, HatStelle(b.Art) ? BruchText(b.a) : QString(), HatWert(b.Art) ? BruchText(b.b) : QString());
        }
    }
    connect(grad_, &QComboBox::currentIndexChanged, this, &Bedingungsdialog::Pruefen);
    Pruefen();
    // front() below needs at least one row.
    if (zeilen_.empty())
        ZeileHinzufuegen();
    zeilen_.front().art->setFocus();
}

void Bedingungsdialog::ZeileHinzufuegen()
{
    // There are at most 12 rows; further requests are ignored.
    if (zeilen_.size() >= 12)
        return;
    Zeile z;
    z.feld = new QWidget(this);
    auto* reihe = new QHBoxLayout(z.feld);
    reihe->setContentsMargins(0, 0, 0, 0);
    const int nummer = int(zeilen_.size()) + 1;
    auto* name = new QLabel(QStringLiteral("%1.").arg(nummer), z.feld);
    z.art = new QComboBox(z.feld);
    z.art->setObjectName(QStringLiteral("Art%1").arg(nummer));
    for (const char* text : Arten)
        z.art->addItem(QString::fromUtf8(text));
    z.a = new QLineEdit(z.feld);
    z.a->setObjectName(QStringLiteral("a%1").arg(nummer));
    z.a->setPlaceholderText(QStringLiteral("a"));
    z.b = new QLineEdit(z.feld);
    z.b->setObjectName(QStringLiteral("b%1").arg(nummer));
    z.b->setPlaceholderText(QStringLiteral("b"));
    auto* weg = new QPushButton(QStringLiteral("Entfernen"), z.feld);
    weg->setObjectName(QStringLiteral("Entfernen%1").arg(nummer));
    // Tab goes from field to field, row after row; the buttons take clicks.
    weg->setFocusPolicy(Qt::ClickFocus);
    // Tab chain: the previous row's b field, or the degree box for the first row, then kind, a, b
    // and the add button.
    QWidget::setTabOrder(zeilen_.empty() ? static_cast<QWidget*>(grad_) : zeilen_.back().b, z.art);
    QWidget::setTabOrder(z.art, z.a);
    QWidget::setTabOrder(z.a, z.b);
    if (neu_)
        QWidget::setTabOrder(z.b, neu_);
    reihe->addWidget(name);
    reihe->addWidget(z.art, 2);
    reihe->addWidget(new QLabel(QStringLiteral("a ="), z.feld));
    reihe->addWidget(z.a, 1);
    reihe->addWidget(new QLabel(QStringLiteral("b ="), z.feld));
    reihe->addWidget(z.b, 1);
    reihe->addWidget(weg);
    liste_->addWidget(z.feld);
    zeilen_.push_back(z);
    // The lambdas capture the row's widget, not its index, because removing an earlier row shifts
    // the indices.
    QWidget* feld = z.feld;
    connect(z.art, &QComboBox::currentIndexChanged, this, [this, feld] {
        for (const Zeile& zeile : zeilen_)
            if (zeile.feld == feld)
                Felder(zeile);
        Pruefen();
    });
    connect(z.a, &QLineEdit::textChanged, this, &Bedingungsdialog::Pruefen);
    connect(z.b, &QLineEdit::textChanged, this, &Bedingungsdialog::Pruefen);
    connect(weg, &QPushButton::clicked, this, [this, feld] {
        for (int i = 0; i < int(zeilen_.size()); ++i)
            if (zeilen_[size_t(i)].feld == feld) {
                ZeileEntfernen(i);
                return;
            }
    });
    Felder(z);
    Pruefen();
}

void Bedingungsdialog::ZeileEntfernen(int i)
{
    if (i < 0 || i >= int(zeilen_.size()))
        return;
    // Deletion is deferred because this can run from a click of the row's own Entfernen button,
    // which is a child of this widget.
    zeilen_[size_t(i)].feld->deleteLater();
    liste_->removeWidget(zeilen_[size_t(i)].feld);
    zeilen_.erase(zeilen_.begin() + i);
    Pruefen();
}

void Bedingungsdialog::Felder(const Zeile& z)
{
    // a is enabled only for kinds with a position, b only for kinds with a value.
    const Bedingungsart art = Bedingungsart(z.art->currentIndex());
    z.a->setEnabled(HatStelle(art));
    z.b->setEnabled(HatWert(art));
}

void Bedingungsdialog::ZeileSetzen(int i, Bedingungsart art, const QString& a, const QString& b)
{
    while (int(zeilen_.size()) <= i)
        ZeileHinzufuegen();
    const Zeile& z = zeilen_[size_t(i)];
    z.art->setCurrentIndex(int(art));
    z.a->setText(a);
    z.b->setText(b);
    Felder(z);
    Pruefen();
}

void Bedingungsdialog::GradSetzen(int grad)
{
    // Out-of-range degrees are clamped: 7 selects index 2, degree 4; the index change runs
    // Pruefen.
    grad_->setCurrentIndex(std::clamp(grad, 2, 4) - 2);
}

bool Bedingungsdialog::Lesen(Steckbrief& s, QString& fehler) const
{
    s.Grad = grad_->currentIndex() + 2;
    s.Liste.clear();
    for (int i = 0; i < int(zeilen_.size()); ++i) {
        const Zeile& z = zeilen_[size_t(i)];
        Bedingung b;
        b.Art = Bedingungsart(z.art->currentIndex());
        // A row is skipped only when its kind has a position and both fields are blank; kinds
        // without a position are always read.
        const bool leer = z.a->text().trimmed().isEmpty() && z.b->text().trimmed().isEmpty();
        if (HatStelle(b.Art) && leer)
            continue;  // an empty row is no condition yet
        if (HatStelle(b.Art) && !LiesBruch(z.a->text(), b.a)) {
            // Rows are numbered by their place in zeilen_, blank rows included.
            fehler = QStringLiteral("Bedingung %1: a ist keine Zahl.").arg(i + 1);
            return false;
        }
        if (HatWert(b.Art) && !LiesBruch(z.b->text(), b.b)) {
            fehler = QStringLiteral("Bedingung %1: b ist keine Zahl.").arg(i + 1);
            return false;
        }
        s.Liste.push_back(b);
    }
    return true;
}

Steckbrief Bedingungsdialog::Ergebnis() const
{
    Steckbrief s;
    QString fehler;
    // The result is ignored: after a bad row, s holds the degree and only the rows before it.
    Lesen(s, fehler);
    return s;
}

QString Bedingungsdialog::Meldung() const
{
    return meldung_->text();
}

void Bedingungsdialog::Pruefen()
{
    if (!meldung_)
        return;
    Steckbrief s;
    QString fehler;
    bool gut = Lesen(s, fehler);
    Steckbriefloesung l;
    if (gut) {
        l = LoeseSteckbrief(s);
        gut = l.Fehler == Steckbrieffehler::Keiner;
        fehler = Steckbriefmeldung(l, s);
    }
    // With nothing typed the message becomes a prompt; for degree 3 it asks for 4 conditions.
    if (s.Liste.empty() && !gut && l.Fehler == Steckbrieffehler::ZuWenige)
        fehler = QStringLiteral("Bedingungen eingeben: eine Kurve %1. Grades braucht %2.").arg(s.Grad).arg(s.Grad + 1);
    // Counts the conditions read, not the rows: four rows with two filled for a cubic show "2
    // Bedingungen für 4 Koeffizienten".
    anzahl_->setText(QStringLiteral("%1 Bedingungen für %2 Koeffizienten").arg(s.Liste.size()).arg(s.Grad + 1));
    if (gut) {
        std::array<double, 5> c{};
        // All five coefficients are converted, whatever the degree.
        for (int k = 0; k < 5; ++k)
            c[size_t(k)] = l.Koeff[size_t(k)].Wert();
        meldung_->setStyleSheet(QStringLiteral("QLabel { color: darkgreen; }"));
        meldung_->setText(QStringLiteral("f(x) = ") + Polynomtext(c, dezimal_, &l.Koeff));
    } else {
        meldung_->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        meldung_->setText(fehler);
    }
    // OK follows the same outcome the message shows.
    ok_->setEnabled(gut);
}

}  // namespace bogenzeit
