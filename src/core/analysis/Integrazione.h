// Strain-plane integration: the compression and tension resultants of a section turned so
// that the neutral axis is horizontal with the compressed side above it. Polygons are
// integrated in horizontal strips, bars and bolts are point areas. Single precision.
#pragma once

#include <utility>
#include <vector>

#include "materials/Legami.h"
#include "model/Sezione.h"

namespace tef {

// Angle between two neutral-axis directions of a domain (15°), radians.
constexpr float PassoDirezione = 0.261799f;
constexpr int NumDirezioni = 24;

// The integrals of one outline below a level y, between two consecutive ordinates of its
// vertices (a slab): with u = y − H, the width is W0 + W1·u and the chord's first moment
// ∫x dx is M0 + M1·u + M2·u²; A, Sx, Sy hold the area and its first moments (∫x dA, ∫y dA)
// below H. Each slab keeps its own base so that a thin or near-horizontal edge keeps its
// accuracy; every value is relative to the section's local origin.
struct FettaContorno {
    double A = 0, Sx = 0, Sy = 0;
    double A1 = 0, A2 = 0;          // area:  u·(A1 + u·A2)
    double X1 = 0, X2 = 0, X3 = 0;  // ∫x dA: u·(X1 + u·(X2 + u·X3))
    double Y1 = 0, Y2 = 0, Y3 = 0;  // ∫y dA: u·(Y1 + u·(Y2 + u·Y3))
};

// One polygon of a turned section: its vertices in the section's shared arrays and the
// material data the integrations and the strain limits read.
struct PoligonoRuotato {
    int Indice = 0;  // position in the model's polygon list
    int Inizio = 0;  // first vertex in SezioneRuotata::X, Y
    int NumVertici = 0;
    int InizioFette = 0;       // first slab in SezioneRuotata::Quote, Fette
    int NumFette = 0;          // distinct vertex ordinates (the last slab is the top)
    float Segno = 1;           // -1 for a void (Omog < 0), +1 otherwise
    bool Traz = false;         // also reacts in tension
    float YMin = 0, YMax = 0;  // lowest and highest vertex ordinate in this frame
    float Epsc0 = 0, Epscu = 0;
    ParametriLegame Legge;  // the polygon's law with Fd / FC_cls
};

// A bar or bolt that is not frozen, in the turned frame.
struct PuntoAcciaio {
    int Indice = 0;  // position in the model's bar or bolt list
    float X = 0, Y = 0, Area = 0;
};

// Working copy of a section turned by an angle about a local origin (x0, y0):
// x' = (x − x0)·c + (y − y0)·s, y' = −(x − x0)·s + (y − y0)·c, so that a section drawn far
// from the model's origin keeps the precision of one near it.
// Holds the polygons that have vertices and the bars and bolts that are not frozen, in
// model order, plus the frame data of the neutral-axis search: the top fibre YMax, the
// polygon T that holds it (first polygon with the highest vertex; index into Poligoni)
// and the lowest active steel YMin (bars first, then bolts).
struct SezioneRuotata {
    float C = 1, S = 0;
    double X0 = 0, Y0 = 0;  // the local origin in the model frame
    std::vector<float> X, Y;
    std::vector<double> Quote;         // each polygon's distinct vertex ordinates, ascending
    std::vector<FettaContorno> Fette;  // the integrals of the slab starting at each of them
    std::vector<PoligonoRuotato> Poligoni;
    std::vector<PuntoAcciaio> Barre, Bulloni;
    Acciaio AccArm, AccBull;
    float FcCls = 1;
    float YMax = -1000000;
    int T = -1;
    float YMin = 1000000;

    bool HaPoligoni() const { return !Poligoni.empty(); }
    bool HaAcciaio() const { return !Barre.empty() || !Bulloni.empty(); }
};

SezioneRuotata RuotaSezione(const Sezione& s, float c, float sn, double x0 = 0, double y0 = 0);
// The working copy of neutral-axis direction k of a domain: θ = k·0.261799 rad, about the
// local origin (x0, y0) (the pole, for the domains).
SezioneRuotata SezioneDirezione(const Sezione& s, int k, double x0 = 0, double y0 = 0);

// Appends the slabs of one outline (any orientation) to quote and fette; returns their count.
int TabellaFette(const float* x, const float* y, int n, std::vector<double>& quote,
                 std::vector<FettaContorno>& fette);

// Plane of strain: ε(y) = epsc + (epss − epsc)·(ymax − y)/(ymax − ymin), compression positive.
struct Configurazione {
    float YMax = 0, YMin = 0;
    float YNeutro = 0;
    float Epsc = 0, Epss = 0;

    float Eps(float y) const { return Epsc + (Epss - Epsc) * (YMax - y) / (YMax - YMin); }
    // Strain change per unit of depth below YMax: ε(y) = Epsc + Gradiente()·(YMax − y).
    float Gradiente() const { return (Epss - Epsc) / (YMax - YMin); }
};

// A resultant force and its point (0, 0 when the force is exactly 0).
struct Risultante {
    float N = 0, X = 0, Y = 0;
};

// Running sums of a resultant's forces: ΣF, ΣF·x, ΣF·y.
struct SommeForze {
    float N = 0, Sx = 0, Sy = 0;
    void Aggiungi(float f, float x, float y) {
        N += f;
        Sy += f * y;
        Sx += f * x;
    }
    // Every steel point at the same stress.
    void AggiungiAcciai(const std::vector<PuntoAcciaio>& punti, float sigma) {
        for (const PuntoAcciaio& b : punti) Aggiungi(sigma * b.Area, b.X, b.Y);
    }
    // The resultant at the centre of the forces (at the origin when they cancel).
    Risultante Chiudi() const {
        Risultante r;
        r.N = N;
        if (N != 0) {
            r.X = Sx / N;
            r.Y = Sy / N;
        }
        return r;
    }
};

// Width of a polygon at level y and the abscissa of the chord's centroid.
struct Corda {
    float Larghezza = 0, X = 0;
};

// The chord of one outline at level y: crossings of the edges with min(yi, yj) <= y <
// max(yi, yj), sorted and paired. Any vertex count; no allocation up to MaxVertici.
Corda CordaStriscia(const float* x, const float* y, int n, float livello);
Corda CordaStriscia(const Poligono& p, float livello);

// Work buffers of the strip integrations, sized once so that no integration allocates.
class LavoroStrisce {
public:
    static constexpr int MaxStrisce = 64;

    LavoroStrisce() { Prepara(); }

    // The part of one outline inside each strip [lim[a], lim[a+1]] of the ascending bounds
    // lim[0..m] (m <= MaxStrisce): its area and the centroid of that area, exact for any
    // outline (a vertex or a thin plate inside a strip counts with its real area).
    // Returns the range [a0, a1) of the strips that can hold the outline; Aree(), Ascisse()
    // and Ordinate() hold their values (area 0 where a strip holds nothing).
    std::pair<int, int> Fasce(const float* x, const float* y, int n, float yMin, float yMax,
                              const float* lim, int m);

    double* Limiti() { return limiti_.data(); }
    const float* Aree() const { return aree_.data(); }
    const float* Ascisse() const { return ascisse_.data(); }
    const float* Ordinate() const { return ordinate_.data(); }

private:
    void Prepara();

    std::vector<double> limiti_;
    std::vector<float> aree_, ascisse_, ordinate_;
    std::vector<double> quote_;
    std::vector<FettaContorno> fette_;
};

// Compression resultant (Nc, xc, yc): polygons in 50 strips from the neutral axis up
// (never thinner than 0.1 cm), each strip's part of a polygon at the stress of the strain at
// its centroid; bars at or above the neutral axis.
Risultante IntegraCompressione(const SezioneRuotata& sr, const Configurazione& c,
                               LavoroStrisce& lavoro);
// Tension resultant (Nt, xt, yt): polygons that react in tension in 50 strips below the
// neutral axis, bars and bolts at or below it.
Risultante IntegraTrazione(const SezioneRuotata& sr, const Configurazione& c,
                           LavoroStrisce& lavoro);

}  // namespace tef
