// Hit tests of the drawing (vertex, side, bar, bolt within 3 pixels), the snap search, and
// the selection of vertices, bars and bolts by click and by window.
#pragma once

#include "editor/Vista.h"
#include "model/Sezione.h"

namespace tef {

// Result of a snap search; also kept by the measuring tools.
struct Aggancio {
    int Tipo = -1;  // 0 vertex, 1 midpoint of a side, 2 bar, 3 bolt, -1 nothing
    int Poligono = -1;
    int Indice = -1;     // vertex, bar or bolt
    int Indice2 = -1;    // second vertex of the side (kind 1)
    float X = 0, Y = 0;  // snapped point, cm
};

// Pixel tolerance of every hit test.
constexpr int TolleranzaPixel = 3;
// True when a is strictly within 3 pixels of b.
inline bool Vicino(int a, int b) { return a - b < TolleranzaPixel && b - a < TolleranzaPixel; }

// First vertex (polygon order, vertex order) within 3 pixels of (px, py) on both axes.
bool TrovaVertice(const Sezione& s, const Vista& v, int px, int py, int& poligono, int& vertice);
// First side hit: the cursor in the side's pixel box enlarged by 3 (bounds included) and its
// model point within 3 cm of the side's line; a vertical side needs the cursor within 3
// pixels across and within its vertical span. j = i + 1, or 0 after the last vertex.
bool TrovaLato(const Sezione& s, const Vista& v, int px, int py, int& poligono, int& i, int& j);
int TrovaArmatura(const Sezione& s, const Vista& v, int px, int py);  // -1: none
int TrovaBullone(const Sezione& s, const Vista& v, int px, int py);   // -1: none

// Snap search: vertices and side midpoints of every polygon but `salta` (-1: none), then
// bars, then bolts; the last hit wins.
Aggancio CercaAggancio(const Sezione& s, const Vista& v, int px, int py, int salta);

// Sets SelVert of a vertex and of every vertex of the same rigid link.
void ImpostaSelezioneVertice(Sezione& s, int poligono, int vertice, int valore);

// Window selection between two model corners (any order). Vertices strictly inside toggle
// (and their rigid links outside take their new value) when `vertici`; bars and bolts
// strictly inside toggle when `acciai`.
void SelezionaFinestra(Sezione& s, Punto2 a, Punto2 b, bool vertici, bool acciai);

void SelezionaTutto(Sezione& s, int valore);

}  // namespace tef
