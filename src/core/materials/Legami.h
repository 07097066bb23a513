// Constitutive laws: the concrete laws 0..7 and the elastic-plastic steel law 8 of
// polygons, the steel law of bars and bolts. All arithmetic in single precision.
#pragma once

#include "model/Sezione.h"

namespace tef {

constexpr int NumLegami = 9;        // ids 0..8
constexpr int LegameAcciaio = 8;    // elastic-plastic steel of profiles and sheets

extern const char* const NomiLegami[NumLegami];        // polygon-properties list
extern const char* const NomiLegamiReport[NumLegami];  // report "Tipo dominio:"
extern const char* const FileFormuleLegami[NumLegami - 1];  // formula pictures of laws 0..7

// Stress divided by fd for a compressive strain eps >= 0 (laws 0..7 read eps, eps0, fd;
// law 8 reads eps, eps0 as yield strain, epsu and the hardening ratio k). Never NaN or
// infinite: degenerate parameters give the values listed at the top of Legami.cpp.
float AlfaLegame(int legame, float eps, float eps0, float epsu, float fd, float k);

// Compressive stress of polygon p at strain eps >= 0, daN/cm²:
// AlfaLegame(...) * Fd / fcCls (fcCls = ParCls.FC_cls, applied to every polygon).
float SigmaPoligono(const Poligono& p, float eps, float fcCls);

// Steel law: eps/|epsY| below yield, then the hardening branch to k at |epsU| (not cut).
float AlfaAcciaio(float eps, float epsY, float epsU, float k);

// Bar stress at a signed strain (compression positive), daN/cm², with AccArm.
float SigmaBarra(const Acciaio& accArm, float eps);

// Bolt stress: 0 in compression, -AlfaAcciaio(|eps|)*Fyd in tension, with AccBull.
float SigmaBullone(const Acciaio& accBull, float eps);

// The strain-independent part of one polygon's law (the exponents n, beta, r of laws 4-7,
// A and D of law 3, ...), computed once so that a strip loop pays only for what depends
// on the strain. The prepared forms give bit for bit the values of the functions above.
struct ParametriLegame {
    int32_t Legame = 0;
    bool Nullo = true;  // no law or degenerate parameters: alpha 0 at every strain
    float Eps0 = 0;
    float A = 0, B = 0, C = 0;  // per-law constants
    float Fd = 0;               // SigmaPoligono only
    float FcCls = 1;            // SigmaPoligono only
};

ParametriLegame PreparaLegame(int legame, float eps0, float epsu, float fd, float k);
ParametriLegame PreparaLegame(const Poligono& p, float fcCls);
float AlfaLegame(const ParametriLegame& par, float eps);
float SigmaPoligono(const ParametriLegame& par, float eps);

}  // namespace tef
