#pragma once

#include "document/Befehlsangebot.h"
#include "document/Dokument.h"

#include <QList>
#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <memory>

class QAbstractTableModel;
class QAction;
class QMenu;
class QPushButton;
class TMainForm;
class TGrafChildForm;

// The grid of the list window. It reports the user's clicks and nothing
// else: it has no selection and no keyboard navigation of its own, so rows
// that come and go never mark anything.
class TListengitter : public QTableView {
    Q_OBJECT
public:
    explicit TListengitter(QWidget* eltern = nullptr);

signals:
    // A press on a cell; zeile 1 … is the element row (0 is the header).
    void ZelleGewaehlt(int spalte, int zeile, bool strg);
    void Losgelassen();
    void Doppelklick();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;
};

// The list window "Objekte": a tool window at the right edge of the screen
// that lists the elements of the active document. Marking, the "s" and "B"
// flags, sorting, the edit action and deleting go through the document and
// the frame; the window reads everything it shows from the document when it
// paints and follows the document's signals.
class TListenformular : public QWidget {
    Q_OBJECT
public:
    explicit TListenformular(TMainForm& hauptfenster);
    ~TListenformular() override;

    TListengitter& Gitter() const { return *gitter_; }
    QMenu& Popup() const { return *popup_; }
    // The popup's item of a command of the list popup, nullptr for others.
    QAction* Popupeintrag(TBefehl befehl) const;
    QAction* LoeschenEintrag() const { return loeschen_; }
    QPushButton* Sortierknopf(TSortierung sortierung) const;
    // Grid rows: the header and one per element of the active document.
    int Zeilenzahl() const;

    // The user's actions, as the grid and the keys pass them on.
    void ZelleWaehlen(int spalte, int zeile, bool strg);
    void MausLosgelassen();
    // The edit action on the document's AktuellesElement.
    void Bearbeiten();
    void Markierteloeschen();
    void Sortieren(TSortierung sortierung);

    // The placement at the right edge of a screen of this size.
    static QRect Platz(const QSize& bildschirm, int beschriftungshoehe);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void DokumentZeigen(TGrafChildForm* fenster);
    void Leeren();
    void Auffrischen();
    void PopupAuswerten();
    void SpaltenbreitenSetzen();
    // Holds the document's signals from the first switched flag on.
    void AnzeigeBeginnen(TDokument& dokument);
    // The flags switched since the press take effect (one change: one rebuild).
    void AnzeigeBeenden();
    TDokument* Dokument() const;

    TMainForm& haupt_;
    QPointer<TGrafChildForm> fenster_;
    QList<QMetaObject::Connection> verbindungen_;
    QAbstractTableModel* modell_ = nullptr;
    TListengitter* gitter_ = nullptr;
    QWidget* gitterflaeche_ = nullptr;   // the grid's viewport
    QMenu* popup_ = nullptr;
    QAction* loeschen_ = nullptr;
    QList<QPair<TBefehl, QAction*>> befehle_;
    QAction* strich1_ = nullptr;
    QAction* strich2_ = nullptr;
    QPushButton* sortierknoepfe_[3] = {};
    bool mehrfachwahl_ = false;
    // Switched "s" and "B" flags are held in one change until the release.
    std::unique_ptr<TDokument::Sammeln> anzeige_;
    QPointer<TDokument> anzeigeDokument_;
};
