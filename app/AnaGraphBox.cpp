#include "app/AnaGraphBox.h"

#include "app/Zeichenflaeche.h"
#include "document/Dokument.h"
#include "document/Markierung.h"
#include "scene/Dokumentansicht.h"

#include <QPainter>
#include <QScrollBar>

#include <cmath>

bool tAnaGraphBox::MitSphaere = true;

tAnaGraphBox::tAnaGraphBox(TDokument& dokument, QWidget* eltern)
    : QScrollArea(eltern), dokument_(dokument), szene_(&abbildung_)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setWidgetResizable(true);
    // Keys belong to the document window; the box must not scroll on them.
    setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setSingleStep(36);
    verticalScrollBar()->setSingleStep(36);
    flaeche_ = new TZeichenflaeche(*this, this);
    setWidget(flaeche_);
}

tAnaGraphBox::~tAnaGraphBox() = default;

QTransform tAnaGraphBox::Transformation() const
{
    return abbildung_.LogischZuGeraet(flaeche_->width(), flaeche_->height());
}

TLogPunkt tAnaGraphBox::Logisch(const QPoint& geraet) const
{
    const QPointF l = Transformation().inverted().map(QPointF(geraet));
    return TLogPunkt{static_cast<std::int32_t>(std::lround(l.x())), static_cast<std::int32_t>(std::lround(l.y()))};
}

QPoint tAnaGraphBox::Geraet(const TLogPunkt& logisch) const
{
    return Transformation().map(QPointF(logisch.x, logisch.y)).toPoint();
}

void tAnaGraphBox::PaintContent(QPainter& p, int)
{
    DokumentZeichnen(p, dokument_.Liste, szene_, sphaere_, MitSphaere);
}

void tAnaGraphBox::PufferZeichnen()
{
    const QSize groesse = flaeche_->size();
    if (groesse.isEmpty()) return;
    if (puffer_.size() != groesse) puffer_ = QImage(groesse, QImage::Format_RGB32);
    puffer_.fill(Qt::white);
    QPainter p(&puffer_);
    p.setTransform(Transformation());
    // The page of the drawing is outlined, as the box's frame option asks.
    const TLogRechteck& seite = abbildung_.Seitenrechteck();
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(seite.links, seite.oben), QPointF(seite.rechts, seite.unten)).normalized());
    p.setRenderHint(QPainter::Antialiasing);
    PaintContent(p, 1);
    allesNeu_ = false;
}

void tAnaGraphBox::Neuzeichnen()
{
    allesNeu_ = true;
    PufferZeichnen();
    flaeche_->update();
}

void tAnaGraphBox::Druecken(const QPoint& ort, bool doppelklick)
{
    bewegt_ = false;
    if (doppelklick) doppelklick_ = true;
    if (!ziehen_) {
        vorher_ = Logisch(ort);
        ziehen_ = true;
    }
}

void tAnaGraphBox::Bewegen(const QPoint& ort)
{
    if (!ziehen_ || flaeche_->size().isEmpty()) return;
    const TLogPunkt jetzt = Logisch(ort);
    if (jetzt == vorher_) return;
    szene_.Rotate(sphaere_.DragRotation(vorher_, jetzt));
    szene_.Project(abbildung_);
    szene_.Order();
    PufferZeichnen();
    flaeche_->update();
    vorher_ = jetzt;
    bewegt_ = true;
}

void tAnaGraphBox::Loslassen(const QPoint& ort)
{
    if (!bewegt_) Klicken(Logisch(ort));
    ziehen_ = false;
}

void tAnaGraphBox::Klicken(const TLogPunkt& punkt)
{
    const int gewaehlt = ElementAmPunkt(dokument_.Liste, szene_, punkt);
    if (!gewaehlt) return;
    const bool doppelklick = doppelklick_;
    if (doppelklick) {
        dokument_.AktuellesElement = static_cast<std::uint16_t>(gewaehlt);
        emit ElementDoppelklick(gewaehlt);
        doppelklick_ = false;
    }
    // The double click's own toggle undoes the first click's and leaves the
    // other marks alone, so the marks stay as they were before it.
    Anklicken(dokument_.Liste, gewaehlt, Mehrfachwahl || doppelklick);
    emit MarkierungGeaendert();
}
