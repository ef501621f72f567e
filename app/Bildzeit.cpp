/*
 * Collects frame timings only when STEREON_BILDZEIT is exactly 1. ArbeitBeginnt and ArbeitEndet
 * add the work spans of one frame into arbeit_. MausBewegt notes the first move not yet shown.
 * BildGezeigt turns both into milliseconds. After Bilder frames it prints a report and starts both
 * series anew.
 */
#include "app/Bildzeit.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>

// Any other value, or no variable at all, leaves the timer unstarted and every method a no-op.
TBildzeit::TBildzeit() : aktiv_(qEnvironmentVariableIntValue("STEREON_BILDZEIT") == 1)
{
    if (!aktiv_) return;
    uhr_.start();
    arbeitMs_.reserve(Bilder);
    wartenMs_.reserve(Bilder);
}

void TBildzeit::MausBewegt()
{
    if (aktiv_ && mausSeit_ < 0) mausSeit_ = uhr_.nsecsElapsed();
}

void TBildzeit::ArbeitBeginnt()
{
    if (aktiv_) arbeitsbeginn_ = uhr_.nsecsElapsed();
}

void TBildzeit::ArbeitEndet()
{
    // An ArbeitEndet without a matching ArbeitBeginnt is ignored.
    if (!aktiv_ || arbeitsbeginn_ < 0) return;
    arbeit_ += uhr_.nsecsElapsed() - arbeitsbeginn_;
    arbeitsbeginn_ = -1;
}

void TBildzeit::BildGezeigt()
{
    if (!aktiv_) return;
    const qint64 jetzt = uhr_.nsecsElapsed();
    arbeitMs_.push_back(double(arbeit_) / 1e6);
    arbeit_ = 0;
    // A frame with no mouse move behind it adds no wait sample, so wartenMs_ may hold fewer values
    // than arbeitMs_.
    if (mausSeit_ >= 0) wartenMs_.push_back(double(jetzt - mausSeit_) / 1e6);
    mausSeit_ = -1;
    if (int(arbeitMs_.size()) < Bilder) return;
    std::fprintf(stderr, "%s\n", qPrintable(Bericht(arbeitMs_, wartenMs_)));
    std::fflush(stderr);
    arbeitMs_.clear();
    wartenMs_.clear();
}

double TBildzeit::Median(std::vector<double> werte)
{
    if (werte.empty()) return 0;
    const std::size_t n = werte.size();
    std::sort(werte.begin(), werte.end());
    // With 4 sorted values the median is (werte[1] + werte[2]) / 2; with 5 values it is werte[2].
    return n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

double TBildzeit::Perzentil95(std::vector<double> werte)
{
    if (werte.empty()) return 0;
    std::sort(werte.begin(), werte.end());
    // nearest rank: the smallest value with at least 95 % of all at or below it
    const std::size_t rang = std::size_t(std::ceil(0.95 * double(werte.size())));
    // For 100 values the rank is 95, which gives werte[94]. For 1 value, ceil(0.95) = 1 gives
    // werte[0].
    return werte[std::max<std::size_t>(rang, 1) - 1];
}

QString TBildzeit::Bericht(const std::vector<double>& arbeit, const std::vector<double>& warten)
{
    auto ms = [](double v) { return QString::number(v, 'f', 2); };
    return QStringLiteral("Bildzeit: %1 Bilder, Bildaufbau Median %2 ms, 95 % %3 ms; "
                          "%4 Mausbewegungen bis zum Bild Median %5 ms, 95 % %6 ms")
        .arg(arbeit.size())
        .arg(ms(Median(arbeit)), ms(Perzentil95(arbeit)))
        .arg(warten.size())
        .arg(ms(Median(warten)), ms(Perzentil95(warten)));
}
