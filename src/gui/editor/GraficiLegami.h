// Plots of the constitutive laws on any QPainter: the concrete law of the law window
// (alpha from 0 to 1 over eps from 0 to epsu, through the 17 table points) and the steel
// law of the bar and bolt windows.
#pragma once

#include <array>

#include <QRect>

#include "editor/ModuloLegami.h"

class QPainter;

namespace tef {

// Concrete law: dotted lines at alpha 0.2 .. 1.0 and at eps0 and epsu, the law in teal,
// three pixels wide, as a polyline from the origin through the table points.
void DisegnaGraficoLegameCls(QPainter& p, const QRect& area,
                             const std::array<RigaLegame, RigheTabellaLegame>& tabella,
                             const DatiLegameCls& d);

// Steel law, magnitudes of the strains: bars (odd law, axes crossing at the centre) or
// bolts (no compression: the left half is flat at 0, the vertical axis runs from 0 to k).
void DisegnaGraficoAcciaio(QPainter& p, const QRect& area, float epsY, float epsU, float k,
                           bool bulloni);

}  // namespace tef
