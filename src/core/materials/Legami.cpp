// The stress-strain laws. They run in the innermost loop of the strip integration, so
// they allocate nothing, build no strings and call pow() only where a law has a
// non-integer exponent. Every formula is in single precision with its constants as
// the laws are usually written.
//
// Degenerate parameters (a damaged project file can carry them; the windows refuse them)
// give a finite alpha, never NaN or infinity:
//  - a law id outside 0..8: alpha 0 (no material);
//  - laws 0..7 at a strain <= 0: alpha 0 (the concrete laws carry no tension, and the
//    powers of laws 4..7 have no value for a negative base);
//  - eps0 <= 0: law 0 gives its plateau 1 (its own formula does), laws 1..7 give 0, the
//    limit of their descending branch for x -> infinity;
//  - fd <= 0 in laws 3..7 (no strength): alpha 0;
//  - steel law with eps_u <= eps_y: the plateau 1 beyond yield; eps_y = 0: rigid-plastic;
//  - anything else that still overflows or divides by zero (a pole of laws 3, 4, 6, 7
//    for a typed eps0 whose secant modulus exceeds the tangent one): alpha 0.
#include "materials/Legami.h"

#include <cmath>

namespace tef {

const char* const NomiLegami[NumLegami] = {
    "DM 2018 - EC 2",           "Desayi, Krishnan, Todeschini (1964)",
    "Sinha et al. (1964)",      "Sargin (1971)",
    "Popovics (1973)",          "Domingo e Carriera (1985)",
    "Thorenfeldt et al (1987)", "Mander et al. (1988)",
    "Acciaio elasto-plastico",
};

const char* const NomiLegamiReport[NumLegami] = {
    "D.M.2018-EC2",    "Desayi et al. 1964",      "Sinha et al. 1964",       "Sargin 1971",
    "Popovics 1973",   "Domingo e Carriera 1985", "Thorenfeldt et al. 1987", "Mander 1988",
    "Elasto-plastico",
};

const char* const FileFormuleLegami[NumLegami - 1] = {
    "1-DM2018.bmp",   "2-Desayi.bmp",  "3-Shina.bmp",       "4-Sargin.bmp",
    "5-Popovics.bmp", "6-Domingo.bmp", "7-Thorenfeldt.bmp", "8-Mander.bmp",
};

ParametriLegame PreparaLegame(int legame, float eps0, float epsu, float fd, float k) {
    ParametriLegame par;
    par.Legame = legame;
    par.Eps0 = eps0;
    par.Fd = fd;
    par.Scala = fd;                                        // FcCls 1
    if (legame < 0 || legame > LegameAcciaio) return par;  // Nullo
    par.Nullo = false;
    if (legame == LegameAcciaio) {
        par.A = eps0;
        par.B = epsu;
        par.C = k;
        return par;
    }
    if (legame == 0) return par;
    if (!(eps0 > 0)) {
        par.Nullo = true;
        return par;
    }
    if (legame <= 2) return par;
    if (!(fd > 0)) {
        par.Nullo = true;
        return par;
    }
    float f = fd / 10.0f;  // MPa
    switch (legame) {
    case 3: {  // Sargin
        float d = 0.8f - 0.0007f * f;
        float ec = 2.0f * f / eps0;
        par.A = ec * eps0 / f;
        par.B = d;
        break;
    }
    case 4: {  // Popovics
        float fcm = 1.5f * 1.1764705882352942f * f + 8.0f;
        float ec = 22000.0f * std::pow(fcm / 10.0f, 0.3f);
        float esec = f / eps0;
        par.A = ec / (ec - esec);
        break;
    }
    case 5: {  // Domingo e Carriera
        float t = 0.0030864197530864196f * fd;
        par.A = t * t * t + 1.55f;
        break;
    }
    case 6: {  // Thorenfeldt: exponent n up to eps0, n * c beyond
        float n = fd * 0.0058823529411764705f + 0.8f;
        par.A = n;
        par.B = n * (0.67f + 0.0015625f * fd);
        break;
    }
    case 7: {  // Mander: the parabola up to eps0, then exponent r
        float ec = 5000.0f * std::sqrt(f);
        float esec = f / eps0;
        par.A = ec / (ec - esec);
        break;
    }
    }
    return par;
}

ParametriLegame PreparaLegame(const Poligono& p, float fcCls) {
    ParametriLegame par = PreparaLegame(p.Legame, p.Epsc0, p.Epscu, p.Fd, p.Incrudimento);
    par.FcCls = fcCls;
    // A confidence factor <= 0 (only a damaged file holds one) leaves the polygon without
    // stress rather than dividing by it.
    par.Scala = fcCls > 0 ? par.Fd / fcCls : 0.0f;
    return par;
}

float AlfaLegameCurvo(const ParametriLegame& par, float eps) {
    const float eps0 = par.Eps0;
    const float x = eps / eps0;
    float a;
    switch (par.Legame) {
    case 1: a = 2.0f * x / (1.0f + x * x); break;
    case 2: a = 3.0f * x / (2.0f + x * x * x); break;
    case 3: {
        float x2 = x * x;
        a = (par.A * x + (par.B - 1.0f) * x2) / (1.0f + (par.A - 2.0f) * x + par.B * x2);
        break;
    }
    case 4:
    case 5:  // n (beta) * x / (x^n + n - 1)
        a = par.A * x / (std::pow(x, par.A) + par.A - 1.0f);
        break;
    case 6: {
        float esp = eps <= eps0 ? par.A : par.B;
        a = par.A * x / (par.A - 1.0f + std::pow(x, esp));
        break;
    }
    case 7:
        if (eps <= eps0) return 2.0f * x - x * x;
        a = par.A * x / (std::pow(x, par.A) + par.A - 1.0f);
        break;
    default: a = 0.0f; break;
    }
    return legami_dettaglio::Finito(a);
}

float AlfaLegame(int legame, float eps, float eps0, float epsu, float fd, float k) {
    return AlfaLegame(PreparaLegame(legame, eps0, epsu, fd, k), eps);
}

float SigmaPoligono(const Poligono& p, float eps, float fcCls) {
    return SigmaPoligono(PreparaLegame(p, fcCls), eps);
}

}  // namespace tef
