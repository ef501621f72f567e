#include "kernel/Kleinliste.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Eintrag {
    int Nummer;
    double Wert[6];   // large enough that a stale copy would show
};

std::vector<int> Nummern(const TKleinliste<Eintrag, 3>& liste)
{
    std::vector<int> n;
    for (const Eintrag& e : liste) n.push_back(e.Nummer);
    return n;
}

}  // namespace

// Past its own places the list moves to the heap, more than once, and keeps
// every entry in order; popping and pushing again at the border works too.
TEST(Kleinliste, KeepsEveryEntryWhenItOutgrowsItsOwnPlaces)
{
    TKleinliste<Eintrag, 3> liste;
    std::vector<int> erwartet;
    for (int i = 1; i <= 20; ++i) {
        liste.push_back({i, {i * 1.0, 0, 0, 0, 0, i * 2.0}});
        erwartet.push_back(i);
        ASSERT_EQ(Nummern(liste), erwartet) << "after " << i;
    }
    EXPECT_EQ(liste.back().Wert[5], 40.0);
    for (int i = 0; i < 18; ++i) liste.pop_back();
    EXPECT_EQ(Nummern(liste), (std::vector<int>{1, 2}));
    liste.push_back({7, {}});
    liste.push_back({8, {}});
    EXPECT_EQ(Nummern(liste), (std::vector<int>{1, 2, 7, 8}));
}

// Pushing one of its own entries while full: the entry lives in the storage
// that growing replaces.
TEST(Kleinliste, PushingItsOwnEntryWhileFullCopiesItFirst)
{
    for (int voll : {3, 6}) {
        TKleinliste<Eintrag, 3> liste;
        for (int i = 1; i <= voll; ++i) liste.push_back({i, {0, 0, 0, 0, 0, i * 1.5}});
        liste.push_back(*liste.begin());
        liste.push_back(liste.back());
        EXPECT_EQ(liste.size(), static_cast<std::size_t>(voll + 2));
        EXPECT_EQ(liste.back().Nummer, 1);
        EXPECT_EQ(liste.back().Wert[5], 1.5);
    }
}
