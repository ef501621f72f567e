#pragma once

#include <gtest/gtest.h>

#include "document/Dokument.h"
#include "kernel/Vektor.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"
#include "scene/Umwandlung.h"
#include "SzenenHilfe.h"
#include "testbau/Aufbau.h"
#include "testbau/Dokumente.h"

// The document of a conversion test; a base of its own so that it exists
// before the builders on it.
struct TUmwandlungsdokument {
    TDokument dok;
};

// A document with its scene and graph box, set up the way its window does
// (display range R about the origin), and the shared builders on it.
class Umwandlungstest : public ::testing::Test, public TUmwandlungsdokument, public TAufbau {
public:
    static constexpr Real R = 4;

    TGSzene szene;
    TGraphBoxAbbildung box;

    Umwandlungstest() : TAufbau(dok)
    {
        Koordinatensystem(false, false);
        szene.SetRange(Nullvektor, R);
        DokumentFenster(box, R);
    }

    // Axes from -R to R and the three coordinate planes over the same ranges.
    void Koordinatensystem(bool achsen, bool ebenen) { Darstellungswuerfel(dok, R, achsen, {ebenen, ebenen, ebenen}); }

    // The document evaluates what was built as one change; its texts, then
    // the scene converted from the evaluated list.
    QStringList Neuaufbau()
    {
        Fertig();
        dok.Neuauswerten();   // values set by hand since the last time
        const QStringList meldungen = dok.MeldungenAbholen();
        zuordnung = SzeneAufbauen(dok.Liste(), dok.Koordinatensystem(), dok.Vorgaben(), szene, box,
                                  szene.GetRotation());
        return meldungen;
    }

    // The scene objects that draw e, in index order.
    std::vector<int> Objekte(const TDreiDBasisElement* e) const
    {
        return zuordnung.Objekte(dok.Liste().SlotVon(e));
    }

    TSzenenzuordnung zuordnung;
};

inline void PrintTo(const TKoord3D& v, std::ostream* os)
{
    *os << "(" << double(v.x) << ", " << double(v.y) << ", " << double(v.z) << ")";
}

inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
