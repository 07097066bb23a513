// The polygon transformations of the "Poligoni" tab and of the matching bar and bolt buttons:
// rotation, mirror and scaling of a selection, copy and offset of one polygon, move of the
// whole section to the origin, swap and deletion of polygons. Each operation pushes its undo
// records; the three selection routines are shared with the undo.
#pragma once

#include <vector>

#include "editor/PilaAnnulla.h"
#include "editor/Vista.h"
#include "model/Sezione.h"

namespace tef {

// The rotation, with the constants 3.14159 and 1.57079 as the program has always used them:
// every vertex of the selected polygons that is not exactly the centre, then every bar and
// every bolt when the selection says so, turns by alfa (radians, counter-clockwise).
void RuotaSelezione(Sezione& s, const SelezioneTrasformata& sel, float alfa, float xc, float yc);
// Reflection about the axis through a and b (the vertex order is kept, so a mirrored polygon
// runs the other way).
void SpecchiaSelezione(Sezione& s, const SelezioneTrasformata& sel, Punto2 a, Punto2 b);
// Every point becomes ((1 - k)·xb + k·x, (1 - k)·yb + k·y).
void ScalaSelezione(Sezione& s, const SelezioneTrasformata& sel, float k, float xb, float yb);

// An angle typed in degrees in radians: gradi * 3.14159 / 180 in single precision.
float RadiantiRotazione(float gradi);

// The operations: one record (31 with Z = -alfa, 32 with the axis, 34 with Z = 1/k), which
// keeps the selection beside it, then the transformation.
void Ruota(Sezione& s, PilaAnnulla& pila, const SelezioneTrasformata& sel, float alfa, Punto2 c);
void Specchia(Sezione& s, PilaAnnulla& pila, const SelezioneTrasformata& sel, Punto2 a, Punto2 b);
// k must not be 0.
void Scala(Sezione& s, PilaAnnulla& pila, const SelezioneTrasformata& sel, float k, Punto2 base);

// A copy of the whole record of polygon `sorgente` appended at the end and moved by (dx, dy),
// with record 4 (Indice 0) so that an undo removes it. The copy's rigid links are links of its
// own (new ids unused elsewhere), so that it does not move with the source. Returns the new
// index, -1 when memory ran out (nothing changed).
int CopiaPoligono(Sezione& s, PilaAnnulla& pila, int sorgente, float dx, float dy);

enum class EsitoOffset { Fatto, Memoria, Impossibile };
// The parallel polygon at distance d (cm) of `sorgente`, appended at the end: inside for a
// clockwise convex polygon when `interno`. Impossibile (nothing changed) when a corner has no
// finite position (repeated vertices, a side that turns back on itself).
EsitoOffset OffsetPoligono(Sezione& s, PilaAnnulla& pila, int sorgente, float d, bool interno);

// Moves every vertex, bar and bolt so that the lower-left corner of the section's box is the
// origin; record 36. False (nothing pushed) when the section holds no point.
bool SpostaInOrigine(Sezione& s, PilaAnnulla& pila);

// The two polygon records exchange their places; no record is pushed, but the records already
// on the stack follow the two polygons.
void ScambiaPoligoni(Sezione& s, PilaAnnulla& pila, int a, int b);

// Deletes the polygons of `scelti` (0-based, any order): for each, in list order, one record
// 29 per vertex from the last to the first and one record 28 (keeping the whole polygon
// beside it), all tied, then the group advances.
void CancellaPoligoni(Sezione& s, PilaAnnulla& pila, std::vector<int> scelti);
// Removes polygon p from the list with record 28 (Legato 1): `prima` is the polygon as it
// should come back (the record before its vertices were deleted).
void RimuoviPoligono(Sezione& s, PilaAnnulla& pila, int p, const Poligono& prima);

}  // namespace tef
