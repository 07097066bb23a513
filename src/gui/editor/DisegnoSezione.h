// Drawing of the section on any QPainter (the main window's off-screen picture, the
// geometry window, a PNG, the report's printer or PDF page): polygons filled by kind, bars,
// bolts, numbering, axes, selections, rigid links, centroid with the central ellipse of
// inertia, grid. Coordinates come from a Vista (model cm -> device pixels).
#pragma once

#include <vector>

#include <QColor>

#include "analysis/Geometria.h"
#include "editor/Overlay.h"
#include "editor/Vista.h"
#include "model/Sezione.h"

class QPainter;

namespace tef {

namespace ColoriSezione {
const QColor Sfondo(190, 200, 210);    // drawing area, and fill of a void
const QColor Pieno(220, 254, 180);     // solid polygon (Omog > 0)
const QColor Trazione(240, 206, 200);  // polygon that also reacts in tension
const QColor Bullone(240, 160, 100);
const QColor Elastico(255, 65, 130);     // rubber band of polygon entry
const QColor Celeste(166, 202, 240);     // sky blue
const QColor VerdeSoldi(192, 220, 192);  // money green
}  // namespace ColoriSezione

struct OpzioniDisegno {
    // Size of the device area the view maps (the grid spans it; the main window passes its
    // client size and the status-bar height).
    int Larghezza = 0, Altezza = 0, AltezzaBarraStato = 0;
    bool Griglia = false;
    bool Numerazione = false;
    // Polygon being entered as a thin sheet (drawn open), -1 none.
    int LamieraInCorso = -1;
    // Two points of a pending two-point command (blue squares), model cm.
    std::vector<Punto2> PuntiPendenti;
    // Centroid, principal axes and central ellipse of inertia, when given.
    const ProprietaGeometriche* Geometria = nullptr;
    QColor SfondoVuoti = ColoriSezione::Sfondo;
    // Polygon edited in the polygon-properties window: hatched olive over its fill, -1 none.
    int PoligonoEvidenziato = -1;
};

// Draws the section in the fixed order: grid, polygons, bars, bolts, numbering, axes,
// selected vertices, rigid links, pending points, selected bars and bolts, centroid and
// ellipse.
void DisegnaSezione(QPainter& p, const Sezione& s, const Vista& v, const OpzioniDisegno& o);

// Plain area centroid of an outline by the trapezoid formulas; false when its area is 0.
bool BaricentroContorno(const Poligono& q, float& xg, float& yg);

// The input-check light, 17 x 30 pixels at (0, 0): upper light lime when the section passes
// the check, lower light red when it reports errors.
void DisegnaSemaforo(QPainter& p, bool superato, const QColor& spento);

// Rubber bands, markers, previews and the snap marker.
void DisegnaOverlay(QPainter& p, const Overlay& o, const Vista& v);

}  // namespace tef
