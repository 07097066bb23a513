// Constitutive laws: the concrete laws 0..7 and the elastic-plastic steel law 8 of
// polygons, the steel law of bars and bolts. All arithmetic in single precision.
#pragma once

#include <cmath>

#include "model/Sezione.h"

namespace tef {

constexpr int NumLegami = 9;      // ids 0..8
constexpr int LegameAcciaio = 8;  // elastic-plastic steel of profiles and sheets

extern const char* const NomiLegami[NumLegami];             // polygon-properties list
extern const char* const NomiLegamiReport[NumLegami];       // report "Tipo dominio:"
extern const char* const FileFormuleLegami[NumLegami - 1];  // formula pictures of laws 0..7

// Stress divided by fd for a compressive strain eps >= 0 (laws 0..7 read eps, eps0, fd;
// law 8 reads eps, eps0 as yield strain, epsu and the hardening ratio k). Never NaN or
// infinite: degenerate parameters give the values listed at the top of Legami.cpp.
float AlfaLegame(int legame, float eps, float eps0, float epsu, float fd, float k);

// Compressive stress of polygon p at strain eps >= 0, daN/cm²:
// AlfaLegame(...) * Fd / fcCls (fcCls = ParCls.FC_cls, applied to every polygon).
float SigmaPoligono(const Poligono& p, float eps, float fcCls);

// Steel law: eps/|epsY| below yield, then the hardening branch to k at |epsU| (not cut).
inline float AlfaAcciaio(float eps, float epsY, float epsU, float k);

// Bar stress at a signed strain (compression positive), daN/cm², with AccArm.
inline float SigmaBarra(const Acciaio& accArm, float eps);

// Bolt stress: 0 in compression, -AlfaAcciaio(|eps|)*Fyd in tension, with AccBull.
inline float SigmaBullone(const Acciaio& accBull, float eps);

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
    float Scala = 0;            // Fd / FcCls (0 when FcCls <= 0), set with FcCls
};

ParametriLegame PreparaLegame(int legame, float eps0, float epsu, float fd, float k);
ParametriLegame PreparaLegame(const Poligono& p, float fcCls);
inline float AlfaLegame(const ParametriLegame& par, float eps);
inline float SigmaPoligono(const ParametriLegame& par, float eps);

// The laws evaluated in the strip loops, inline so that a loop pays only for the arithmetic.
namespace legami_dettaglio {
inline float Finito(float a) { return std::isfinite(a) ? a : 0.0f; }
}  // namespace legami_dettaglio

inline float AlfaAcciaio(float eps, float epsY, float epsU, float k) {
    float ey = std::fabs(epsY);
    float eu = std::fabs(epsU);
    if (eps < ey) return ey > 0 ? eps / ey : 0.0f;
    float du = eu - ey;
    if (!(du > 0)) return 1.0f;
    return legami_dettaglio::Finito(1.0f + (eps - ey) * (k - 1.0f) / du);
}

// Laws 1..7 at a strain > 0 (their powers and quotients stay out of line).
float AlfaLegameCurvo(const ParametriLegame& par, float eps);

inline float AlfaLegame(const ParametriLegame& par, float eps) {
    if (par.Nullo) return 0.0f;
    if (par.Legame == LegameAcciaio) return AlfaAcciaio(eps, par.A, par.B, par.C);
    if (!(eps > 0)) return 0.0f;
    const float eps0 = par.Eps0;
    if (par.Legame == 0) {
        if (eps < eps0) {
            float x = eps / eps0;
            return 2.0f * x - x * x;
        }
        return 1.0f;
    }
    return AlfaLegameCurvo(par, eps);
}

// A confidence factor <= 0 (only a damaged file holds one) leaves the polygon without
// stress rather than dividing by it.
inline float SigmaPoligono(const ParametriLegame& par, float eps) {
    return legami_dettaglio::Finito(AlfaLegame(par, eps) * par.Scala);
}

inline float SigmaBarra(const Acciaio& accArm, float eps) {
    if (eps == 0) return 0.0f;
    float a = AlfaAcciaio(std::fabs(eps), accArm.EpsYd, accArm.Epsud, accArm.Incr);
    return legami_dettaglio::Finito(eps > 0 ? a * accArm.Fyd : -a * accArm.Fyd);
}

inline float SigmaBullone(const Acciaio& accBull, float eps) {
    if (!(eps < 0)) return 0.0f;  // compression (or no strain): a bolt carries nothing
    return legami_dettaglio::Finito(-AlfaAcciaio(-eps, accBull.EpsYd, accBull.Epsud, accBull.Incr) *
                                    accBull.Fyd);
}

}  // namespace tef
