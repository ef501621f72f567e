#pragma once

#include <csignal>
#include <sys/resource.h>

// A full disk for the test's own process: while the object lives, no file
// can grow beyond the given number of bytes, and the write that would cross
// it fails with EFBIG instead of ending the process with SIGXFSZ. Unlike
// write protection this also holds for root, who runs the tests in CI.
class TDateigroessengrenze {
public:
    explicit TDateigroessengrenze(rlim_t bytes)
    {
        alterSignalweg_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        gesetzt_ = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~TDateigroessengrenze()
    {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, alterSignalweg_);
    }
    TDateigroessengrenze(const TDateigroessengrenze&) = delete;
    TDateigroessengrenze& operator=(const TDateigroessengrenze&) = delete;

    bool Gesetzt() const { return gesetzt_; }

private:
    rlimit alt_{};
    void (*alterSignalweg_)(int) = SIG_DFL;
    bool gesetzt_ = false;
};
