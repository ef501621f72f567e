// Construction of the window: menus, tool bar, status line, drawing area.
#include "curves/fenster/KurvenForm.h"

#include "curves/fenster/DialogRueckfrage.h"
#include "curves/fenster/Hilfefenster.h"
#include "curves/fenster/Symbole.h"
#include "curves/fenster/Zeichenblatt.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace bogenzeit {

namespace {

const QString HinweisZiehen = QStringLiteral("Maus bei einem Punkt gedrückt halten und bewegen");
const QString HinweisKein = QStringLiteral("Punkte an die Klickposition setzen");
const QString HinweisZehntel = QStringLiteral("Punktkoordinaten werden auf Zehntel gerundet");
const QString HinweisGanz = QStringLiteral("Punktkoordinaten werden auf ganze Zahlen gerundet");

QFont Arial16()
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(16);
    return schrift;
}

}  // namespace

TKurvenForm::TKurvenForm(std::unique_ptr<Rueckfrage> rueckfrage, QWidget* eltern)
    : QMainWindow(eltern), rueckfrage_(std::move(rueckfrage))
{
    if (!rueckfrage_)
        rueckfrage_ = std::make_unique<DialogRueckfrage>(this);
    FormCreate();
}

TKurvenForm::~TKurvenForm()
{
    // The base class hides the window after this destructor has run, which
    // deactivates the drawing sheet; its signals must not reach the slots of
    // a form that is already gone.
    blatt_->disconnect(this);
}

void TKurvenForm::FormCreate()
{
    setObjectName(QStringLiteral("TKurvenForm"));
    setWindowTitle(QStringLiteral("Bogenzeit"));
    blatt_ = new Zeichenblatt(this);
    blatt_->setObjectName(QStringLiteral("Zeichenblatt"));
    setCentralWidget(blatt_);

    Timer_ = new QTimer(this);
    Timer_->setObjectName(QStringLiteral("Timer"));
    Timer_->setInterval(200);
    connect(Timer_, &QTimer::timeout, this, &TKurvenForm::TimerTimer);

    BaueMenues();
    BaueWerkzeugleiste();
    BaueKurvenmenue();
    BaueStatuszeile();
    LadeEinstellungen();

    connect(blatt_, &Zeichenblatt::Gedrueckt, this, &TKurvenForm::FormMouseDown);
    connect(blatt_, &Zeichenblatt::Bewegt, this, &TKurvenForm::FormMouseMove);
    connect(blatt_, &Zeichenblatt::Losgelassen, this, &TKurvenForm::FormMouseUp);
    connect(blatt_, &Zeichenblatt::Taste, this, &TKurvenForm::FormKeyDown);
    connect(blatt_, &Zeichenblatt::Doppelklick, this, &TKurvenForm::FormDoubleClick);
    connect(blatt_, &Zeichenblatt::Rechtsgezogen, this, &TKurvenForm::Verschiebe);
    connect(blatt_, &Zeichenblatt::Rad, this, &TKurvenForm::RadGedreht);
    connect(blatt_, &Zeichenblatt::MausVerloren, this, &TKurvenForm::BeendeZiehen);
    connect(blatt_, &Zeichenblatt::GroesseGeaendert, this, &TKurvenForm::FormPaint);
    blatt_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(blatt_, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { Popup_->popup(blatt_->mapToGlobal(pos)); });

    auto* hilfeTaste = new QAction(this);
    hilfeTaste->setShortcut(Qt::Key_F1);
    hilfeTaste->setShortcutContext(Qt::WindowShortcut);
    addAction(hilfeTaste);
    connect(hilfeTaste, &QAction::triggered, this, &TKurvenForm::FormHelp);

    blatt_->setFocus();
}

QAction* TKurvenForm::Aktion(const QString& name, const QString& text, const QString& hinweis)
{
    auto* aktion = new QAction(text, this);
    aktion->setObjectName(name);
    if (!hinweis.isEmpty())
        aktion->setStatusTip(hinweis);
    return aktion;
}

void TKurvenForm::BaueMenues()
{
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    OpenItem_ = Aktion(QStringLiteral("OpenItem"), QStringLiteral("&Öffnen..."), QStringLiteral("Datei öffnen"));
    SaveItem_ = Aktion(QStringLiteral("SaveItem"), QStringLiteral("&Speichern..."), QStringLiteral("Aktuelle Datei speichern"));
    ExitItem_ = Aktion(QStringLiteral("ExitItem"), QStringLiteral("&Beenden"), QStringLiteral("Anwendung verlassen"));
    ExitItem_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    datei->addActions({OpenItem_, SaveItem_});
    datei->addSeparator();
    QAction* exportieren = Aktion(QStringLiteral("BildExportieren"), QStringLiteral("Bild e&xportieren..."),
                                  QStringLiteral("Das Bild als PNG, SVG oder PDF in einer gewählten Größe speichern"));
    QAction* drucken = Aktion(QStringLiteral("Drucken"), QStringLiteral("&Drucken..."),
                              QStringLiteral("Das Bild in einer gewählten Größe drucken"));
    drucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(exportieren, &QAction::triggered, this, &TKurvenForm::BildExportierenClick);
    connect(drucken, &QAction::triggered, this, &TKurvenForm::DruckenClick);
    datei->addActions({exportieren, drucken});
    datei->addSeparator();
    datei->addAction(ExitItem_);
    connect(OpenItem_, &QAction::triggered, this, &TKurvenForm::OpenItemClick);
    connect(SaveItem_, &QAction::triggered, this, &TKurvenForm::SaveItemClick);
    connect(ExitItem_, &QAction::triggered, this, &TKurvenForm::ExitItemClick);

    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    QAction* neu = Aktion(QStringLiteral("neuzeichnen1"), QStringLiteral("&neu  zeichnen"));
    QAction* kopieren = Aktion(QStringLiteral("kopieren1"), QStringLiteral("&kopieren"));
    connect(neu, &QAction::triggered, this, &TKurvenForm::FormPaint);
    connect(kopieren, &QAction::triggered, this, &TKurvenForm::kopieren1Click);
    // Copies the equation as text, beside "&kopieren" (whose k it must not
    // share, or the accelerator would only cycle between the two).
    GleichungKopieren_ = Aktion(QStringLiteral("GleichungKopieren"), QStringLiteral("G&leichung kopieren"),
                                QStringLiteral("Die Gleichung der Kurve als Text in die Zwischenablage kopieren"));
    GleichungKopieren_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    GleichungKopieren_->setEnabled(false);
    connect(GleichungKopieren_, &QAction::triggered, this, &TKurvenForm::GleichungKopierenClick);
    bearbeiten->addActions({neu, kopieren, GleichungKopieren_});
    bearbeiten->addSeparator();
    PunktEingeben_ = Aktion(QStringLiteral("PunktEingeben"), QStringLiteral("&Punkt eingeben..."),
                            QStringLiteral("Die Koordinaten eines Punktes genau eingeben (auch: Doppelklick auf den Punkt)"));
    PunktEingeben_->setEnabled(false);
    connect(PunktEingeben_, &QAction::triggered, this, &TKurvenForm::PunktEingebenClick);
    bearbeiten->addAction(PunktEingeben_);
    bearbeiten->addSeparator();

    Popup_ = new QMenu(this);
    Popup_->setObjectName(QStringLiteral("PopupMenu"));
    QAction* popupNeu = Aktion(QStringLiteral("neuzeichnen2"), QStringLiteral("neu zeichnen"));
    connect(popupNeu, &QAction::triggered, this, &TKurvenForm::FormPaint);
    Gleichung_[1] = Aktion(QStringLiteral("Gleichunganzeigen2"), QStringLiteral("Gleichung anzeigen"));
    Popup_->addActions({popupNeu, Gleichung_[1]});
    Popup_->addSeparator();

    // The same commands live in the main menu (with accelerators) and in the
    // right-button menu; each pair shares its handler and its check mark.
    struct Paar {
        std::array<QAction*, 2>& aktionen;
        const char* name;
        QString text;
        QString popupText;
        QString hinweis;
        void (TKurvenForm::*handler)();
    };
    Paar paare[] = {
        {Deformieren_, "einenPunktBewegen", QStringLiteral("Kurve &deformieren"), QStringLiteral("Kurve deformieren"), HinweisZiehen, &TKurvenForm::einenPunktBewegen1Click},
        {Verschieben_, "KurveBewegen", QStringLiteral("Kurve &verschieben"), QStringLiteral("Kurve verschieben"), HinweisZiehen, &TKurvenForm::KurveBewegen1Click},
        {KeinEinrasten_, "keinEinrasten", QStringLiteral("&kein Einrasten "), QStringLiteral("kein Einrasten"), HinweisKein, &TKurvenForm::keinEinrasten1Click},
        {Zehntel_, "EinrastenaufZehntel", QStringLiteral("Einrasten auf &Zehntel"), QStringLiteral("Einrasten auf Zehntel"), HinweisZehntel, &TKurvenForm::EinrastenaufZehntel1Click},
        {Ganz_, "EinrastenaufganzeZahlen", QStringLiteral("Einrasten auf &ganze Zahlen"), QStringLiteral("Einrasten auf ganze Zahlen"), HinweisGanz, &TKurvenForm::EinrastenaufganzeZahlen1Click},
    };
    for (int menu = 0; menu < 2; ++menu) {
        auto* ziehGruppe = new QActionGroup(this);
        auto* rastGruppe = new QActionGroup(this);
        for (int i = 0; i < 5; ++i) {
            Paar& p = paare[i];
            QAction* a = Aktion(QString::fromLatin1(p.name) + QString::number(menu + 1),
                                menu == 0 ? p.text : p.popupText, p.hinweis);
            a->setCheckable(true);
            (i < 2 ? ziehGruppe : rastGruppe)->addAction(a);
            connect(a, &QAction::triggered, this, p.handler);
            p.aktionen[menu] = a;
            QMenu* ziel = menu == 0 ? bearbeiten : Popup_;
            ziel->addAction(a);
            if (i == 1)
                ziel->addSeparator();
        }
    }
    Verschieben_[0]->setChecked(true);
    Verschieben_[1]->setChecked(true);
    Zehntel_[0]->setChecked(true);
    Zehntel_[1]->setChecked(true);

    // Filled with the curve buttons once the tool bar has them.
    Kurvenmenue_ = menuBar()->addMenu(QStringLiteral("&Kurve"));
    Kurvenmenue_->setObjectName(QStringLiteral("Kurvenmenue"));

    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    QAction* groesser = Aktion(QStringLiteral("vergroessern1"), QStringLiteral("ver&größern"));
    QAction* kleiner = Aktion(QStringLiteral("verkleinern1"), QStringLiteral("verk&leinern"));
    connect(groesser, &QAction::triggered, this, &TKurvenForm::vergroessern1Click);
    connect(kleiner, &QAction::triggered, this, &TKurvenForm::verkleinern1Click);
    ansicht->addActions({groesser, kleiner});
    ansicht->addSeparator();
    Gleichung_[0] = Aktion(QStringLiteral("Gleichunganzeigen1"), QStringLiteral("&Gleichung anzeigen"));
    ansicht->addAction(Gleichung_[0]);
    for (QAction* a : Gleichung_) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, &TKurvenForm::SpeedButtonGleichungClick);
    }
    ansicht->addSeparator();
    QAction* ablesen = Aktion(QStringLiteral("Koordinatenablesen1"), QStringLiteral("&Koordinaten ablesen"),
                              QStringLiteral("Maus bewegt sich über die Kurve; beenden mit Esc - Taste"));
    QAction* tangente = Aktion(QStringLiteral("Tangente1"), QStringLiteral("&Tangente"),
                               QStringLiteral("Maus bewegt sich über die Kurve und zeichnet eine Tangente; beenden mit Esc - Taste"));
    QAction* kruemmung = Aktion(QStringLiteral("Kruemmungskreis1"), QStringLiteral("K&rümmungskreis"),
                                QStringLiteral("Maus bewegt sich über die Kurve und zeichnet den Krümmungskreis; beenden mit Esc - Taste"));
    connect(ablesen, &QAction::triggered, this, &TKurvenForm::Koordinatenablesen1Click);
    connect(tangente, &QAction::triggered, this, &TKurvenForm::Tangente1Click);
    connect(kruemmung, &QAction::triggered, this, &TKurvenForm::Kruemmungskreis1Click);
    ansicht->addActions({ablesen, tangente, kruemmung});
    ansicht->addSeparator();
    QAction* schaubilderVon = Aktion(QStringLiteral("Schaubildervon1"), QStringLiteral("Schaubilder von"));
    schaubilderVon->setEnabled(false);
    Funktion_ = Aktion(QStringLiteral("Ableitung0"), QStringLiteral("&Funktion"));
    Ableitung1_ = Aktion(QStringLiteral("Ableitung1"), QStringLiteral("&1. Ableitung"));
    Ableitung2_ = Aktion(QStringLiteral("Ableitung2"), QStringLiteral("&2. Ableitung"));
    for (QAction* a : {Funktion_, Ableitung1_, Ableitung2_})
        a->setCheckable(true);
    Funktion_->setChecked(true);
    connect(Funktion_, &QAction::triggered, this, &TKurvenForm::Ableitung0Click);
    connect(Ableitung1_, &QAction::triggered, this, &TKurvenForm::Ableitung1Click);
    connect(Ableitung2_, &QAction::triggered, this, &TKurvenForm::Ableitung2Click);
    ansicht->addActions({schaubilderVon, Funktion_, Ableitung1_, Ableitung2_});
    ansicht->addSeparator();
    QAction* besonderePunkte = Aktion(QStringLiteral("BesonderePunkte1"), QStringLiteral("&Besondere Punkte"),
                                      QStringLiteral("Nullstellen, Hoch-, Tief- und Wendepunkte mit ihren Koordinaten zeigen"));
    besonderePunkte->setCheckable(true);
    connect(besonderePunkte, &QAction::triggered, this, &TKurvenForm::BesonderePunkte1Click);
    ansicht->addAction(besonderePunkte);
    ansicht->addSeparator();
    Projektor_ = Aktion(QStringLiteral("Projektor1"), QStringLiteral("&Projektor-Modus"),
                        QStringLiteral("Dicke Linien, große Punkte und Schrift und kräftige Farben für den Beamer"));
    Projektor_->setCheckable(true);
    connect(Projektor_, &QAction::triggered, this, &TKurvenForm::ProjektorClick);
    ansicht->addAction(Projektor_);

    QMenu* animation = menuBar()->addMenu(QStringLiteral("Ani&mation"));
    QAction* aufnahme = Aktion(QStringLiteral("Aufnahme1"), QStringLiteral("&Aufnahme"),
                               QStringLiteral("Die Bewegung der Kurve aufzeichnen und später mit Wiedergabe abspielen"));
    Wiedergabe_ = Aktion(QStringLiteral("Wiedergabe"), QStringLiteral("&Wiedergabe"),
                         QStringLiteral("die zuvor aufgenommene Bewegung nochmal abspielen"));
    Wiedergabe_->setEnabled(false);
    connect(aufnahme, &QAction::triggered, this, &TKurvenForm::Aufnahme1Click);
    connect(Wiedergabe_, &QAction::triggered, this, &TKurvenForm::WiedergabeClick);
    animation->addActions({aufnahme, Wiedergabe_});

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    QAction* hilfeInhalt = Aktion(QStringLiteral("Hilfe1"), QStringLiteral("&Hilfe F1"));
    QAction* info = Aktion(QStringLiteral("About1"), QStringLiteral("&Info..."));
    connect(hilfeInhalt, &QAction::triggered, this, &TKurvenForm::HilfeClick);
    connect(info, &QAction::triggered, this, &TKurvenForm::About1Click);
    hilfe->addActions({hilfeInhalt, info});
}

void TKurvenForm::BaueWerkzeugleiste()
{
    QToolBar* leiste = addToolBar(QStringLiteral("SpeedPanel"));
    leiste->setObjectName(QStringLiteral("SpeedPanel"));
    leiste->setMovable(false);
    leiste->setIconSize(QSize(24, 24));

    auto knopf = [&](const char* name, const char* symbol, const QString& hinweis) {
        QAction* a = Aktion(QString::fromLatin1(name), hinweis, hinweis);
        a->setIcon(Symbol(QString::fromLatin1(symbol)));
        a->setToolTip(hinweis);
        leiste->addAction(a);
        return a;
    };
    connect(knopf("OpenBtn", "oeffnen", QStringLiteral("Öffnen")), &QAction::triggered, this, &TKurvenForm::OpenItemClick);
    connect(knopf("SaveBtn", "speichern", QStringLiteral("Speichern")), &QAction::triggered, this, &TKurvenForm::SaveItemClick);
    connect(knopf("ExitBtn", "beenden", QStringLiteral("Beenden")), &QAction::triggered, this, &TKurvenForm::ExitItemClick);
    leiste->addSeparator();
    connect(knopf("SpeedButtonNeu", "neu", QStringLiteral("nochmal neu zeichnen")), &QAction::triggered, this, &TKurvenForm::FormPaint);
    leiste->addSeparator();

    SpeedButtonNorm_ = knopf("SpeedButtonNorm", "norm", QStringLiteral("Normal-Parabel"));
    SpeedButtonGrad2Scheitel_ = knopf("SpeedButtonGrad2Scheitel", "scheitel", QStringLiteral("Parabel : Scheitel und einen Punkt setzen"));
    SpeedButtonGrad2DreiPunkte_ = knopf("SpeedButtonGrad2DreiPunkte", "drei", QStringLiteral("Parabel : 3 Punkte setzen"));
    SpeedButtonGrad3_ = knopf("SpeedButtonGrad3", "grad3", QStringLiteral("Kurve dritten Grades : 4 Punkte setzen"));
    SpeedButtonGrad4_ = knopf("SpeedButtonGrad4", "grad4", QStringLiteral("Kurve vierten Grades : 5 Punkte setzen"));
    Kurvenknoepfe_ = new QActionGroup(this);
    Kurvenknoepfe_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* a : {SpeedButtonNorm_, SpeedButtonGrad2Scheitel_, SpeedButtonGrad2DreiPunkte_, SpeedButtonGrad3_, SpeedButtonGrad4_}) {
        a->setCheckable(true);
        Kurvenknoepfe_->addAction(a);
    }
    connect(SpeedButtonNorm_, &QAction::triggered, this, &TKurvenForm::SpeedButtonNormClick);
    connect(SpeedButtonGrad2Scheitel_, &QAction::triggered, this, &TKurvenForm::SpeedButtonGrad2ScheitelClick);
    connect(SpeedButtonGrad2DreiPunkte_, &QAction::triggered, this, &TKurvenForm::SpeedButtonGrad2DreiPunkteClick);
    connect(SpeedButtonGrad3_, &QAction::triggered, this, &TKurvenForm::SpeedButtonGrad3Click);
    connect(SpeedButtonGrad4_, &QAction::triggered, this, &TKurvenForm::SpeedButtonGrad4Click);
    leiste->addSeparator();

    SpeedButtonGleichung_ = knopf("SpeedButtonGleichung", "gleichung", QStringLiteral("Gleichung anzeigen"));
    SpeedButtonGleichung_->setCheckable(true);
    connect(SpeedButtonGleichung_, &QAction::triggered, this, &TKurvenForm::SpeedButtonGleichungClick);
    leiste->addSeparator();

    Label1_ = new QLabel(leiste);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setFont(Arial16());
    // Only the label itself is red: its context menu is a child and would
    // take on a style without a selector.
    Label1_->setStyleSheet(QStringLiteral("QLabel { color: red; padding-left: 12px; }"));
    leiste->addWidget(Label1_);
    Label1_->addAction(GleichungKopieren_);
    Label1_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The curve types from the keyboard: the menu holds the tool bar's own
// actions, so a choice in either shows as checked in both, and Tab reaches
// the buttons themselves (a tool bar keeps its buttons out of the focus
// chain unless told otherwise).
void TKurvenForm::BaueKurvenmenue()
{
    const std::pair<QAction*, QString> eintraege[] = {
        {SpeedButtonNorm_, QStringLiteral("&Normal-Parabel")},
        {SpeedButtonGrad2Scheitel_, QStringLiteral("Parabel : &Scheitel und einen Punkt setzen")},
        {SpeedButtonGrad2DreiPunkte_, QStringLiteral("Parabel : &3 Punkte setzen")},
        {SpeedButtonGrad3_, QStringLiteral("Kurve &dritten Grades : 4 Punkte setzen")},
        {SpeedButtonGrad4_, QStringLiteral("Kurve &vierten Grades : 5 Punkte setzen")},
    };
    const Qt::Key ziffern[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    for (int i = 0; i < 5; ++i) {
        QAction* a = eintraege[i].first;
        a->setText(eintraege[i].second);  // the button keeps its hint as tool tip
        a->setShortcut(QKeySequence(Qt::CTRL | ziffern[i]));
        Kurvenmenue_->addAction(a);
    }

    auto* leiste = findChild<QToolBar*>(QStringLiteral("SpeedPanel"));
    for (QAction* a : leiste->actions())
        if (auto* knopf = qobject_cast<QToolButton*>(leiste->widgetForAction(a)))
            knopf->setFocusPolicy(Qt::TabFocus);
}

void TKurvenForm::BaueStatuszeile()
{
    QStatusBar* zeile = statusBar();
    zeile->setSizeGripEnabled(false);
    StatusBar_ = new QLabel(zeile);
    StatusBar_->setObjectName(QStringLiteral("StatusBar"));
    StatusBar_->setFont(Arial16());
    StatusBar_->setStyleSheet(QStringLiteral("color: blue;"));
    StatusBar_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zeile->addWidget(StatusBar_, 1);

    SpinButton_ = new QWidget(zeile);
    SpinButton_->setObjectName(QStringLiteral("SpinButton"));
    auto* layout = new QHBoxLayout(SpinButton_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* schneller = new QToolButton(SpinButton_);
    schneller->setObjectName(QStringLiteral("groesser"));
    schneller->setArrowType(Qt::UpArrow);
    schneller->setToolTip(QStringLiteral("schneller"));
    auto* langsamer = new QToolButton(SpinButton_);
    langsamer->setObjectName(QStringLiteral("kleiner"));
    langsamer->setArrowType(Qt::DownArrow);
    langsamer->setToolTip(QStringLiteral("langsamer"));
    layout->addWidget(schneller);
    layout->addWidget(langsamer);
    connect(schneller, &QToolButton::clicked, this, &TKurvenForm::groesserClick);
    connect(langsamer, &QToolButton::clicked, this, &TKurvenForm::kleinerClick);
    zeile->addPermanentWidget(SpinButton_);
    SpinButton_->hide();
}

bool TKurvenForm::event(QEvent* ereignis)
{
    // Hints of menu items and tool buttons go to our own status panel.
    if (ereignis->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(ereignis)->tip());
        return true;
    }
    return QMainWindow::event(ereignis);
}

void TKurvenForm::ShowHint(const QString& hinweis)
{
    // A hint shows while the pointer rests on its item; when it leaves, the
    // instruction that was there before comes back instead of an empty line.
    StatusBar_->setText(hinweis.isEmpty() ? status_ : hinweis);
}

void TKurvenForm::Status(const QString& text)
{
    status_ = text;
    StatusBar_->setText(text);
}

QString TKurvenForm::Statustext() const
{
    return status_;
}

QString TKurvenForm::Gleichungslabel() const
{
    return Label1_->text();
}

}  // namespace bogenzeit
