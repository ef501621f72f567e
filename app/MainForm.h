#pragma once

#include "app/DialogFarbwahl.h"
#include "app/Hauptmenue.h"
#include "document/Befehlsangebot.h"
#include "persistence/Dateibefehle.h"
#include "scene/Dokumentansicht.h"
#include "scene/Standardansichten.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QTimer;
class TDokument;
class TElementdialoge;
class TEingabeleiste;
class TEinstellungsablage;
class THilfe;
class TRahmenstil;
class TFensterRueckfrage;
class TFensterhilfe;
class THilfe;
class TGrafChildForm;
struct TEinstellungen;

// The frame of the program: a multi-document area with one child window per
// open document, the main menu and the frame's popup menu. Commands act on
// the active document window and do nothing without one.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // The settings record is the program's one; the store loads it at once
    // and writes it back at the end.
    TMainForm(TFensterRueckfrage& rueckfrage, TEinstellungsablage& ablage, TEinstellungen& einstellungen,
              QWidget* eltern = nullptr);
    ~TMainForm() override;

    QMdiArea* Arbeitsflaeche() const { return flaeche_; }
    const THauptmenue& Menue() const { return menue_; }
    QMenu* Mainformpopup() const { return popup_; }
    TFensterRueckfrage& Rueckfrage() const { return rueckfrage_; }
    TDateibefehle& Dateibefehle() { return dateibefehle_; }
    QPrinter& Drucker() const { return *drucker_; }
    // The program's one help; dialogs and windows are handed it. Tests put a
    // recorder in its place (nullptr gives the help window back).
    THilfe& Hilfe() const { return *hilfe_; }
    void HilfeSetzen(THilfe* hilfe);
    // The shared colour dialog; tests put a script in its place.
    TFarbwahl& Farbwahl() const { return *farbwahl_; }
    void FarbwahlSetzen(TFarbwahl* farbwahl);
    // The topic F1 opens for a widget: its own or its nearest parent's
    // "Hilfethema" or "Hilfekontext"; "IDH_Inhalt" when none has one.
    static QString HilfethemaFuer(const QWidget* w);

    // Program-wide options of every drawing.
    const TAusgabeoptionen& Ausgabeoptionen() const { return ausgabeoptionen_; }
    TAusgabeoptionen& Ausgabeoptionen() { return ausgabeoptionen_; }
    // The input line in the menu bar's row; F6 puts the focus into it.
    TEingabeleiste& Eingabeleiste() const { return *eingabeleiste_; }

    // The element dialogs, made once with the frame.
    TElementdialoge& Elementdialoge() const { return *elementdialoge_; }

    // Number given to the next document window; follows the number of open
    // documents (+1 on creation, -1 when one closes).
    int Dokumentzaehler() const { return dokumentzaehler_; }
    // The open document windows, oldest first.
    QList<TGrafChildForm*> Dokumentfenster() const;
    // The active child window, or none.
    TGrafChildForm* AktivesDokument() const;

    // Height of caption plus border of a document window, for placements.
    int Beschriftungshoehe() const;

    // The list window sits to the right of the frame; a maximised frame keeps
    // it uncovered.
    void ListenfensterSetzen(QWidget* listenfenster) { listenfenster_ = listenfenster; }

signals:
    // A document window became the active one: the list window shows it.
    void AktivesDokumentGewechselt(TGrafChildForm* fenster);
    // The last document window closed: the list window empties itself.
    void LetztesDokumentGeschlossen();

public slots:
    void UpdateMenuItems();
    void NeuClick();
    // Opens a document in a new window, or inserts one into the active
    // document.
    void OeffnenClick(bool einfuegen = false);
    // Opens each file (absolute paths) in a window of its own as if chosen
    // in "Ö&ffnen..."; the number of windows opened.
    int DateienOeffnen(const QStringList& pfade);
    // Files handed over by a second start: opened once no dialog of this
    // program waits for the user, then the frame comes to the front.
    void DateienVonAussenOeffnen(const QStringList& pfade);
    void SchliessenClick();
    void SpeichernClick();
    void Speichern_unterClick();
    void DruckereinstellungenClick();
    // The output options dialog, then the drawing of the active document to
    // a graphic file, the printer or the clipboard.
    void Grafik_speichernClick();
    void Grafik_DruckenClick();
    void KopierenClick();
    void BeendenClick();
    void AnordnenHorizontalClick();
    void AnordnenVertikalClick();
    void UeberlappendClick();
    void AlleFensterschliessenClick();
    void ZoomoutClick();
    void ZoomInClick();
    void AusgangszustandClick();
    // "Darstellungsbereich &zurücksetzen" (Strg+0): the document's own range.
    void BereichZuruecksetzenClick();
    // "&Standardansichten": the active document's view turned to the one asked.
    void StandardansichtClick(TStandardansicht ansicht);
    // "Alle &Namen anzeigen" checked or not.
    void AlleNamenClick(bool an);
    // "Lot mit &Fußpunkt": the program's setting, handed to every open document.
    void LotMitFusspunktClick(bool an);
    // Check marks of "An&sicht" for the active document.
    void AnsichtZustand();
    // Runs a command on the marks of the active document and shows its messages.
    void BefehlClick(TBefehl befehl);
    // Runs a typed line on the active document (document/Eingabezeile.h)
    // and shows its messages; a line that is not understood is shown with
    // its faulty part selected.
    void EingabeAusfuehren(const QString& zeile);
    // Opens the dilation dialog for the marked point of the active document.
    void MStreckungClick();
    // "durch &Neueingabe": the dialog of the kind for new elements of the
    // active document.
    void NeueingabeClick(int art);
    // The edit action: the element in the slot of the active document in its
    // dialog (double click in the drawing or in the list window).
    void ElementBearbeiten(int slot);
    // Brings the offer of the active document's marks onto the menus.
    void MarkierungAuswertenClick();
    // Undo of the active document's last mapping or deletion.
    void RueckgaengigClick();
    void WiederholenClick();
    // Deletes the marked elements of the active document after asking.
    void LoeschenClick();
    // "Rückgängig" and "Löschen" follow the active document.
    void BearbeitenZustand();
    // The coordinate system dialog on its axes (0) or planes (1) page.
    void KoordinatenClick(int seite);
    void EinstellungenClick();
    void HilfeInhaltClick();
    void HilfeverwendenClick();
    void Info_ueberClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    // F1 anywhere in the program opens the help of what has the focus.
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void MenueVerbinden();
    // The output options dialog for the active document; true on OK.
    bool AusgabeoptionenFragen(TGrafChildForm& fenster);
    TGrafChildForm* DokumentfensterErzeugen(std::unique_ptr<TDokument> dokument);
    void GeoeffnetesZeigen(std::unique_ptr<TDokument> dokument);
    void WartendeDateienOeffnen();
    // Activates the window of the document that holds the file; false when
    // no open document does.
    bool OffenesDokumentZeigen(const QString& pfad);
    void FensterlisteAufbauen();
    void PopupZeigen(const QPoint& ort);
    void Anordnen(bool nebeneinander);
    void DokumentGeschlossen(TGrafChildForm* fenster);
    void FensterAktiviert(QMdiSubWindow* rahmen);
    void KinderImClientbereichHalten();
    // Child windows in the order of the platform's window list, topmost first.
    QList<TGrafChildForm*> FensterInStapelfolge() const;

    TFensterRueckfrage& rueckfrage_;
    TEinstellungsablage& ablage_;
    TEinstellungen& einstellungen_;
    TDateibefehle dateibefehle_;
    TAusgabeoptionen ausgabeoptionen_;
    std::unique_ptr<TFensterhilfe> eigeneHilfe_;
    THilfe* hilfe_ = nullptr;
    TDialogFarbwahl dialogFarbwahl_;
    TFarbwahl* farbwahl_ = nullptr;
    std::unique_ptr<TElementdialoge> elementdialoge_;
    QMdiArea* flaeche_ = nullptr;
    TEingabeleiste* eingabeleiste_ = nullptr;
    TRahmenstil* rahmenstil_ = nullptr;   // of every document window's frame
    THauptmenue menue_;
    QMenu* popup_ = nullptr;
    QList<QAction*> fensterliste_;
    std::unique_ptr<QPrinter> drucker_;
    QList<QPointer<TGrafChildForm>> offen_;
    QPointer<QWidget> listenfenster_;
    int dokumentzaehler_ = 0;
    int arbeitshoehe_ = 0;
    QPointer<TGrafChildForm> zuletztAktiv_;
    QStringList wartendeDateien_;
    QTimer* wartezeit_ = nullptr;
};
