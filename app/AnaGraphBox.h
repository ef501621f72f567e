#pragma once

#include "scene/Dokumentansicht.h"
#include "scene/Fensterpuffer.h"

#include <QImage>
#include <QScrollArea>
#include <QTransform>

class TDokument;
class TZeichenflaeche;

// The drawing area of a document window: a scroll box whose paint area shows
// the document's view through an off-screen image of the visible part, made
// at the screen's pixel density. Dragging with the left button turns the
// view; a click marks the element under the mouse; the wheel zooms towards
// the mouse.
class TAnaGraphBox : public QScrollArea {
    Q_OBJECT
public:
    TAnaGraphBox(TDokument& dokument, TDokumentansicht& ansicht, const TAusgabeoptionen& optionen,
                 QWidget* eltern = nullptr);
    ~TAnaGraphBox() override;

    TGraphBoxAbbildung& Abbildung() { return ansicht_.Abbildung(); }
    TGSzene& Szene() { return ansicht_.Szene(); }
    TDrehSphaere& Sphaere() { return ansicht_.Sphaere(); }
    const QImage& Puffer() const { return puffer_.Bild(); }
    bool Zieht() const { return ziehen_; }

    // Size of the paint area in screen pixels (the part of the drawing shown).
    QSize Flaechengroesse() const;

    // Redraws the whole visible part through the off-screen image.
    void Neuzeichnen();

    // Logical coordinates of a point of the paint area and back.
    TLogPunkt Logisch(const QPoint& geraet) const;
    QPoint Geraet(const TLogPunkt& logisch) const;
    QTransform Transformation() const;

    // Mehrfachwahl of the document window: Ctrl held adds to the marks.
    bool Mehrfachwahl = false;

signals:
    // A double click found this element: its dialog is to be opened.
    void ElementDoppelklick(int slot);
    // The left button went down: a drag may turn the view.
    void ZiehenBeginnt();

private:
    friend class TZeichenflaeche;
    void Druecken(const QPoint& ort, bool doppelklick);
    void Bewegen(const QPoint& ort);
    void Loslassen(const QPoint& ort);
    // The wheel turned by the angle (eighths of a degree, 120 a notch) over
    // a point of the paint area: each notch one step of the menu's zoom,
    // towards the point.
    void Rad(const QPoint& ort, int winkel);
    void Klicken(const TLogPunkt& punkt);
    // ziehend: a frame of a drag (see TFensterpuffer)
    void PufferZeichnen(bool ziehend = false);
    bool PufferPasst() const;

    TDokument& dokument_;
    TDokumentansicht& ansicht_;
    const TAusgabeoptionen& optionen_;
    TZeichenflaeche* flaeche_ = nullptr;
    TFensterpuffer puffer_;
    bool ziehen_ = false;
    bool bewegt_ = false;
    bool doppelklick_ = false;
    bool allesNeu_ = true;
    TLogPunkt vorher_;
    int radRest_ = 0;   // wheel angle short of a notch (touch pads send small ones)
};
