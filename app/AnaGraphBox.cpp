#include "app/AnaGraphBox.h"

#include "app/Zeichenflaeche.h"
#include "document/Dokument.h"

#include <QPainter>
#include <QScrollBar>

#include <cmath>

TAnaGraphBox::TAnaGraphBox(TDokument& dokument, TDokumentansicht& ansicht, const TAusgabeoptionen& optionen,
                           QWidget* eltern)
    : QScrollArea(eltern), dokument_(dokument), ansicht_(ansicht), optionen_(optionen)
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

TAnaGraphBox::~TAnaGraphBox() = default;

QSize TAnaGraphBox::Flaechengroesse() const { return flaeche_->size(); }

QTransform TAnaGraphBox::Transformation() const
{
    return ansicht_.Transformation(flaeche_->rect());
}

TLogPunkt TAnaGraphBox::Logisch(const QPoint& geraet) const
{
    const QPointF l = Transformation().inverted().map(QPointF(geraet));
    return TLogPunkt{static_cast<std::int32_t>(std::lround(l.x())), static_cast<std::int32_t>(std::lround(l.y()))};
}

QPoint TAnaGraphBox::Geraet(const TLogPunkt& logisch) const
{
    return Transformation().map(QPointF(logisch.x, logisch.y)).toPoint();
}

bool TAnaGraphBox::PufferPasst() const { return puffer_.Passt(flaeche_->size(), flaeche_->devicePixelRatioF()); }

void TAnaGraphBox::PufferZeichnen(bool ziehend)
{
    if (flaeche_->size().isEmpty()) return;
    puffer_.Zeichnen(ansicht_, flaeche_->size(), flaeche_->devicePixelRatioF(), optionen_.MitSphaere, ziehend);
    allesNeu_ = false;
}

void TAnaGraphBox::Neuzeichnen()
{
    allesNeu_ = true;
    PufferZeichnen();
    flaeche_->update();
}

void TAnaGraphBox::Druecken(const QPoint& ort, bool doppelklick)
{
    bewegt_ = false;
    if (doppelklick) doppelklick_ = true;
    if (!ziehen_) {
        vorher_ = Logisch(ort);
        ziehen_ = true;
        emit ZiehenBeginnt();
        puffer_.HintergrundVergessen();  // options or sphere may have changed since the last drag
    }
}

void TAnaGraphBox::Bewegen(const QPoint& ort)
{
    if (!ziehen_ || flaeche_->size().isEmpty()) return;
    const TLogPunkt jetzt = Logisch(ort);
    if (jetzt == vorher_) return;
    ansicht_.Drehen(ansicht_.Sphaere().DragRotation(vorher_, jetzt));
    PufferZeichnen(true);
    flaeche_->update();
    vorher_ = jetzt;
    bewegt_ = true;
}

void TAnaGraphBox::Loslassen(const QPoint& ort)
{
    if (!bewegt_) Klicken(Logisch(ort));
    // The document keeps the turned view for its file.
    else if (ziehen_) dokument_.DrehungSetzen(ansicht_.Szene().GetRotation());
    ziehen_ = false;
    puffer_.HintergrundVergessen();
}

void TAnaGraphBox::Rad(const QPoint& ort, int winkel)
{
    if (ziehen_ || flaeche_->size().isEmpty()) return;
    radRest_ += winkel;
    const TLogPunkt l = Logisch(ort);
    const TKoord2D fest{Abbildung().LogicalToWorldX(l.x), Abbildung().LogicalToWorldY(l.y)};
    // Away from the user enlarges the picture: the display range shrinks.
    while (radRest_ >= 120 || radRest_ <= -120) {
        const bool hinein = radRest_ > 0;
        radRest_ += hinein ? -120 : 120;
        const bool gezoomt = dokument_.ZoomenUm(hinein ? TDokument::Verkleinerung : TDokument::Vergroesserung, fest);
        // At the limit the rest of the turn is dropped, so turning back
        // acts at once.
        if (!gezoomt) radRest_ = 0;
    }
}

void TAnaGraphBox::Klicken(const TLogPunkt& punkt)
{
    const int gewaehlt = ansicht_.ElementAmPunkt(dokument_.Liste(), punkt);
    if (!gewaehlt) return;
    const bool doppelklick = doppelklick_;
    if (doppelklick) {
        dokument_.AktuellesElement = static_cast<std::uint16_t>(gewaehlt);
        emit ElementDoppelklick(gewaehlt);
        doppelklick_ = false;
    }
    // The double click's own toggle undoes the first click's and leaves the
    // other marks alone, so the marks stay as they were before it.
    dokument_.Anklicken(gewaehlt, Mehrfachwahl || doppelklick);
}
