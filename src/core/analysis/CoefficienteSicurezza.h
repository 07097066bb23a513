// The resisting point of a load on a domain of 24 moment points: where the ray from the
// origin through (Mx, My) leaves the closed polygon of the domain, and the safety
// coefficient Mr/M. Double precision.
#pragma once

#include "analysis/Dominio.h"

namespace tef {

struct IntersezioneRaggio {
    bool Trovata = false;
    int Lato = -1;          // side from point Lato to point (Lato + 1) % n
    double Mrx = 0, Mry = 0;
};

// The first side, in order k = 0 … n−1, that the ray meets with the resisting point on the
// load's side of both axes. A side of non-zero width in Mx is intersected through its
// slope and intercept; a side with equal Mx at both ends directly. With Mx = My = 0 the
// first side crossing the My axis is taken. When no side meets the ray within the exact
// bounds, the bounds are widened by a rounding margin before the search gives up.
IntersezioneRaggio IntersecaRaggio(const float* mx, const float* my, int n, double Mx, double My);

struct EsitoCoefficiente {
    bool Trovato = false;    // a side meets the ray: Mrx, Mry hold the resisting point
    bool Infinito = false;   // Mx = My = 0 on a domain that holds the origin
    bool OrigineEsterna = false;  // the domain does not hold the origin: no coefficient
    double Mrx = 0, Mry = 0;
    double Coefficiente = 0; // Mrx/Mx, or Mry/My when Mx = 0 (valid when Trovato and not Infinito)
    int Lato = -1;

    // A number to show and to compare: found and finite.
    bool HaValore() const { return Trovato && !Infinito; }
};

// Crossing-number test of (Mx, My) against the closed polygon of the domain's points; a
// point on a side counts as inside.
bool PuntoNelDominio(const Dominio& d, double Mx, double My);

// Safety coefficient of the load (Mx, My) on a rupture domain that exists. Mr/M along the
// ray from the origin means something only when the domain holds the origin: a domain that
// has moved off it (an unsymmetric section near its axial limits) may meet the ray twice or
// not at all, and a load without moments lies outside it. Then no coefficient is given
// (OrigineEsterna), never "infinito".
EsitoCoefficiente CoefficienteSicurezza(const Dominio& d, float Mx, float My);

}  // namespace tef
