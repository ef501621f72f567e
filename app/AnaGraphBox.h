#pragma once

#include "scene/Drehsphaere.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"

#include <QImage>
#include <QScrollArea>
#include <QTransform>

class TDokument;
class TZeichenflaeche;

// The drawing area of a document window: a scroll box whose paint area shows
// the scene in the logical coordinates of the graph box mapping, through an
// off-screen image of the visible part. Dragging with the left button turns
// the view; a click marks the element under the mouse.
class tAnaGraphBox : public QScrollArea {
    Q_OBJECT
public:
    tAnaGraphBox(TDokument& dokument, QWidget* eltern = nullptr);
    ~tAnaGraphBox() override;

    // Program-wide output option "Mit Sphäre zeichnen".
    static bool MitSphaere;

    TGraphBoxAbbildung& Abbildung() { return abbildung_; }
    tGSzene& Szene() { return szene_; }
    TDrehSphaere& Sphaere() { return sphaere_; }
    const QImage& Puffer() const { return puffer_; }
    bool Zieht() const { return ziehen_; }

    // The paint routine shared by every output: sphere circle, labels of the
    // visible elements, the scene. The painter's transform must map logical
    // units onto its device.
    void PaintContent(QPainter& p, int modus);

    // Redraws the whole visible part through the off-screen image.
    void Neuzeichnen();

    // Logical coordinates of a point of the paint area and back.
    TLogPunkt Logisch(const QPoint& geraet) const;
    QPoint Geraet(const TLogPunkt& logisch) const;
    QTransform Transformation() const;

    // Mehrfachwahl of the document window: Ctrl held adds to the marks.
    bool Mehrfachwahl = false;

signals:
    // The marks of the document changed (the list window shows them).
    void MarkierungGeaendert();
    // A double click found this element: its dialog is to be opened.
    void ElementDoppelklick(int slot);

private:
    friend class TZeichenflaeche;
    void Druecken(const QPoint& ort, bool doppelklick);
    void Bewegen(const QPoint& ort);
    void Loslassen(const QPoint& ort);
    void Klicken(const TLogPunkt& punkt);
    void PufferZeichnen();

    TDokument& dokument_;
    TGraphBoxAbbildung abbildung_;
    tGSzene szene_;
    TDrehSphaere sphaere_;
    TZeichenflaeche* flaeche_ = nullptr;
    QImage puffer_;
    bool ziehen_ = false;
    bool bewegt_ = false;
    bool doppelklick_ = false;
    bool allesNeu_ = true;
    TLogPunkt vorher_;
};
