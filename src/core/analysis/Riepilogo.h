// Summary of every load combination: the extreme serviceability stresses, the ultimate
// safety coefficient, and the three marks (highest concrete compression, highest bar
// tension, lowest safety coefficient).
#pragma once

#include <vector>

#include "analysis/Polo.h"
#include "analysis/TensioniSLE.h"
#include "model/Sezione.h"

namespace tef {

enum class StatoCoefficiente {
    NonCalcolato,  // a serviceability combination
    FuoriLimiti,   // N outside the axial limits, or a section without a domain
    NonTrovato,    // no side of the rupture domain meets the load ray
    Finito,
    Infinito,      // Mx = My = 0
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

    // Ultimate: −1 stands for an infinite coefficient.
    StatoCoefficiente Stato = StatoCoefficiente::NonCalcolato;
    float Coefficiente = 0;

    int Evidenza = NessunaEvidenza;

    // A coefficient that exists and is finite: the only kind that can take mark 3.
    bool HaCoefficiente() const { return Stato == StatoCoefficiente::Finito; }
};

struct RiepilogoVerifiche {
    std::vector<RigaRiepilogo> Righe;  // one per combination, in table order
    bool HaPiano = false;              // a serviceability combination was solved
    PianoTensioni UltimoPiano;         // the plane of the last one, for the drawing
};

// Runs every combination; writes the bolts' Attivo through RisolviSLE.
RiepilogoVerifiche CalcolaRiepilogo(Sezione& s, const Polo& polo);

// The three marks over rows already computed (all marks start at 0).
void AssegnaEvidenze(std::vector<RigaRiepilogo>& righe);

}  // namespace tef
