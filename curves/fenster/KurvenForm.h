#pragma once

#include "curves/Abbildung.h"
#include "curves/BesonderePunkte.h"
#include "curves/fenster/Bildausgabe.h"
#include "curves/Figur.h"
#include "curves/Kurve.h"
#include "curves/Kurvenbild.h"
#include "curves/fenster/Rueckfrage.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;

namespace bogenzeit {

class Hilfefenster;
class Zeichenblatt;

// The single window of bogenzeit. It keeps the interaction state (which
// points are being set, what is grabbed, which reading mode runs) and paints
// through Kurvenbild; the mathematics stays in the curve model.
class TKurvenForm : public QMainWindow {
    Q_OBJECT
public:
    // Without `rueckfrage` the window asks through real dialogs.
    explicit TKurvenForm(std::unique_ptr<Rueckfrage> rueckfrage = nullptr, QWidget* eltern = nullptr);
    ~TKurvenForm() override;

    // State, read by tests and the help text alike.
    const Kurve& AktuelleKurve() const { return kurve_; }
    const Abbildung& Bildabbildung() const { return abb_; }
    Zeichenblatt* Blatt() const { return blatt_; }
    QString Statustext() const;
    QString Gleichungslabel() const;
    bool KurveGueltig() const { return KurveGueltig_; }
    int Einrasten() const { return Einrasten_; }
    void SetzeMassstab(int massstab);
    // The characteristic points shown with the graphs ("Besondere Punkte"),
    // empty while they are switched off or there is no curve to show.
    std::vector<BesondererPunkt> AngezeigteBesonderePunkte() const;
    // Loads the curve file as "Öffnen" does once its dialog has chosen it; a
    // file that cannot be read is told and the curve stays as it was.
    void DateiOeffnen(const QString& datei);

public slots:
    void FormPaint();
    void OpenItemClick();
    void SaveItemClick();
    void ExitItemClick();
    void About1Click();
    void SpeedButtonNormClick();
    void SpeedButtonGrad2ScheitelClick();
    void SpeedButtonGrad2DreiPunkteClick();
    void SpeedButtonGrad3Click();
    void SpeedButtonGrad4Click();
    void SpeedButtonGleichungClick();
    void einenPunktBewegen1Click();
    void KurveBewegen1Click();
    void keinEinrasten1Click();
    void EinrastenaufZehntel1Click();
    void EinrastenaufganzeZahlen1Click();
    void vergroessern1Click();
    void verkleinern1Click();
    void Koordinatenablesen1Click();
    void Tangente1Click();
    void Kruemmungskreis1Click();
    void Ableitung0Click();
    void Ableitung1Click();
    void Ableitung2Click();
    void BesonderePunkte1Click(bool an);
    void Aufnahme1Click();
    void WiedergabeClick();
    void kleinerClick();
    void groesserClick();
    void TimerTimer();
    void kopieren1Click();
    void GleichungKopierenClick();
    void PunktEingebenClick();
    void ProjektorClick(bool an);
    void BildExportierenClick();
    void DruckenClick();
    void HilfeClick();
    void FormHelp();

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private slots:
    void FormMouseDown(QPoint pos, Qt::MouseButton taste);
    void FormMouseMove(QPoint pos, Qt::MouseButtons tasten);
    void FormMouseUp(QPoint pos, Qt::MouseButton taste);
    void FormKeyDown(int taste, Qt::KeyboardModifiers umschalter);
    void FormDoubleClick(QPoint pos, Qt::MouseButton taste);
    void Verschiebe(QPoint schritt);
    void RadGedreht(QPoint pos, int stufen);
    void BeendeZiehen();

private:
    enum class Lesemodus { Keiner, Ablesen, Tangente, Kruemmung };

    // Construction of the controls (KurvenFormAufbau.cpp).
    void FormCreate();
    void BaueMenues();
    void BaueWerkzeugleiste();
    void BaueStatuszeile();
    void BaueKurvenmenue();
    QAction* Aktion(const QString& name, const QString& text, const QString& hinweis = QString());

    // Painting.
    void Male(const Figur& figur);
    Figur Graphen(int farbVersatz, bool vorzeichenFarben) const;
    void AktualisiereLabel();
    void Status(const QString& text);
    void ShowHint(const QString& hinweis);

    // Curve and modes.
    void Berechne();
    QString Fehlergrund() const;
    void Mausstatus();
    void NeueKurvenart(int modus, QAction* knopf, const QString& status);
    void SetzeKurvenknopf();
    void SetzeEinrasten(int modus);
    void SetzeDeformieren(bool deformieren);
    void Fassen(QPoint pos);
    void StarteLesemodus(Lesemodus modus);
    Figur Lesefigur(double x) const;
    void ZeigeLesestelle(double x);
    void SchritteLesestelle(int richtung, bool gitterschritt);
    QString Lesestatus(double x) const;
    void BeendeLesemodus();
    void Aufzeichnen(int bild);
    void Abspielen(int bild);
    void BeendeWiedergabe();
    void Popup(bool an);
    QChar Dezimal() const;

    // The projector mode and the figures it paints differently (KurvenFormDarstellung.cpp).
    void LadeEinstellungen();
    Bildinhalt AktuellerBildinhalt() const;
    bool FrageBildgroesse(double& breiteCm, double& hoeheCm);
    void SetzeProjektor(bool an);
    QFont Bildschrift() const;
    void LesefigurZeigen();
    void LesefigurEntfernen();

    // Moving and zooming the picture (KurvenFormAnsicht.cpp).
    bool DarfBildBewegen() const;
    bool Zoome(bool groesser, QPoint fest);
    bool Bildtaste(int taste);

    // Exact points and corrections while setting points (KurvenFormPunkte.cpp).
    void PunktZuruecknehmen();
    void PunkteSetzenAbbrechen();
    void OeffnePunktdialog(int punkt);
    void AktualisierePunktbefehl();

    std::unique_ptr<Rueckfrage> rueckfrage_;
    Zeichenblatt* blatt_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* StatusBar_ = nullptr;
    QWidget* SpinButton_ = nullptr;
    QTimer* Timer_ = nullptr;
    QMenu* Popup_ = nullptr;
    Hilfefenster* hilfe_ = nullptr;
    QImage Image_;  // the copy put on the clipboard
    QString status_;  // the status text, shown whenever no hint covers it

    QAction* OpenItem_ = nullptr;
    QAction* SaveItem_ = nullptr;
    QAction* ExitItem_ = nullptr;
    QAction* SpeedButtonNorm_ = nullptr;
    QAction* SpeedButtonGrad2Scheitel_ = nullptr;
    QAction* SpeedButtonGrad2DreiPunkte_ = nullptr;
    QAction* SpeedButtonGrad3_ = nullptr;
    QAction* SpeedButtonGrad4_ = nullptr;
    QAction* SpeedButtonGleichung_ = nullptr;
    QActionGroup* Kurvenknoepfe_ = nullptr;
    std::array<QAction*, 2> Gleichung_{};       // main menu, right-button menu
    std::array<QAction*, 2> Deformieren_{};
    std::array<QAction*, 2> Verschieben_{};
    std::array<QAction*, 2> KeinEinrasten_{};
    std::array<QAction*, 2> Zehntel_{};
    std::array<QAction*, 2> Ganz_{};
    QAction* Funktion_ = nullptr;
    QAction* Ableitung1_ = nullptr;
    QAction* Ableitung2_ = nullptr;
    QAction* Wiedergabe_ = nullptr;
    QAction* GleichungKopieren_ = nullptr;
    QAction* PunktEingeben_ = nullptr;
    QAction* Projektor_ = nullptr;
    QMenu* Kurvenmenue_ = nullptr;

    Kurve kurve_;
    Berechnung berechnung_ = Berechnung::Ok;  // why the last computation failed, if it did
    Abbildung abb_;
    int Schritt_ = 3;
    bool KurveGueltig_ = false;
    bool PunkteSetzen_ = false;
    int GesetztePunkte_ = 0;
    QString Setzstatus_;  // what the status line asks for before the first point
    // How things stood before the current round of setting points began, so
    // Esc can go back to it: the curve, whether it was complete, the
    // function graph's flag, the playback command and the curve button.
    struct VorDemSetzen {
        Kurve kurve;
        bool gueltig = false;
        bool funktion = true;
        bool wiedergabe = false;
        QAction* knopf = nullptr;
    };
    VorDemSetzen vorDemSetzen_;
    // The curve button last pressed down by the window itself: a click on a
    // button checks it before its handler runs, so the group cannot tell.
    QAction* letzterKnopf_ = nullptr;
    bool PunktGefasst_ = false;
    int GefassterPunkt_ = 0;
    bool Ziehen_ = false;
    bool Deformieren_flag_ = false;
    int Einrasten_ = 1;
    Schaubilder schaubilder_;
    bool GleichungZeigen_ = false;
    bool BesonderePunkteZeigen_ = false;
    Lesemodus Lesen_ = Lesemodus::Keiner;
    bool ZeigerVersteckt_ = false;
    double lesex_ = 0;  // world x of the reading figure
    bool Aufnahme_ = false;
    // One picture of a recorded drag: where all the points stood, in world
    // coordinates. Keeping the whole set lets playback show exactly the
    // curves the user made, after moving one point or the whole curve, and
    // whatever the zoom is by then.
    struct Punktlage {
        std::array<double, 6> X{};
        std::array<double, 6> Y{};
    };
    std::array<Punktlage, 1001> Aufzeichnung_{};
    int Bildnummer_ = 0;
    int Bildanzahl_ = 0;
    bool NichtXor_ = false;  // pen mode: not-xor instead of copy

    Figur gezeichnet_;  // the graphs drawn in not-xor during a drag or playback
    Figur lesefigur_;   // the figure of the running reading mode
    Darstellung darstellung_;  // screen or projector
    // The projector paints the reading figure over the picture in its own
    // strong colours; this is the picture without it, to take it off again.
    QImage ohneLesefigur_;
    double letzteBreiteCm_ = 0;  // the size of the last print or export
    double letzteHoeheCm_ = 0;
};

}  // namespace bogenzeit
