// The picture of the geometry window on any QPainter: the section fitted in a frame, the
// centroid "G" with the principal axes and the central ellipse of inertia, the central
// kern hatched purple with its first two vertices numbered, and the load point "s%d" of
// every combination with an axial force.
#pragma once

#include <QRect>

#include "analysis/Geometria.h"
#include "editor/Vista.h"
#include "model/Sezione.h"

class QPainter;

namespace tef {

// The view that shows the section centred in `area`, its larger extent (polygon vertices
// and bars that are not frozen) over `estensione` pixels.
Vista VistaGeometria(const Sezione& s, const QRect& area, int estensione = 264);

// White rounded frame, then the section and what the geometry shows on it.
void DisegnaGeometria(QPainter& p, const QRect& area, const Sezione& s,
                      const ProprietaGeometriche& g, const Contorno& nocciolo);

}  // namespace tef
