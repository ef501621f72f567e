#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

// A list of plain values that keeps its first N entries inside the object and
// only goes to the heap beyond them. For short-lived helpers that are made
// for every element of a list (such as a resolver and its memo), where a
// heap allocation costs more than the work itself.
template <class T, std::size_t N>
class TKleinliste {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "the entries are copied as bytes and never destroyed");

public:
    TKleinliste() = default;
    // The data pointer may point into the object itself.
    TKleinliste(const TKleinliste&) = delete;
    TKleinliste& operator=(const TKleinliste&) = delete;

    const T* begin() const { return daten_; }
    const T* end() const { return daten_ + anzahl_; }
    std::size_t size() const { return anzahl_; }
    const T& back() const { return daten_[anzahl_ - 1]; }

    void push_back(const T& wert)
    {
        const T kopie = wert;   // the value may live in the storage that growing frees
        if (anzahl_ == platz_) wachsen();
        ::new (static_cast<void*>(daten_ + anzahl_)) T(kopie);
        ++anzahl_;
    }
    void pop_back() { --anzahl_; }

private:
    void wachsen()
    {
        std::vector<T> neu(std::max<std::size_t>(2 * platz_, 2 * N));
        std::copy(daten_, daten_ + anzahl_, neu.begin());
        ausgelagert_ = std::move(neu);
        daten_ = ausgelagert_.data();
        platz_ = ausgelagert_.size();
    }

    alignas(T) unsigned char eigen_[N * sizeof(T)];
    T* daten_ = std::launder(reinterpret_cast<T*>(eigen_));
    std::size_t anzahl_ = 0;
    std::size_t platz_ = N;
    std::vector<T> ausgelagert_;
};
