// Polygon clean-up: drops repeated vertices, a closing vertex equal to the first and
// zero-angle spikes, so that every outline is a proper closed polygon. Collinear vertices
// stay. Run on every polygon by the repaint when no command runs and when a command ends.
#pragma once

#include "model/Sezione.h"

namespace tef {

// Deletes vertex k: the per-vertex fields of the following vertices move down by one.
void CancellaVertice(Poligono& p, int k);
// Inserts a vertex after vertex k (k = -1: at the front); the following ones move up.
// The caller checks the vertex limit first.
void InserisciVerticeDopo(Poligono& p, int k, float x, float y);

void PulisciPoligono(Poligono& p);
void PulisciPoligoni(Sezione& s);

}  // namespace tef
