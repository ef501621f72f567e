// Construction of the window: menus, tool bar, status line, drawing area.
#include "curves/fenster/KurvenForm.h"

#include "curves/Rasten.h"
#include "curves/fenster/DialogRueckfrage.h"
#include "curves/fenster/Hilfefenster.h"
#include "curves/fenster/Symbole.h"
#include "curves/fenster/Zeichenblatt.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLocale>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace bogenzeit {

namespace {

// The four texts become status tips of the drag and snap pairs built in BaueMenues; HinweisZiehen
// serves both drag modes, so deforming and moving a curve show the same hint.
const QString HinweisZiehen = QStringLiteral("Maus bei einem Punkt gedrückt halten und bewegen");
const QString HinweisKein = QStringLiteral("Punkte an die Klickposition setzen");
const QString HinweisZehntel = QStringLiteral("Punktkoordinaten werden auf Zehntel gerundet");
const QString HinweisGanz = QStringLiteral("Punktkoordinaten werden auf ganze Zahlen gerundet");

// The decimal separator of the user's language.
QChar Dezimalzeichen()
{
    // The locale hands its separator back as a string; an empty one falls back to a comma, and
    // otherwise only its first character counts, so a German locale gives ',' and an English one
    // '.'.
    const QString zeichen = QLocale().decimalPoint();
    return zeichen.isEmpty() ? QLatin1Char(',') : zeichen.front();
}

// Font of the equation label in the tool bar, sized in pixels rather than points.
QFont Arial16()
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(16);
    return schrift;
}

}  // namespace

// Takes ownership of the question object used for error messages. The build steps run in a fixed
// order: the drawing area first, then the menus, tool bar and status line, then the signal
// connections, and last the saved settings and the first display of the state.
TKurvenForm::TKurvenForm(std::unique_ptr<Rueckfrage> rueckfrage, QWidget* eltern)
    : QMainWindow(eltern), rueckfrage_(std::move(rueckfrage))
{
    // A null question object is replaced by a dialog-based one owned by this window, so the error
    // lambda at the model's Fehlermeldung always has a target.
    if (!rueckfrage_)
        rueckfrage_ = std::make_unique<DialogRueckfrage>(this);
    setObjectName(QStringLiteral("TKurvenForm"));
    LadeRessourcen();
    setWindowIcon(QIcon(QStringLiteral(":/bogenzeit.svg")));
    // The model learns the separator before anything is drawn or written; NeuZeichnenKlick passes
    // it again later.
    modell_.DezimalSetzen(Dezimalzeichen());
    // The picture, and beside it the list of a curve's conditions.
    auto* mitte = new QWidget(this);
    auto* reihe = new QHBoxLayout(mitte);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(0);
    // The sheet gets stretch 1 in the row below, so it takes all width the fixed-width condition
    // list leaves over.
    blatt_ = new Zeichenblatt(mitte);
    blatt_->setObjectName(QStringLiteral("Zeichenblatt"));
    bedingungsliste_ = new QListWidget(mitte);
    bedingungsliste_->setObjectName(QStringLiteral("Bedingungsliste"));
    // The list never takes focus, so keys keep going to the sheet, and nothing in it can be
    // selected; it only displays.
    bedingungsliste_->setFocusPolicy(Qt::NoFocus);
    bedingungsliste_->setSelectionMode(QAbstractItemView::NoSelection);
    bedingungsliste_->setFixedWidth(230);
    bedingungsliste_->setWordWrap(true);
    // Hidden from the start; the layout then gives its 230 pixels to the sheet.
    bedingungsliste_->hide();
    reihe->addWidget(blatt_, 1);
    reihe->addWidget(bedingungsliste_);
    setCentralWidget(mitte);

    // Order matters: BaueMenues creates gleichungKopieren_ and kurvenmenue_, BaueWerkzeugleiste
    // attaches the former to its label and creates kurvenknoepfe_ and the tool bar named
    // "Werkzeugleiste", and BaueKurvenmenue needs all of these; swapped calls would reach null
    // pointers.
    BaueMenues();
    BaueWerkzeugleiste();
    BaueKurvenmenue();
    BaueStatuszeile();

    // From here on the model drives the display: picture changes redraw, state changes refresh
    // checks and buttons, status text goes to the status line.
    connect(&modell_, &TKurvenmodell::BildGeaendert, this, &TKurvenForm::Neuzeichnen);
    connect(&modell_, &TKurvenmodell::ZustandGeaendert, this, &TKurvenForm::ZeigeZustand);
    connect(&modell_, &TKurvenmodell::StatusGeaendert, this, &TKurvenForm::ZeigeStatus);
    // Error texts from the model are shown through the question object, which the constructor has
    // made sure exists.
    connect(&modell_, &TKurvenmodell::Fehlermeldung, this, [this](const QString& text) { rueckfrage_->Fehler(text); });

    connect(blatt_, &Zeichenblatt::Gedrueckt, this, &TKurvenForm::MausGedrueckt);
    connect(blatt_, &Zeichenblatt::Bewegt, this, &TKurvenForm::MausBewegt);
    connect(blatt_, &Zeichenblatt::Losgelassen, this, &TKurvenForm::MausLosgelassen);
    connect(blatt_, &Zeichenblatt::Taste, this, &TKurvenForm::TasteGedrueckt);
    connect(blatt_, &Zeichenblatt::Doppelklick, this, &TKurvenForm::Doppelklick);
    // A drag with the right button hands its step to the model, which moves the picture.
    connect(blatt_, &Zeichenblatt::Rechtsgezogen, this, [this](QPoint s) { modell_.BildVerschieben(s.x(), s.y()); });
    connect(blatt_, &Zeichenblatt::Rad, this, &TKurvenForm::RadGedreht);
    // When the sheet loses the mouse, the model ends any drag in progress directly, without
    // passing through the form.
    connect(blatt_, &Zeichenblatt::MausVerloren, &modell_, &TKurvenmodell::BeendeZiehen);
    // The model is told the size of the sheet's buffer, not of the widget, after every resize.
    connect(blatt_, &Zeichenblatt::GroesseGeaendert, this,
            [this] { modell_.BildgroesseSetzen(blatt_->Puffer().width(), blatt_->Puffer().height()); });
    // The right-button menu opens at the click position, converted from sheet coordinates to
    // screen coordinates as popup needs.
    connect(blatt_, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { kontextmenue_->popup(blatt_->mapToGlobal(pos)); });

    // F1 with a window-wide shortcut context works whichever child has focus; the action has no
    // menu entry, so it is added to the window itself to stay active.
    auto* hilfeTaste = new QAction(this);
    hilfeTaste->setShortcut(Qt::Key_F1);
    hilfeTaste->setShortcutContext(Qt::WindowShortcut);
    addAction(hilfeTaste);
    connect(hilfeTaste, &QAction::triggered, this, &TKurvenForm::HilfeZumFenster);

    // Settings are loaded before the first ZeigeZustand, so the checks and buttons first shown
    // already match the loaded state.
    LadeEinstellungen();
    ZeigeZustand();
    // Keyboard input starts at the sheet, where arrow keys, Backspace and Esc are handled.
    blatt_->setFocus();
}

TKurvenForm::~TKurvenForm()
{
    // The base class hides the window after this destructor has run, which
    // deactivates the drawing sheet; its signals must not reach the slots of
    // a form that is already gone, nor the model's those of its window.
    blatt_->disconnect(this);
    // Cuts the sheet's direct connection to the model (mouse loss ending a drag), and the line
    // after it cuts the model's signals to this form.
    blatt_->disconnect(&modell_);
    modell_.disconnect(this);
}

// Each action is parented to the window, which deletes it; the object name lets it be found by
// name, and an empty hint leaves the status tip unset.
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
    QAction* oeffnen = Aktion(QStringLiteral("Oeffnen"), QStringLiteral("&Öffnen..."), QStringLiteral("Datei öffnen"));
    QAction* speichern = Aktion(QStringLiteral("Speichern"), QStringLiteral("&Speichern..."), QStringLiteral("Aktuelle Datei speichern"));
    QAction* beenden = Aktion(QStringLiteral("Beenden"), QStringLiteral("&Beenden"), QStringLiteral("Anwendung verlassen"));
    // Alt+X quits; the menu text carries no accelerator on X for it.
    beenden->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    datei->addActions({oeffnen, speichern});
    datei->addSeparator();
    QAction* exportieren = Aktion(QStringLiteral("BildExportieren"), QStringLiteral("Bild e&xportieren..."),
                                  QStringLiteral("Das Bild als PNG, SVG oder PDF in einer gewählten Größe speichern"));
    QAction* drucken = Aktion(QStringLiteral("Drucken"), QStringLiteral("&Drucken..."),
                              QStringLiteral("Das Bild in einer gewählten Größe drucken"));
    // Ctrl+P prints.
    drucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(exportieren, &QAction::triggered, this, &TKurvenForm::BildExportierenKlick);
    connect(drucken, &QAction::triggered, this, &TKurvenForm::DruckenKlick);
    datei->addActions({exportieren, drucken});
    datei->addSeparator();
    datei->addAction(beenden);
    connect(oeffnen, &QAction::triggered, this, &TKurvenForm::OeffnenKlick);
    connect(speichern, &QAction::triggered, this, &TKurvenForm::SpeichernKlick);
    connect(beenden, &QAction::triggered, this, &TKurvenForm::BeendenKlick);

    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    rueckgaengig_ = Aktion(QStringLiteral("Rueckgaengig"), QStringLiteral("&Rückgängig"),
                           QStringLiteral("Die letzte Änderung der Kurve zurücknehmen"));
    // Undo and redo go straight to the model's slots; the form keeps the actions as members.
    rueckgaengig_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    wiederholen_ = Aktion(QStringLiteral("Wiederholen"), QStringLiteral("&Wiederholen"),
                          QStringLiteral("Die zurückgenommene Änderung wiederherstellen"));
    // Redo answers to two key sequences, Ctrl+Y and Ctrl+Shift+Z.
    wiederholen_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(rueckgaengig_, &QAction::triggered, &modell_, &TKurvenmodell::Rueckgaengig);
    connect(wiederholen_, &QAction::triggered, &modell_, &TKurvenmodell::Wiederholen);
    bearbeiten->addActions({rueckgaengig_, wiederholen_});
    bearbeiten->addSeparator();
    QAction* neu = Aktion(QStringLiteral("NeuZeichnen"), QStringLiteral("&neu  zeichnen"));
    QAction* kopieren = Aktion(QStringLiteral("Kopieren"), QStringLiteral("&kopieren"));
    connect(neu, &QAction::triggered, this, &TKurvenForm::NeuZeichnenKlick);
    connect(kopieren, &QAction::triggered, this, &TKurvenForm::KopierenKlick);
    // Copies the equation as text, beside "&kopieren" (whose k it must not
    // share, or the accelerator would only cycle between the two).
    gleichungKopieren_ = Aktion(QStringLiteral("GleichungKopieren"), QStringLiteral("G&leichung kopieren"),
                                QStringLiteral("Die Gleichung der Kurve als Text in die Zwischenablage kopieren"));
    // Ctrl+Shift+C copies the equation; the same action sits in the equation label's own context
    // menu.
    gleichungKopieren_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(gleichungKopieren_, &QAction::triggered, this, &TKurvenForm::GleichungKopierenKlick);
    bearbeiten->addActions({neu, kopieren, gleichungKopieren_});
    bearbeiten->addSeparator();
    punktEingeben_ = Aktion(QStringLiteral("PunktEingeben"), QStringLiteral("&Punkt eingeben..."),
                            QStringLiteral("Die Koordinaten eines Punktes genau eingeben (auch: Doppelklick auf den Punkt)"));
    connect(punktEingeben_, &QAction::triggered, this, &TKurvenForm::PunktEingebenKlick);
    bearbeiten->addAction(punktEingeben_);
    bearbeiten->addSeparator();

    // The right-button menu starts with "neu zeichnen" and the equation toggle; the pair loop
    // below appends the drag and snap commands to it.
    kontextmenue_ = new QMenu(this);
    kontextmenue_->setObjectName(QStringLiteral("Kontextmenue"));
    QAction* kontextNeu = Aktion(QStringLiteral("NeuZeichnen2"), QStringLiteral("neu zeichnen"));
    connect(kontextNeu, &QAction::triggered, this, &TKurvenForm::NeuZeichnenKlick);
    // Slot 1 of gleichung_ is the context-menu copy; slot 0 is created in the view menu further
    // down, and both are wired together there.
    gleichung_[1] = Aktion(QStringLiteral("GleichungAnzeigen2"), QStringLiteral("Gleichung anzeigen"));
    kontextmenue_->addActions({kontextNeu, gleichung_[1]});
    kontextmenue_->addSeparator();

    // The same commands live in the main menu (with accelerators) and in the
    // right-button menu; each pair does the same and shows the same check mark.
    struct Paar {
        // A reference to the member array, so the loop fills slot 0 with the main menu's action
        // and slot 1 with the context menu's.
        std::array<QAction*, 2>& aktionen;
        const char* name;
        QString text;
        QString kontextText;
        QString hinweis;
        // The command is copied into each connection, so both actions of a pair run the same model
        // call.
        std::function<void()> befehl;
    };
    // The first two entries are the drag modes, the last three the snap modes; the loop relies on
    // this split at index 2.
    Paar paare[] = {
        {deformieren_, "Deformieren", QStringLiteral("Kurve &deformieren"), QStringLiteral("Kurve deformieren"), HinweisZiehen,
         [this] { modell_.DeformierenSetzen(true); }},
        {verschieben_, "Verschieben", QStringLiteral("Kurve &verschieben"), QStringLiteral("Kurve verschieben"), HinweisZiehen,
         [this] { modell_.DeformierenSetzen(false); }},
        {keinEinrasten_, "KeinEinrasten", QStringLiteral("&kein Einrasten "), QStringLiteral("kein Einrasten"), HinweisKein,
         [this] { modell_.EinrastenSetzen(KeinEinrasten); }},
        {zehntel_, "Zehntel", QStringLiteral("Einrasten auf &Zehntel"), QStringLiteral("Einrasten auf Zehntel"), HinweisZehntel,
         [this] { modell_.EinrastenSetzen(EinrastenZehntel); }},
        {ganzeZahlen_, "GanzeZahlen", QStringLiteral("Einrasten auf &ganze Zahlen"), QStringLiteral("Einrasten auf ganze Zahlen"),
         HinweisGanz, [this] { modell_.EinrastenSetzen(EinrastenGanz); }},
    };
    // Runs twice: pass 0 builds the Bearbeiten entries with accelerator texts, pass 1 the
    // context-menu entries with plain texts.
    for (int menu = 0; menu < 2; ++menu) {
        // Each pass gets its own two groups, so exclusivity holds within one menu; a QActionGroup
        // is exclusive by default.
        auto* ziehGruppe = new QActionGroup(this);
        auto* rastGruppe = new QActionGroup(this);
        for (int i = 0; i < 5; ++i) {
            Paar& p = paare[i];
            // The object name gets the menu number, e.g. "Zehntel1" for the main menu and
            // "Zehntel2" for the context menu.
            QAction* a = Aktion(QString::fromLatin1(p.name) + QString::number(menu + 1),
                                menu == 0 ? p.text : p.kontextText, p.hinweis);
            a->setCheckable(true);
            (i < 2 ? ziehGruppe : rastGruppe)->addAction(a);
            connect(a, &QAction::triggered, this, p.befehl);
            p.aktionen[menu] = a;
            QMenu* ziel = menu == 0 ? bearbeiten : kontextmenue_;
            ziel->addAction(a);
            // A separator after the second entry sets the drag modes apart from the snap modes in
            // both menus.
            if (i == 1)
                ziel->addSeparator();
        }
    }

    // Filled with the curve buttons once the tool bar has them.
    kurvenmenue_ = menuBar()->addMenu(QStringLiteral("&Kurve"));
    kurvenmenue_->setObjectName(QStringLiteral("Kurvenmenue"));

    QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    QAction* groesser = Aktion(QStringLiteral("Vergroessern"), QStringLiteral("ver&größern"));
    QAction* kleiner = Aktion(QStringLiteral("Verkleinern"), QStringLiteral("verk&leinern"));
    // The menu zooms about the origin, wherever the picture has been moved.
    connect(groesser, &QAction::triggered, this, [this] {
        // The origin is read from the model's mapping at the moment of the click, so the picture's
        // current offset is taken into account.
        modell_.Zoomen(true, modell_.Bildabbildung().UrsprungX, modell_.Bildabbildung().UrsprungY);
    });
    connect(kleiner, &QAction::triggered, this, [this] {
        modell_.Zoomen(false, modell_.Bildabbildung().UrsprungX, modell_.Bildabbildung().UrsprungY);
    });
    ansicht->addActions({groesser, kleiner});
    ansicht->addSeparator();
    gleichung_[0] = Aktion(QStringLiteral("GleichungAnzeigen1"), QStringLiteral("&Gleichung anzeigen"));
    ansicht->addAction(gleichung_[0]);
    // Both equation actions toggle the same model slot.
    for (QAction* a : gleichung_) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, &modell_, &TKurvenmodell::GleichungUmschalten);
    }
    // The four notation options are in no action group, so any combination may be checked at once.
    QMenu* schreibweise = ansicht->addMenu(QStringLiteral("&Schreibweise der Gleichung"));
    schreibweise->setObjectName(QStringLiteral("SchreibweiseMenue"));
    schreibweise_[0] = Aktion(QStringLiteral("Schulschreibweise"), QStringLiteral("&Schulschreibweise (x³ − x)"),
                              QStringLiteral("Ohne Faktor 1 und ohne Nullen am Ende: x³ − x statt 1,00 x³ - 1,00 x"));
    schreibweise_[1] = Aktion(QStringLiteral("Brueche"), QStringLiteral("Werte als &Brüche"),
                              QStringLiteral("Koeffizienten und besondere Punkte als Brüche und Wurzeln, z. B. 2 ± √3"));
    schreibweise_[2] = Aktion(QStringLiteral("Scheitelform"), QStringLiteral("S&cheitelpunktform"),
                              QStringLiteral("Parabeln als f(x) = a(x − d)² + e"));
    schreibweise_[3] = Aktion(QStringLiteral("Linearfaktoren"), QStringLiteral("&Linearfaktorform"),
                              QStringLiteral("Parabeln mit Nullstellen als f(x) = a(x − x₁)(x − x₂)"));
    for (QAction* a : schreibweise_) {
        a->setCheckable(true);
        // All four options call one handler.
        connect(a, &QAction::triggered, this, &TKurvenForm::SchreibweiseKlick);
        schreibweise->addAction(a);
    }
    ansicht->addSeparator();
    QAction* ablesen = Aktion(QStringLiteral("Ablesen"), QStringLiteral("&Koordinaten ablesen"),
                              QStringLiteral("Maus bewegt sich über die Kurve; beenden mit Esc - Taste"));
    QAction* tangente = Aktion(QStringLiteral("Tangente"), QStringLiteral("&Tangente"),
                               QStringLiteral("Maus bewegt sich über die Kurve und zeichnet eine Tangente; beenden mit Esc - Taste"));
    QAction* kruemmung = Aktion(QStringLiteral("Kruemmungskreis"), QStringLiteral("K&rümmungskreis"),
                                QStringLiteral("Maus bewegt sich über die Kurve und zeichnet den Krümmungskreis; beenden mit Esc - Taste"));
    // Each reading mode starts through StarteLesemodus with its own mode; while one runs,
    // DarfBildBewegen in the view code keeps the picture from moving.
    connect(ablesen, &QAction::triggered, this, [this] { StarteLesemodus(Lesemodus::Ablesen); });
    connect(tangente, &QAction::triggered, this, [this] { StarteLesemodus(Lesemodus::Tangente); });
    connect(kruemmung, &QAction::triggered, this, [this] { StarteLesemodus(Lesemodus::Kruemmung); });
    normale_ = Aktion(QStringLiteral("Normale"), QStringLiteral("&Normale zur Tangente"),
                      QStringLiteral("Mit der Tangente auch die Normale und ihre Gleichung zeigen"));
    normale_->setCheckable(true);
    // The normal is handled by the same slot as the notation options.
    connect(normale_, &QAction::triggered, this, &TKurvenForm::SchreibweiseKlick);
    ansicht->addActions({ablesen, tangente, normale_, kruemmung});
    ansicht->addSeparator();
    QAction* schaubilderVon = Aktion(QStringLiteral("SchaubilderVon"), QStringLiteral("Schaubilder von"));
    // Disabled on purpose: it serves as a heading over the three graph toggles below it.
    schaubilderVon->setEnabled(false);
    schaubilder_[0] = Aktion(QStringLiteral("Funktion"), QStringLiteral("&Funktion"));
    schaubilder_[1] = Aktion(QStringLiteral("Ableitung1"), QStringLiteral("&1. Ableitung"));
    schaubilder_[2] = Aktion(QStringLiteral("Ableitung2"), QStringLiteral("&2. Ableitung"));
    ansicht->addAction(schaubilderVon);
    for (int welche = 0; welche < 3; ++welche) {
        schaubilder_[welche]->setCheckable(true);
        // welche is captured by value, so each of the three actions passes its own index 0, 1 or 2
        // to the model.
        connect(schaubilder_[welche], &QAction::triggered, this, [this, welche] { modell_.SchaubildUmschalten(welche); });
        ansicht->addAction(schaubilder_[welche]);
    }
    ansicht->addSeparator();
    besonderePunkte_ = Aktion(QStringLiteral("BesonderePunkte"), QStringLiteral("&Besondere Punkte"),
                              QStringLiteral("Nullstellen, Hoch-, Tief- und Wendepunkte mit ihren Koordinaten zeigen"));
    besonderePunkte_->setCheckable(true);
    // triggered carries the new check state, which the model slot receives.
    connect(besonderePunkte_, &QAction::triggered, &modell_, &TKurvenmodell::BesonderePunkteSetzen);
    ansicht->addAction(besonderePunkte_);
    QAction* wertetabelle = Aktion(QStringLiteral("WertetabelleZeigen"), QStringLiteral("&Wertetabelle"),
                                   QStringLiteral("x und f(x) in einer Tabelle, zum Kopieren für ein Arbeitsblatt"));
    connect(wertetabelle, &QAction::triggered, this, &TKurvenForm::WertetabelleKlick);
    ansicht->addAction(wertetabelle);
    flaeche_ = Aktion(QStringLiteral("Flaeche"), QStringLiteral("Fläch&e..."),
                      QStringLiteral("Integral und Fläche zwischen Kurve und x-Achse von a bis b"));
    connect(flaeche_, &QAction::triggered, this, &TKurvenForm::FlaecheKlick);
    ansicht->addAction(flaeche_);
    ansicht->addSeparator();
    projektor_ = Aktion(QStringLiteral("Projektor"), QStringLiteral("&Projektor-Modus"),
                        QStringLiteral("Dicke Linien, große Punkte und Schrift und kräftige Farben für den Beamer"));
    projektor_->setCheckable(true);
    connect(projektor_, &QAction::triggered, this, &TKurvenForm::ProjektorKlick);
    ansicht->addAction(projektor_);

    QMenu* animation = menuBar()->addMenu(QStringLiteral("Ani&mation"));
    QAction* aufnahme = Aktion(QStringLiteral("Aufnahme"), QStringLiteral("&Aufnahme"),
                               QStringLiteral("Die Bewegung der Kurve aufzeichnen und später mit Wiedergabe abspielen"));
    wiedergabe_ = Aktion(QStringLiteral("Wiedergabe"), QStringLiteral("&Wiedergabe"),
                         QStringLiteral("die zuvor aufgenommene Bewegung nochmal abspielen"));
    connect(aufnahme, &QAction::triggered, &modell_, &TKurvenmodell::AufnahmeStarten);
    // Recording and playback are started by the model; only the playback action is kept as a
    // member.
    connect(wiedergabe_, &QAction::triggered, &modell_, &TKurvenmodell::WiedergabeStarten);
    animation->addActions({aufnahme, wiedergabe_});

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    QAction* hilfeInhalt = Aktion(QStringLiteral("Hilfe"), QStringLiteral("&Hilfe F1"));
    QAction* info = Aktion(QStringLiteral("Info"), QStringLiteral("&Info..."));
    connect(hilfeInhalt, &QAction::triggered, this, &TKurvenForm::HilfeKlick);
    connect(info, &QAction::triggered, this, &TKurvenForm::InfoKlick);
    hilfe->addActions({hilfeInhalt, info});
}

void TKurvenForm::BaueWerkzeugleiste()
{
    QToolBar* leiste = addToolBar(QStringLiteral("Werkzeugleiste"));
    leiste->setObjectName(QStringLiteral("Werkzeugleiste"));
    // The tool bar stays fixed at the top with 24-pixel icons.
    leiste->setMovable(false);
    leiste->setIconSize(QSize(24, 24));

    // Each button's text, tool tip and status tip are the same hint; leiste is captured by
    // reference, so the lambda is only valid inside this function.
    auto knopf = [&](const char* name, const char* symbol, const QString& hinweis) {
        QAction* a = Aktion(QString::fromLatin1(name), hinweis, hinweis);
        a->setIcon(Symbol(QString::fromLatin1(symbol)));
        a->setToolTip(hinweis);
        leiste->addAction(a);
        return a;
    };
    connect(knopf("OeffnenKnopf", "oeffnen", QStringLiteral("Öffnen")), &QAction::triggered, this, &TKurvenForm::OeffnenKlick);
    connect(knopf("SpeichernKnopf", "speichern", QStringLiteral("Speichern")), &QAction::triggered, this, &TKurvenForm::SpeichernKlick);
    connect(knopf("BeendenKnopf", "beenden", QStringLiteral("Beenden")), &QAction::triggered, this, &TKurvenForm::BeendenKlick);
    leiste->addSeparator();
    connect(knopf("NeuZeichnenKnopf", "neu", QStringLiteral("nochmal neu zeichnen")), &QAction::triggered, this, &TKurvenForm::NeuZeichnenKlick);
    leiste->addSeparator();

    // The order here is the curve index: 0 is the normal parabola, 1 to 4 go to NeueKurvenart, and
    // BaueKurvenmenue's text and key arrays follow the same order.
    kurvenknoepfe_ = {
        knopf("Normalparabel", "norm", QStringLiteral("Normal-Parabel")),
        knopf("ParabelScheitel", "scheitel", QStringLiteral("Parabel : Scheitel und einen Punkt setzen")),
        knopf("ParabelDreiPunkte", "drei", QStringLiteral("Parabel : 3 Punkte setzen")),
        knopf("KurveGrad3", "grad3", QStringLiteral("Kurve dritten Grades : 4 Punkte setzen")),
        knopf("KurveGrad4", "grad4", QStringLiteral("Kurve vierten Grades : 5 Punkte setzen")),
    };
    kurvengruppe_ = new QActionGroup(this);
    // At most one curve button is checked, and clicking the checked one unchecks it, so a state
    // with none checked is allowed.
    kurvengruppe_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int i = 0; i < 5; ++i) {
        QAction* a = kurvenknoepfe_[i];
        a->setCheckable(true);
        kurvengruppe_->addAction(a);
        // Index 0 has its own model slot; the other four pass their index to NeueKurvenart.
        if (i == 0)
            connect(a, &QAction::triggered, &modell_, &TKurvenmodell::Normalparabel);
        else
            connect(a, &QAction::triggered, this, [this, i] {
                modell_.NeueKurvenart(i);
                blatt_->setFocus();  // for Backspace and Esc
            });
        // A click checks the button before the model has spoken; the model's
        // state is what the buttons show.
        connect(a, &QAction::triggered, this, &TKurvenForm::ZeigeZustand);
    }
    leiste->addSeparator();

    // The equation button is a third toggle for the same model slot as the two menu entries.
    gleichungKnopf_ = knopf("GleichungKnopf", "gleichung", QStringLiteral("Gleichung anzeigen"));
    gleichungKnopf_->setCheckable(true);
    connect(gleichungKnopf_, &QAction::triggered, &modell_, &TKurvenmodell::GleichungUmschalten);
    leiste->addSeparator();

    gleichungslabel_ = new QLabel(leiste);
    gleichungslabel_->setObjectName(QStringLiteral("Gleichungslabel"));
    gleichungslabel_->setFont(Arial16());
    // Only the label itself is red: its context menu is a child and would
    // take on a style without a selector.
    gleichungslabel_->setStyleSheet(QStringLiteral("QLabel { color: red; padding-left: 12px; }"));
    leiste->addWidget(gleichungslabel_);
    // The label's context menu lists only its actions, here the copy command created in
    // BaueMenues.
    gleichungslabel_->addAction(gleichungKopieren_);
    gleichungslabel_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The curve types from the keyboard: the menu holds the tool bar's own
// actions, so a choice in either shows as checked in both, and Tab reaches
// the buttons themselves (a tool bar keeps its buttons out of the focus
// chain unless told otherwise).
void TKurvenForm::BaueKurvenmenue()
{
    // Same order as kurvenknoepfe_; text i replaces the text of button i.
    const QString texte[] = {
        QStringLiteral("&Normal-Parabel"),
        QStringLiteral("Parabel : &Scheitel und einen Punkt setzen"),
        QStringLiteral("Parabel : &3 Punkte setzen"),
        QStringLiteral("Kurve &dritten Grades : 4 Punkte setzen"),
        QStringLiteral("Kurve &vierten Grades : 5 Punkte setzen"),
    };
    // Ctrl+1 to Ctrl+5 pick the curve types in button order.
    const Qt::Key ziffern[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    for (int i = 0; i < 5; ++i) {
        QAction* a = kurvenknoepfe_[i];
        a->setText(texte[i]);  // the button keeps its hint as tool tip
        a->setShortcut(QKeySequence(Qt::CTRL | ziffern[i]));
        kurvenmenue_->addAction(a);
    }
    kurvenmenue_->addSeparator();
    // Ctrl+G opens the equation input.
    gleichungEingeben_ = Aktion(QStringLiteral("GleichungEingeben"), QStringLiteral("&Gleichung eingeben..."),
                                QStringLiteral("Die Kurve als Gleichung eingeben, z. B. x^3 - 3x"));
    gleichungEingeben_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(gleichungEingeben_, &QAction::triggered, this, &TKurvenForm::GleichungEingebenKlick);
    kurvenmenue_->addAction(gleichungEingeben_);
    bedingungen_ = Aktion(QStringLiteral("AusBedingungen"), QStringLiteral("Aus &Bedingungen..."),
                          QStringLiteral("Die Kurve aus Bedingungen berechnen, z. B. Hochpunkt H(1|2) und Wendepunkt bei x = 0"));
    connect(bedingungen_, &QAction::triggered, this, &TKurvenForm::BedingungenKlick);
    kurvenmenue_->addAction(bedingungen_);

    // Found by the object name set in BaueWerkzeugleiste; before that call this would be null.
    auto* leiste = findChild<QToolBar*>(QStringLiteral("Werkzeugleiste"));
    // Separators and the equation label are not tool buttons, so the cast yields null and they are
    // skipped.
    for (QAction* a : leiste->actions())
        if (auto* knopf = qobject_cast<QToolButton*>(leiste->widgetForAction(a)))
            knopf->setFocusPolicy(Qt::TabFocus);
}

void TKurvenForm::BaueStatuszeile()
{
    QStatusBar* zeile = statusBar();
    // No size grip, and the label below gets stretch 1 to fill the line.
    zeile->setSizeGripEnabled(false);
    statuszeile_ = new QLabel(zeile);
    statuszeile_->setObjectName(QStringLiteral("Statuszeile"));
    // The desktop's font (no font of its own), in the status line's blue.
    statuszeile_->setStyleSheet(QStringLiteral("color: blue;"));
    statuszeile_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zeile->addWidget(statuszeile_, 1);

    // The speed buttons are hidden at first and sit on the right as a permanent widget, out of
    // reach of temporary messages.
    tempoknoepfe_ = new QWidget(zeile);
    tempoknoepfe_->setObjectName(QStringLiteral("Tempoknoepfe"));
    auto* layout = new QHBoxLayout(tempoknoepfe_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* schneller = new QToolButton(tempoknoepfe_);
    schneller->setObjectName(QStringLiteral("Schneller"));
    schneller->setArrowType(Qt::UpArrow);
    schneller->setToolTip(QStringLiteral("schneller"));
    auto* langsamer = new QToolButton(tempoknoepfe_);
    langsamer->setObjectName(QStringLiteral("Langsamer"));
    langsamer->setArrowType(Qt::DownArrow);
    langsamer->setToolTip(QStringLiteral("langsamer"));
    layout->addWidget(schneller);
    layout->addWidget(langsamer);
    // Each arrow button calls the model directly to change the speed.
    connect(schneller, &QToolButton::clicked, &modell_, &TKurvenmodell::Schneller);
    connect(langsamer, &QToolButton::clicked, &modell_, &TKurvenmodell::Langsamer);
    zeile->addPermanentWidget(tempoknoepfe_);
    tempoknoepfe_->hide();
}

bool TKurvenForm::event(QEvent* ereignis)
{
    // Hints of menu items and tool buttons go to our own status panel.
    if (ereignis->type() == QEvent::StatusTip) {
        // The type check above makes this cast valid; returning true keeps QMainWindow from also
        // showing the tip in the status bar's own message area.
        ZeigeHinweis(static_cast<QStatusTipEvent*>(ereignis)->tip());
        return true;
    }
    return QMainWindow::event(ereignis);
}

// "neu zeichnen" also takes up a change of the language's decimal separator.
void TKurvenForm::NeuZeichnenKlick()
{
    // The separator is re-read first, so the state display and the redraw that follow already use
    // it.
    modell_.DezimalSetzen(Dezimalzeichen());
    ZeigeZustand();
    Neuzeichnen();
}

// Receives every status tip through event(), and the model's status text when the tip is empty.
void TKurvenForm::ZeigeHinweis(const QString& hinweis)
{
    // A hint shows while the pointer rests on its item; when it leaves, the
    // model's status comes back instead of an empty line. During a drag the
    // line keeps reading the point in hand.
    statuszeile_->setText(hinweis.isEmpty() || modell_.Ziehen() ? modell_.Statustext() : hinweis);
}

}  // namespace bogenzeit
