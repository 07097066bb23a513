// The fillet routine: rounds one vertex of a polygon with an arc of radius R drawn as m
// points (the two tangent points and m - 2 points on the arc between them). Shared by the
// channel profiles and by the vertex editing of the main window.
#pragma once

#include "editor/PilaAnnulla.h"
#include "model/Sezione.h"

namespace tef {

enum class EsitoRaccordo {
    Fatto,
    Allineati,           // the two sides lie on one line
    RaggioTroppoGrande,  // a tangent point would fall beyond a side
    TroppiVertici,       // the m - 1 new vertices do not fit in the polygon
    NonValido,           // radius not positive, fewer than 2 points, no such vertex
};

extern const char* const MsgSegmentiAllineati;   // "Segmenti allineati. Raccordo non possibile"
extern const char* const MsgRaggioTroppoGrande;  // "Raggio di raccordo troppo grande. ..."
extern const char* const MsgRaccordoNonValido;
// The message of a refusal (error icon); nullptr for Fatto.
const char* MessaggioRaccordo(EsitoRaccordo e);

// Rounds vertex k of polygon p with radius r (cm) into m points. SelVert of k is cleared
// first. On success an undo record of kind 42 (polygon, k, m, old x and y of k) is pushed
// with the given Legato, m - 1 vertices are opened after k and Modificato is set; on a
// refusal nothing else changes.
EsitoRaccordo Raccorda(Sezione& s, PilaAnnulla& pila, int p, int k, float r, int m, int legato = 1);

}  // namespace tef
