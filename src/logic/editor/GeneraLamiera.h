// The thin steel sheet: its centre line, entered point by point, becomes a closed outline of
// thickness t that runs along the entered points and back along their offsets.
#pragma once

#include <optional>

#include "editor/GeneraForme.h"

namespace tef {

class MacchinaComandi;

// The 2n vertices of the sheet drawn on the n >= 2 centre-line points: the points themselves,
// then the offset of the last point, of the inner points from the last to the first, and of
// the first point. Nothing when fewer than two points are given or the offsets cannot be
// computed (two consecutive points coincide, a segment folds back on the previous one).
std::optional<ListaVertici> ContornoLamiera(const ListaVertici& asse, float t);

// End of the sheet command: asks the thickness ("Spessore sezione lineare") and turns the
// points entered into polygon p from vertex `inizio` on into the sheet's outline. Cancel,
// or fewer than two points, leaves the entered points as they are.
void GeneraLamiera(MacchinaComandi& m, int p, int inizio);

extern const char* const MsgLamieraNonValida;

}  // namespace tef
