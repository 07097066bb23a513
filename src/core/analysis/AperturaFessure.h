// Crack width of a cracked section under N with biaxial bending (EC2 §7.3.4):
// wk = sr,max (εsm − εcm), at the most tensioned bar of the cracked serviceability
// solution. Depths are measured normal to the neutral axis of that solution, so the
// result does not depend on how the section is turned in the plane.
#pragma once

#include "analysis/TensioniSLE.h"
#include "model/Sezione.h"

namespace tef {

struct AperturaFessure {
    bool Calcolata = false;  // false: no bar in tension, or nothing to measure it on
    int Barra = -1;          // the most tensioned bar, from 0
    float SigmaS = 0;        // its tension, positive, daN/cm²
    float Wk = 0;            // cm
    float SrMax = 0;         // cm
    float EpsDiff = 0;       // εsm − εcm
    float RhoEff = 0;        // As / Ac,eff
    float AcEff = 0;         // cm²
    float AsEff = 0;         // cm², bars in tension inside Ac,eff
    float HcEf = 0;          // cm
    float C = 0;             // clear cover of the bar to the concrete outline, cm
    float Phi = 0;           // equivalent diameter of the bars in Ac,eff, mm
    float H = 0;             // depth of the section normal to the neutral axis, cm
    float D = 0;             // effective depth of the bar, cm
    float X = 0;             // depth of the compressed zone, cm (negative: all in tension)
    float K2 = 0;            // 0.5 in bending, (ε1 + ε2) / (2 ε1) in tension
    float Kt = 0;
    float FctEff = 0;            // daN/cm²
    float AlfaE = 0;             // Es / Ecm
    bool BarreDistanti = false;  // spacing above 5 (c + φ/2): sr,max = 1.3 (h − x)
};

// The crack width of a solved plane `p` of RisolviSLE. The concrete is that of the solid
// concrete polygon holding the bar (the first one of a known class when none holds it);
// Es is AccArm.E. Steel polygons take no part; voids cut the outline and Ac,eff.
AperturaFessure CalcolaAperturaFessure(const Sezione& s, const PianoTensioni& p, float kt);

}  // namespace tef
