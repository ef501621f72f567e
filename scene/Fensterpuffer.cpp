/*
 * Keeps a window's off-screen image in step with the view. The image is reallocated only when the
 * size or the pixel ratio changes. An ordinary frame paints everything. A drag frame copies the
 * kept background into the buffer and paints only labels and scene over it.
 */
#include "scene/Fensterpuffer.h"

#include "scene/Dokumentansicht.h"

#include <QPainter>

#include <cstring>

bool TFensterpuffer::Passt(const QSize& groesse, qreal dichte) const
{
    return puffer_.deviceIndependentSize().toSize() == groesse && puffer_.devicePixelRatio() == dichte;
}

void TFensterpuffer::Zeichnen(const TDokumentansicht& ansicht, const QSize& groesse, qreal dichte, bool mitSphaere,
                              bool ziehend)
{
    if (groesse.isEmpty()) return;
    if (!Passt(groesse, dichte)) {
        puffer_ = QImage(groesse * dichte, QImage::Format_RGB32);
        puffer_.setDevicePixelRatio(dichte);
    }
    const QRect flaeche(QPoint(0, 0), groesse);
    if (!ziehend) {
        QPainter p(&puffer_);
        ansicht.Zeichnen(p, flaeche, TAusgabemedium::Bildschirm, true, mitSphaere);
        return;
    }
    // Remade only when missing or of another size or ratio, with the buffer's size and format, so
    // the byte copy below spans the same number of bytes in both images.
    if (hintergrund_.size() != puffer_.size() || hintergrund_.devicePixelRatio() != dichte) {
        hintergrund_ = QImage(puffer_.size(), puffer_.format());
        hintergrund_.setDevicePixelRatio(dichte);
        QPainter h(&hintergrund_);
        ansicht.ZeichnenHintergrund(h, flaeche, TAusgabemedium::Bildschirm, true, mitSphaere);
    }
    // a copy in place: the buffer keeps its memory from frame to frame
    std::memcpy(puffer_.bits(), hintergrund_.constBits(), std::size_t(puffer_.sizeInBytes()));
    QPainter p(&puffer_);
    ansicht.ZeichnenSzene(p, flaeche, TAusgabemedium::Bildschirm);
}
