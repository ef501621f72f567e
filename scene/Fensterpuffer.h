#pragma once

#include <QImage>
#include <QSize>

class TDokumentansicht;

// The off-screen image of a document window: the view painted at the
// screen's pixel ratio (one buffer pixel per device pixel keeps lines and
// text sharp on dense screens). While the view turns, background, frame and
// sphere circle stay as they are: a drag keeps them as an image from its
// first frame on and paints only labels and scene on a copy of it (the
// dotted circle alone costs as much as the scene).
class TFensterpuffer {
public:
    // Paints the view onto a buffer of groesse device-independent pixels.
    // ziehend: a frame of a drag, on the kept background.
    void Zeichnen(const TDokumentansicht& ansicht, const QSize& groesse, qreal dichte, bool mitSphaere,
                  bool ziehend);
    // Does the buffer have this size and ratio?
    bool Passt(const QSize& groesse, qreal dichte) const;
    const QImage& Bild() const { return puffer_; }
    // The drag is over (or the options changed): the next drag paints its
    // background anew.
    void HintergrundVergessen() { hintergrund_ = QImage(); }

private:
    QImage puffer_;
    QImage hintergrund_;
};
