#pragma once

#include "curves/BesonderePunkte.h"
#include "curves/Kurvenbild.h"
#include "curves/Kurvenmodell.h"
#include "curves/fenster/Bildausgabe.h"
#include "curves/fenster/Rueckfrage.h"

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QMenu;

namespace bogenzeit {

class Wertetabellenfenster;

class Hilfefenster;
class Zeichenblatt;

// The single window of bogenzeit: it turns mouse, keys and commands into
// operations of its TKurvenmodell, paints what the model says through the
// one paint routine (MaleBild) and shows the model's state in its menus,
// tool bar, status line and title.
class TKurvenForm : public QMainWindow {
    Q_OBJECT
public:
    // Without `rueckfrage` the window asks through real dialogs.
    explicit TKurvenForm(std::unique_ptr<Rueckfrage> rueckfrage = nullptr, QWidget* eltern = nullptr);
    ~TKurvenForm() override;

    TKurvenmodell& Modell() { return modell_; }
    const Kurve& AktuelleKurve() const { return modell_.AktuelleKurve(); }
    const Abbildung& Bildabbildung() const { return modell_.Bildabbildung(); }
    Zeichenblatt* Blatt() const { return blatt_; }
    QString Statustext() const { return modell_.Statustext(); }
    QString Gleichungslabel() const;
    // The lines of the conditions' list beside the picture (empty and hidden
    // for a curve not made from conditions).
    QStringList Bedingungszeilen() const;
    bool KurveGueltig() const { return modell_.KurveGueltig(); }
    int Einrasten() const { return modell_.Einrasten(); }
    void SetzeMassstab(int massstab);
    // The characteristic points shown with the graphs ("Besondere Punkte"),
    // empty while they are switched off or there is no curve to show.
    std::vector<BesondererPunkt> AngezeigteBesonderePunkte() const;
    // Loads the curve file as "Öffnen" does once its dialog has chosen it; a
    // file that cannot be read is told and the curve stays as it was.
    void DateiOeffnen(const QString& datei);
    // The picture as printouts, files and the clipboard get it.
    Bildinhalt Ausgabeinhalt(const Ausgabewahl& wahl) const;

public slots:
    void Neuzeichnen();
    void NeuZeichnenKlick();
    void OeffnenKlick();
    void SpeichernKlick();
    void BeendenKlick();
    void InfoKlick();
    void KopierenKlick();
    void GleichungKopierenKlick();
    void PunktEingebenKlick();
    void GleichungEingebenKlick();
    void BedingungenKlick();
    void WertetabelleKlick();
    void FlaecheKlick();
    void ProjektorKlick(bool an);
    void BildExportierenKlick();
    void DruckenKlick();
    void HilfeKlick();
    void HilfeZumFenster();

protected:
    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private slots:
    void MausGedrueckt(QPoint pos, Qt::MouseButton taste);
    void MausBewegt(QPoint pos, Qt::MouseButtons tasten);
    void MausLosgelassen(QPoint pos, Qt::MouseButton taste);
    void TasteGedrueckt(int taste, Qt::KeyboardModifiers umschalter);
    void Doppelklick(QPoint pos, Qt::MouseButton taste);
    void RadGedreht(QPoint pos, int stufen);
    void ZeigeZustand();
    void ZeigeStatus(const QString& text);
    void ZeigeBedingungen();
    void SchreibweiseKlick();

private:
    // Construction of the controls (KurvenFormAufbau.cpp).
    void BaueMenues();
    void BaueWerkzeugleiste();
    void BaueStatuszeile();
    void BaueKurvenmenue();
    QAction* Aktion(const QString& name, const QString& text, const QString& hinweis = QString());
    void ZeigeHinweis(const QString& hinweis);

    void StarteLesemodus(Lesemodus modus);
    void OeffnePunktdialog(int punkt);
    void LadeEinstellungen();
    void BaueHilfe();
    QFont Bildschrift() const;
    bool FrageAusgabe(Ausgabewahl& wahl);

    std::unique_ptr<Rueckfrage> rueckfrage_;
    TKurvenmodell modell_;
    Bildschirmbild bildschirm_;
    Zeichenblatt* blatt_ = nullptr;
    QLabel* gleichungslabel_ = nullptr;
    QLabel* statuszeile_ = nullptr;
    QWidget* tempoknoepfe_ = nullptr;
    QMenu* kontextmenue_ = nullptr;
    Hilfefenster* hilfe_ = nullptr;

    std::array<QAction*, 5> kurvenknoepfe_{};  // normal parabola, then modes 1 … 4
    QActionGroup* kurvengruppe_ = nullptr;
    QAction* gleichungKnopf_ = nullptr;
    std::array<QAction*, 2> gleichung_{};  // main menu, right-button menu
    std::array<QAction*, 2> deformieren_{};
    std::array<QAction*, 2> verschieben_{};
    std::array<QAction*, 2> keinEinrasten_{};
    std::array<QAction*, 2> zehntel_{};
    std::array<QAction*, 2> ganzeZahlen_{};
    std::array<QAction*, 3> schaubilder_{};
    QAction* besonderePunkte_ = nullptr;
    QAction* wiedergabe_ = nullptr;
    QAction* gleichungKopieren_ = nullptr;
    QAction* punktEingeben_ = nullptr;
    QAction* gleichungEingeben_ = nullptr;
    QAction* flaeche_ = nullptr;
    QAction* bedingungen_ = nullptr;
    // School notation, fractions, vertex form, factored form.
    std::array<QAction*, 4> schreibweise_{};
    QAction* normale_ = nullptr;
    QListWidget* bedingungsliste_ = nullptr;  // beside the picture, for a curve from conditions
    QString letzteGleichung_;  // what the equation dialog offers again
    Wertetabellenfenster* wertetabelle_ = nullptr;  // made when first asked for
    QAction* projektor_ = nullptr;
    QAction* rueckgaengig_ = nullptr;
    QAction* wiederholen_ = nullptr;
    QMenu* kurvenmenue_ = nullptr;

    Ausgabewahl letzteWahl_;  // what the last print or export chose
};

}  // namespace bogenzeit
