#pragma once

#include <QElapsedTimer>
#include <QString>

#include <vector>

// Frame times of a document window, for measuring by hand: with the
// environment variable STEREON_BILDZEIT=1 the window writes, every 100 frames,
// the median and the 95th percentile of the time it took to make a frame
// (the drag step: turning, ordering and painting the buffer, and the blit in
// the paint event) and of the time from a mouse move to its frame handed to
// the window system (the end of the flush after the paint event) to the error
// output. Off by default: then it measures nothing.
class TBildzeit {
public:
    // Reads the environment once per window.
    TBildzeit();
    bool Aktiv() const { return aktiv_; }

    // A mouse move arrived; the first one since the last frame starts the
    // wait for the frame.
    void MausBewegt();
    // Work on the frame begins and ends (possibly several times per frame).
    void ArbeitBeginnt();
    void ArbeitEndet();
    // The frame reached the window system.
    void BildGezeigt();

    // Median and 95th percentile (nearest rank) of a series in ms; 0 for none.
    static double Median(std::vector<double> werte);
    static double Perzentil95(std::vector<double> werte);
    // The report line over the frames so far.
    static QString Bericht(const std::vector<double>& arbeit, const std::vector<double>& warten);

    static constexpr int Bilder = 100;

private:
    bool aktiv_ = false;
    QElapsedTimer uhr_;
    qint64 arbeitsbeginn_ = -1;
    qint64 arbeit_ = 0;      // ns of work on the coming frame
    qint64 mausSeit_ = -1;   // ns: the first move not yet shown
    std::vector<double> arbeitMs_;
    std::vector<double> wartenMs_;
};
