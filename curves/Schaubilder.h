#pragma once

namespace bogenzeit {

// Which graphs are switched on.
struct Schaubilder {
    bool Funktion = true;
    bool Ableitung1 = false;
    bool Ableitung2 = false;

    bool operator==(const Schaubilder&) const = default;
};

}  // namespace bogenzeit
