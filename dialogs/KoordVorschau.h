#pragma once

#include "scene/Dokumentansicht.h"

#include <QWidget>

struct CoordinateSystemSettings;

// The preview of the coordinate system dialog: a graph box of its own that
// shows only axes and coordinate planes, set up like a document's view and
// drawn through the same paint routine. It keeps its own rotation, the
// start view.
class TKoordVorschau : public QWidget {
    Q_OBJECT
public:
    explicit TKoordVorschau(QWidget* eltern = nullptr);

    // Sets the view up for the record and builds the scene anew.
    void Aktualisieren(const CoordinateSystemSettings& ks);
    const TDokumentansicht& Ansicht() const { return ansicht_; }
    // The sphere's circle is drawn as in the documents: only with the output
    // option "Mit Sphäre zeichnen".
    void MitSphaereSetzen(bool mitSphaere);
    bool MitSphaere() const { return mitSphaere_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TDokumentansicht ansicht_;
    bool mitSphaere_ = true;
};
