// The three-dimensional rupture domain: 23 rupture domains at equally spaced axial forces
// strictly between the pure-tension and the pure-compression resistance, the two end
// points, the largest moments found and the time taken.
#pragma once

#include <vector>

#include "analysis/Dominio.h"

namespace tef {

constexpr int NumSezioniGlobo = 23;

// Slices of a three-dimensional domain of `direzioni` directions: 23 for 24 directions,
// twice the axial levels (47) for more.
int SezioniGlobo(int direzioni);

struct MarginGlobe {
    bool Esiste = false;           // the section has a domain (a polygon and an active bar or bolt)
    LimitiAssiali Limiti;          // the end points
    int Direzioni = NumDirezioni;  // points of each slice
    // Slice f at NmaxTraz + (f + 1)·ΔN, ΔN = range/(slices + 1).
    std::vector<Dominio> Sezioni;
    float MrxMax = 0, NrMrxMax = 0;
    float MryMax = 0, NrMryMax = 0;
    double Millisecondi = 0;
    bool Annullato = false;  // stopped by `av`: the slices are incomplete
};

// The slices are computed on `fili` threads with the numbers of the serial computation.
// `av` follows the searches and may stop them.
MarginGlobe CalcolaMarginGlobe(const Sezione& s, const Polo& polo, int fili = FiliAutomatici,
                               int direzioni = NumDirezioni, Avanzamento* av = nullptr);

}  // namespace tef
