// The extent of a section's points (the box that holds them) and the scale that fits a box
// into a frame: what every fitted drawing of a section starts from.
#pragma once

#include "model/Sezione.h"

namespace tef {

struct Scatola {
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    bool Vuota = true;  // no point added yet
    // Grows to hold (x, y); a point with a coordinate that is not finite is left out.
    void Aggiungi(float x, float y);
};

// Which points of a section count beside the polygons' vertices.
struct PuntiScatola {
    bool Bulloni = true;     // the bolts too
    bool Congelati = false;  // the frozen bars and bolts too
};
Scatola ScatolaSezione(const Sezione& s, PuntiScatola quali = {});

// Pixels per model unit that fit the box into larghezza × altezza: the smaller of the two
// ratios; a side of zero size does not limit; a single point takes 1.
double ScalaAdatta(const Scatola& b, double larghezza, double altezza);

}  // namespace tef
