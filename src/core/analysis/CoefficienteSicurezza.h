// The resisting point of a load on a domain of moment points (24 or more): where the ray from the
// origin through (Mx, My) leaves the closed polygon of the domain, and the safety
// coefficient Mr/M. Double precision.
#pragma once

#include "analysis/Dominio.h"

namespace tef {

struct IntersezioneRaggio {
    bool Trovata = false;
    int Lato = -1;  // side from point Lato to point (Lato + 1) % n
    double Mrx = 0, Mry = 0;
};

// The first side, in order k = 0 … n−1, that the ray meets with the resisting point on the
// load's side of both axes. A side of non-zero width in Mx is intersected through its
// slope and intercept; a side with equal Mx at both ends directly. With Mx = My = 0 the
// first side crossing the My axis is taken. When no side meets the ray within the exact
// bounds, the bounds are widened by a rounding margin before the search gives up.
IntersezioneRaggio IntersecaRaggio(const float* mx, const float* my, int n, double Mx, double My);

struct EsitoCoefficiente {
    bool Trovato = false;         // a side meets the ray: Mrx, Mry hold the resisting point
    bool Infinito = false;        // Mx = My = 0 on a domain that holds the origin
    bool OrigineEsterna = false;  // the domain does not hold the origin (see below)
    double Mrx = 0, Mry = 0;
    double Coefficiente = 0;  // Mrx/Mx, or Mry/My when Mx = 0 (valid when Trovato and not Infinito)
    int Lato = -1;
    // The verdict: the load lies inside the domain (or on its boundary).
    bool Verificata = false;
    // A domain that does not hold the origin meets the load ray twice (or once, touching
    // it, or not at all): RapportoMin = Mr,min/M and RapportoMax = Mr,max/M at the near
    // and the far crossing, on sides LatoMin and LatoMax. The coefficient is then the
    // limiting ratio: Mr,max/M when the load would leave the domain by growing first,
    // M/Mr,min when by shrinking first — below 1 exactly when the load lies outside —
    // and Mrx, Mry are the crossing it refers to.
    int Intersezioni = 0;
    double RapportoMin = 0, RapportoMax = 0;
    int LatoMin = -1, LatoMax = -1;
    bool LimiteMin = false;  // the coefficient refers to the near crossing

    // A number to show and to compare: found and finite.
    bool HaValore() const { return Trovato && !Infinito; }
};

// Of the two ratios along the ray, the one that limits the load: r_max, or 1/r_min when the
// load is nearer (in ratio) to the near crossing. Below 1 exactly when the load lies outside
// [r_min, r_max].
double RapportoLimite(double rMin, double rMax, bool& limiteMin);

// Crossing-number test of (Mx, My) against the closed polygon of the domain's points; a
// point on a side counts as inside.
bool PuntoNelDominio(const Dominio& d, double Mx, double My);

// Safety coefficient of the load (Mx, My) on a rupture domain that exists, with its verdict.
// When the domain holds the origin, Mr/M along the ray from the origin. A domain that has
// moved off it (an unsymmetric section near its axial limits) meets the ray twice or not at
// all, and a load without moments lies outside it: then both ratios and the limiting one
// (OrigineEsterna), never "infinito"; a ray that misses the domain gives the verdict alone.
EsitoCoefficiente CoefficienteSicurezza(const Dominio& d, float Mx, float My);

// The capacity exactly along the load ray: the neutral-axis angle whose resisting moment
// lies on the ray through (Mx, My), found by a bracketed search between the two domain
// directions that straddle the ray (each angle solved as the domain solves its directions),
// in double precision. Mr = |M| there and the coefficient Mr/|M|. On a domain that does not
// hold the origin both crossings are refined and the coefficient is the limiting ratio.
struct EsitoEsatto {
    bool Trovato = false;   // the ray meets the domain: Mrx, Mry hold the resisting point
    bool Converge = false;  // every search met 1e-6 rad within MaxPassiEsatto steps
    bool Infinito = false;  // Mx = My = 0 on a domain that holds the origin
    bool OrigineEsterna = false;
    bool Verificata = false;
    double Mrx = 0, Mry = 0;
    double Coefficiente = 0;
    double RapportoMin = 0, RapportoMax = 0;  // origin outside: Mr,min/M and Mr,max/M
    int Passi = 0;                            // neutral-axis searches run

    bool HaValore() const { return Trovato && !Infinito; }
};

constexpr int MaxPassiEsatto = 40;
constexpr double TolleranzaAngoloEsatto = 1e-6;  // rad

// d: the domain of kind tipo at the load's N of the same section and pole (any number of
// directions); the search starts from its points.
EsitoEsatto CoefficienteEsatto(const Sezione& s, const Polo& polo, const Dominio& d, float Mx,
                               float My, TipoConfigurazione tipo = Rottura);

}  // namespace tef
