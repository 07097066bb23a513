// The serviceability verification of one combination: the stress limits of its kind,
// the cracking state that the project's environment and sensitivity require, and the
// outcome. Stresses in daN/cm² (compression positive in the planes), widths in cm.
#pragma once

#include <vector>

#include "analysis/AperturaFessure.h"
#include "analysis/LimitiSLE.h"
#include "analysis/Polo.h"
#include "analysis/TensioniSLE.h"
#include "model/Sezione.h"

namespace tef {

// One stress against its limit: the largest compression of one concrete polygon, or the
// largest stress (tension or compression, as a magnitude) of the bars.
struct LimiteTensione {
    enum class Grandezza { Calcestruzzo, Armatura };
    Grandezza Cosa = Grandezza::Calcestruzzo;
    int Poligono = -1;  // concrete: the polygon, from 0
    int Punto = -1;     // the vertex (concrete) or bar where the value stands, from 0; -1 none
    float Valore = 0;
    float Limite = 0;
    float Rapporto = 0;  // Valore / Limite
    bool Ok = true;
};

struct VerificaFessure {
    StatoFessureRichiesto Richiesto;
    AperturaFessure Apertura;  // computed for every kind, checked only for Apertura
    // Decompression and crack formation, on the uncracked homogenised section: the largest
    // tension of its concrete as a positive value (0 when none), where it stands, and its
    // limit (0, or fctm / 1.2 of that polygon's class).
    float Trazione = 0;
    float LimiteTrazione = 0;
    int Poligono = -1, Vertice = -1;
    bool Ok = true;
};

struct VerificheSLE {
    TipoSLE Tipo = TipoSLE::Caratteristica;
    bool Calcolata = false;  // false when the cracked section has no solution
    std::vector<LimiteTensione> Limiti;
    VerificaFessure Fessure;
    float RapportoMax = 0;  // the worst stress ratio
    bool Ok = false;        // every limit and the cracking state met
};

// The linear stress field of the whole (uncracked) homogenised section: every polygon
// whole, bars n times, bolts left out. A zero or singular section gives Singolare.
PianoTensioni RisolviNonFessurata(const Sezione& s, const Polo& polo, float N, float Mx, float My);

// The verification of combination `c` whose cracked plane `p` RisolviSLE gave.
VerificheSLE CalcolaVerificheSLE(const Sezione& s, const Polo& polo, const Combinazione& c,
                                 const PianoTensioni& p);

}  // namespace tef
