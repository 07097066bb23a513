// Summary of every load combination: the extreme serviceability stresses, the ultimate
// safety coefficient, and the three marks (highest concrete compression, highest bar
// tension, lowest safety coefficient).
#pragma once

#include <vector>

#include "analysis/Dominio.h"
#include "analysis/Polo.h"
#include "analysis/TensioniSLE.h"
#include "analysis/VerificheSLE.h"
#include "model/Sezione.h"

namespace tef {

enum class StatoCoefficiente {
    NonCalcolato,  // a serviceability combination
    FuoriLimiti,   // N outside the axial limits, or a section without a domain
    NonTrovato,    // no side of the rupture domain meets the load ray
    Finito,
    Infinito,  // Mx = My = 0
};

enum Evidenza { NessunaEvidenza = 0, EvidenzaCls = 1, EvidenzaBarre = 2, EvidenzaSicurezza = 3 };

struct RigaRiepilogo {
    int Tipo = 0;  // 0 SLE, 1 SLU
    float N = 0, Mx = 0, My = 0;

    // Serviceability: numbers from 0, -1 when none.
    EsitoSLE EsitoTensioni = EsitoSLE::Risolto;
    int VerticeMax = -1, PoligonoMax = -1;
    float ClsMax = -100000;
    int VerticeMin = -1, PoligonoMin = -1;
    float ClsMin = 100000;
    int BarraMin = -1;
    float ArmMin = 100000;
    int BarraMax = -1;
    float ArmMax = -100000;
    // The verification against the DM 2018 limits of the combination's kind.
    VerificheSLE Verifica;
    bool WkMassima = false;        // the largest crack width of the checked combinations
    bool RapportoMassimo = false;  // the largest stress ratio

    // Ultimate: −1 stands for an infinite coefficient.
    StatoCoefficiente Stato = StatoCoefficiente::NonCalcolato;
    float Coefficiente = 0;
    bool Esatto = false;      // the coefficient is the one along the load ray
    bool Verificata = false;  // the load lies inside the rupture domain
    // A domain that does not hold the origin: the coefficient is the limiting one of the
    // two ratios along the ray, Mr,min/M and Mr,max/M (both 0 when the ray misses it).
    bool OrigineEsterna = false;
    float RapportoMin = 0, RapportoMax = 0;

    int Evidenza = NessunaEvidenza;

    // A coefficient that exists and is finite: the only kind that can take mark 3, with a
    // load outside a domain that does not hold the origin and whose ray misses it (there
    // it takes part as 0).
    bool HaCoefficiente() const { return Stato == StatoCoefficiente::Finito; }
};

struct RiepilogoVerifiche {
    std::vector<RigaRiepilogo> Righe;  // one per combination, in table order
    bool HaPiano = false;              // a serviceability combination was solved
    PianoTensioni UltimoPiano;         // the plane of the last one, for the drawing
    bool Annullato = false;            // stopped by its Avanzamento: the rows are incomplete
};

// How the ultimate coefficients are found: the domain's number of directions, and the
// coefficient along the load ray instead of the domain's chord.
struct OpzioniSLU {
    int Direzioni = NumDirezioni;
    bool Esatto = false;
};

// Runs every combination; writes the bolts' Attivo through RisolviSLE. Rupture domains that
// `noti` holds are not computed again. `av` counts the neutral-axis searches and the
// serviceability combinations, and may stop the computation between them.
RiepilogoVerifiche CalcolaRiepilogo(Sezione& s, const Polo& polo, const OpzioniSLU& o = {},
                                    const ArchivioDomini* noti = nullptr,
                                    Avanzamento* av = nullptr);

// The three marks over rows already computed (all marks start at 0).
void AssegnaEvidenze(std::vector<RigaRiepilogo>& righe);
// The serviceability rows with the largest crack width (among those whose width is
// checked) and with the largest stress ratio; the first of equal ones.
void SegnaPeggioriSLE(std::vector<RigaRiepilogo>& righe);

}  // namespace tef
