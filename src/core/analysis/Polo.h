// The load pole: the point about which every moment of actions and resistances is taken.
#pragma once

#include "analysis/Geometria.h"

namespace tef {

struct Polo {
    float Xs = 0, Ys = 0;
};

inline Polo PoloDi(const ProprietaGeometriche& g) { return Polo{g.Xs, g.Ys}; }

}  // namespace tef
