// The side editor: a click on a side opens "Delta coordinate lato", where the side's
// projections are typed and one end (or the midpoint) stays fixed.
#pragma once

#include <vector>

#include "editor/Overlay.h"
#include "editor/PilaAnnulla.h"
#include "model/Sezione.h"

namespace tef {

enum FissoLato { FissoI = 0, FissoC = 1, FissoJ = 2 };

struct EstremiLato {
    Punto2 I, J;
};

// New ends of the side i-j for the projections (dx, dy) in cm.
EstremiLato CalcolaLato(Punto2 i, Punto2 j, float dx, float dy, int fisso);

// Moves the ends, and the vertices that share their rigid links by the same displacement;
// one undo record 41 per moved vertex, all tied in one group, which then advances.
void ApplicaModificaLato(Sezione& s, PilaAnnulla& pila, int poligono, int i, int j, float dx,
                         float dy, int fisso);

// The letters "i" and "j" beside the ends and the two legs of the side, in lime dots.
std::vector<ElementoOverlay> AnteprimaLatoIniziale(Punto2 i, Punto2 j);
// The outline from the vertex before i through the new i and j to the vertex after j.
std::vector<ElementoOverlay> AnteprimaLato(const Poligono& q, int i, int j, float dx, float dy,
                                           int fisso);

}  // namespace tef
