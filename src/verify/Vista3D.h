// The turning view of the three-dimensional pictures (moment–curvature surface, rupture
// domain): two view angles and a zoom divisor changed by the middle mouse button and the
// wheel, the turn of a model point, and the quadrilaterals of a surface in the order and
// colours of the painter's algorithm.
#pragma once

#include <array>
#include <vector>

#include "analysis/MarginGlobe.h"
#include "analysis/MomentoCurvatura.h"

namespace tef {

struct Punto3 {
    double X = 0, Y = 0, Z = 0;
};

// A point of the picture, in pixels.
struct Pixel {
    double X = 0, Y = 0;
};

class Vista3D {
public:
    static constexpr double AlfaIniziale = 0.707;
    static constexpr double BetaIniziale = 1.55;
    static constexpr double ZoomIniziale = 10000;
    static constexpr double PassoZoom = 500;

    double Alfa = AlfaIniziale;  // rad
    double Beta = BetaIniziale;  // rad
    double Z = ZoomIniziale;     // model units per pixel

    // x = u·cα + v·sα; y = −u·sα + v·cα (the depth); z = w·sβ + y·cβ.
    Punto3 Ruota(double u, double v, double w) const;
    // (cx + x / Z, cy − z / Z).
    Pixel Proietta(double u, double v, double w, double cx, double cy) const;
    Pixel Proietta(const Punto3& p, double cx, double cy) const { return Proietta(p.X, p.Y, p.Z, cx, cy); }

    // Middle button pressed at (x, y): turning starts.
    void PremiCentrale(int x, int y);
    // A mouse move: while turning, α −0.01 per pixel to the right, β +0.001 per pixel upwards.
    // True when the view changed (repaint).
    bool Muovi(int x, int y);
    void RilasciaCentrale() { rotazione_ = false; }
    bool InRotazione() const { return rotazione_; }
    // Wheel towards the user: Z + 500; away from the user: Z − 500 while Z is above 500.
    void Rotella(bool versoUtente);

private:
    bool rotazione_ = false;
    int ultimoX_ = 0, ultimoY_ = 0;
};

// A quadrilateral of a surface, its corners in model space (u, v, w).
using Quadrilatero = std::array<Punto3, 4>;

// Indices of the quadrilaterals by decreasing depth (turned y of the average of the corners),
// equal depths in their given order: the order in which they are filled.
std::vector<int> OrdinePittore(const std::vector<Quadrilatero>& q, const Vista3D& v);

// Fill of the i-th quadrilateral drawn: red ⌊i / 2⌋ (at most 255), green 0, blue 238.
struct ColoreRgb {
    int R = 0, G = 0, B = 0;
};
ColoreRgb ColoreQuadrilatero(int i);

// The moment–curvature surface: for level band l = 0 … 10 and direction k = 0 … 23 the
// points (l, k), (l, k + 1), (l + 1, k + 1), (l + 1, k), each (κ × 10¹⁰, Mx, My); direction
// 23 joins direction 0. Empty when the levels were not computed.
std::vector<Quadrilatero> SuperficieMomentoCurvatura(const MomentoCurvatura& mc);
constexpr double ScalaCurvatura3D = 1e10;

// The rupture surface: for band s = 0 … 20 and direction k = 0 … 23 the points of slices s
// and s + 1 in directions k and k + 1, each (Mx, My, N of its slice). Bands touching a slice
// without a domain are left out.
std::vector<Quadrilatero> SuperficieGlobo(const MarginGlobe& g);

}  // namespace tef
