// What the stress overlay of the section drawing shows for one stress plane, without
// drawing it: each polygon cut along the neutral axis into its compressed and its tensile
// outline, the stress labels at the extreme points, and the status-bar read-out.
#pragma once

#include <string>
#include <vector>

#include "analysis/TensioniSLE.h"
#include "editor/Vista.h"
#include "model/Sezione.h"
#include "model/Unita.h"

namespace tef {

// One polygon cut by the neutral axis of the plane (model cm). A side whose ends have
// stresses of opposite sign gets the crossing point in both outlines; a vertex on the axis
// belongs to both. An outline with fewer than three points is empty.
struct PartiPoligono {
    int Poligono = -1;
    bool Traz = false;              // the tensile part is drawn too
    std::vector<Punto2> Compressa;  // σ > 0
    std::vector<Punto2> Tesa;       // σ < 0
};
std::vector<PartiPoligono> DividiPoligoni(const Sezione& s, const PianoTensioni& piano);

// A stress label of the overlay: its text written with its top-left corner DX, DY pixels
// from the point.
struct EtichettaTensione {
    enum Tipo { Calcestruzzo, Trazione, Barra, Bullone };
    Tipo Genere = Calcestruzzo;
    Punto2 Punto;      // model cm
    float Valore = 0;  // daN/cm² of the material point
    int DX = 0, DY = 0;
    std::string Testo;   // in the stress unit with its decimals
    float Diametro = 0;  // mm, of a bar or bolt (its symbol may grow with the zoom)
};
// The labels of the extremes of one solution, the same values as the SLE window's table:
// highest vertex stress (compression), lowest stress of a polygon that reacts in tension,
// highest and lowest bar stress, lowest bolt stress; each only where it was found.
std::vector<EtichettaTensione> EtichetteTensioni(const Sezione& s, const EstremiSLE& e,
                                                 const Parametri& par);

// "Coord %.*f, %.*f -- Tensione: %.*f": the pointer's model point in the length unit and
// the plane's stress there in the stress unit ("n.d." for a plane without a solution).
std::string TestoCoordinateTensione(const Parametri& par, Punto2 modello,
                                    const PianoTensioni& piano);

}  // namespace tef
