#pragma once

#include "app/GrafchildPopup.h"
#include "document/Befehlsangebot.h"
#include "scene/Dokumentansicht.h"
#include "scene/Standardansichten.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>

class TDokument;
class TMainForm;
class TAnaGraphBox;
class QTimer;

// The window of one open document, a child of the frame's document area. It
// owns the document and its view and shows them: it listens to the
// document's signals and rebuilds, redraws and retitles itself; it changes
// nothing in the document but through the document's own operations.
class TGrafChildForm : public QWidget {
    Q_OBJECT
public:
    // The document must be given; the window owns it from now on.
    TGrafChildForm(TMainForm& hauptfenster, int fensternummer, std::unique_ptr<TDokument> dokument,
                   QWidget* eltern = nullptr);
    ~TGrafChildForm() override;

    int Fensternummer() const { return fensternummer_; }
    bool Mehrfachwahl() const;
    TDokument& Dokument() { return *dokument_; }
    const TDokument& Dokument() const { return *dokument_; }
    TDokumentansicht& Ansicht() { return ansicht_; }
    TAnaGraphBox& GraphBox() { return *box_; }
    const TGrafchildPopup& Popup() const { return popup_; }

    // Sets up the view of the new document and names the window.
    void FormShow();

    // Fits the graph box, the scene's range and the rotation sphere to the
    // document's display range.
    void Ansichteinrichten();
    // The start view: the scene turned by -20 degrees about the z-axis.
    void Ansichtzuruecksetzen();
    void Neuzeichnen();
    // Builds the scene anew from the coordinate system and the elements and
    // redraws it; the rotation is kept unless the start view is asked for.
    void SzeneNeuAufbauen(bool startansicht = false);
    // The same in the given rotation, which the document keeps as its view.
    void SzeneNeuAufbauen(const TMatrix4& drehung);
    // Turns the view to the rotation: briefly animated (at most
    // Drehdauer ms) when the window is shown and the turn is more than a
    // degree, else at once. A view, no step of the history.
    void AnsichtDrehen(const TMatrix4& ziel);
    void StandardansichtZeigen(TStandardansicht ansicht) { AnsichtDrehen(Standarddrehung(ansicht)); }
    // An animated turn is under way.
    bool Dreht() const;
    static constexpr int Drehdauer = 250;
    // Shows what the document's evaluations left for the user, one warning
    // box each. The window does so when told, unless a command that shows
    // its own messages first holds them back (Zurueckhalten) and calls this
    // after them.
    void MeldungenZeigen();
    class Zurueckhalten {
    public:
        explicit Zurueckhalten(TGrafChildForm& fenster);
        ~Zurueckhalten();
        Zurueckhalten(const Zurueckhalten&) = delete;
        Zurueckhalten& operator=(const Zurueckhalten&) = delete;

    private:
        TGrafChildForm& fenster_;
    };

    // Evaluates the marks of the document and shows their offer on the main
    // menu and this window's popup; called whenever one of them opens.
    void MarkierungAuswerten();
    const TBefehlsangebot& Angebot() const { return angebot_; }

    // Asks whether to save a modified document; false keeps the window open.
    bool FormCloseQuery();
    // The question was already answered for this window (program end).
    void AbfrageErledigt() { abfrageErledigt_ = true; }

    // Closes the window together with its frame in the document area.
    bool Schliessen();

signals:
    void Geschlossen(TGrafChildForm* fenster);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void TitelSetzen();
    void AnsichtGeaendert();
    void Drehschritt();
    void DrehungBeenden();

    TMainForm& haupt_;
    int fensternummer_;
    std::unique_ptr<TDokument> dokument_;
    TDokumentansicht ansicht_;
    TAnaGraphBox* box_ = nullptr;
    TGrafchildPopup popup_;
    TBefehlsangebot angebot_;
    bool abfrageErledigt_ = false;
    bool geschlossen_ = false;
    int zurueckhalten_ = 0;
    // The animated turn: from where, to where, since when.
    QTimer* drehtakt_ = nullptr;
    QElapsedTimer drehzeit_;
    TMatrix4 drehungVon_;
    TMatrix4 drehungNach_;
};
