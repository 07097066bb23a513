// The commands of the polygon transformations (rotate 31, mirror 32, copy 33, scale 34, with
// the rotate and mirror buttons of the "Armature" and "Bulloni" tabs), the move of the
// selection (41), the actions offset, move to the origin, swap and delete polygons, the popup
// entries that edit the selection, and the undo step (SpUndo, the popup, Ctrl+Z).
//
// Rotate, mirror and copy wait for a further point after each completion (the same
// transformation again with new points) with the entry panel and its first prompt shown,
// until the right button or Esc; scale ends after one use.
#pragma once

#include <vector>

#include "editor/MacchinaComandi.h"

namespace tef {

// The refusal of an offset whose corners have no position.
extern const char* const MsgOffsetImpossibile;

// The polygon selection of the transformations: PoligoniScelti with the two flags
// AncheArm and AncheBull as the selection dialog left them (kept between commands).
struct SceltaTrasformazioni {
    std::vector<int> PoligoniScelti;
    bool AncheArm = false;
    bool AncheBull = false;
    int NumVertRaccordo = 5;  // TRaccordaDialog keeps the last number of points
};

// The olive diagonal hatch over a polygon (the choice of a dialog made visible).
ElementoOverlay TratteggioPoligono(const Poligono& q);

// Registers the commands and actions listed above.
void RegistraComandiTrasformazioni(MacchinaComandi& m);

}  // namespace tef
