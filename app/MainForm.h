#pragma once

#include "app/Hauptmenue.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class TDokument;
class TEinstellungsablage;
class TRueckfrage;
class tGrafChildForm;

// The frame of the program: a multi-document area with one child window per
// open document, the main menu and the frame's popup menu. Commands act on
// the active document window and do nothing without one.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(TRueckfrage& rueckfrage, TEinstellungsablage& einstellungen, QWidget* eltern = nullptr);
    ~TMainForm() override;

    QMdiArea* Arbeitsflaeche() const { return flaeche_; }
    const THauptmenue& Menue() const { return menue_; }
    QMenu* Mainformpopup() const { return popup_; }
    TRueckfrage& Rueckfrage() const { return rueckfrage_; }
    QPrinter& Drucker() const { return *drucker_; }

    // Number given to the next document window; follows the number of open
    // documents (+1 on creation, -1 when one closes).
    int Dokumentzaehler() const { return dokumentzaehler_; }
    // The open document windows, oldest first.
    QList<tGrafChildForm*> Dokumentfenster() const;
    // The active child window, or none.
    tGrafChildForm* AktivesDokument() const;

    // Height of caption plus border of a document window, for placements.
    int Beschriftungshoehe() const;

    // The list window sits to the right of the frame; a maximised frame keeps
    // it uncovered.
    void ListenfensterSetzen(QWidget* listenfenster) { listenfenster_ = listenfenster; }

    // "&Speichern" and "Speichern &unter..." on the given document window;
    // false when it was not saved (cancelled or failed).
    bool Speichern(tGrafChildForm& fenster);
    bool SpeichernUnter(tGrafChildForm& fenster);

signals:
    // A document window became the active one: the list window shows it.
    void AktivesDokumentGewechselt(tGrafChildForm* fenster);
    // The last document window closed: the list window empties itself.
    void LetztesDokumentGeschlossen();

public slots:
    void UpdateMenuItems();
    void NeuClick();
    // Opens a document in a new window, or inserts one into the active
    // document.
    void OeffnenClick(bool einfuegen = false);
    void SchliessenClick();
    void SpeichernClick();
    void Speichern_unterClick();
    void DruckereinstellungenClick();
    void BeendenClick();
    void AnordnenHorizontalClick();
    void AnordnenVertikalClick();
    void UeberlappendClick();
    void AlleFensterschliessenClick();
    void ZoomoutClick();
    void ZoomInClick();
    void AusgangszustandClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void MenueVerbinden();
    tGrafChildForm* DokumentfensterErzeugen(std::unique_ptr<TDokument> dokument);
    void FensterlisteAufbauen();
    void PopupZeigen(const QPoint& ort);
    void Anordnen(bool nebeneinander);
    void DokumentGeschlossen(tGrafChildForm* fenster);
    void FensterAktiviert(QMdiSubWindow* rahmen);
    void KinderImClientbereichHalten();
    // Child windows in the order of the platform's window list, topmost first.
    QList<tGrafChildForm*> FensterInStapelfolge() const;

    TRueckfrage& rueckfrage_;
    TEinstellungsablage& einstellungen_;
    QMdiArea* flaeche_ = nullptr;
    THauptmenue menue_;
    QMenu* popup_ = nullptr;
    QList<QAction*> fensterliste_;
    std::unique_ptr<QPrinter> drucker_;
    QList<QPointer<tGrafChildForm>> offen_;
    QPointer<QWidget> listenfenster_;
    int dokumentzaehler_ = 0;
    int arbeitshoehe_ = 0;
    QPointer<tGrafChildForm> zuletztAktiv_;
};
