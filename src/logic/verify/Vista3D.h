// The turning view of the three-dimensional pictures (moment–curvature surface, rupture
// domain): two view angles and a zoom divisor changed by the middle mouse button and the
// wheel, the turn of a model point, and the quadrilaterals of a surface in the order and
// colours of the painter's algorithm.
#pragma once

#include <array>
#include <vector>

#include <cstdint>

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

// The picture in which a view is fitted: its size in pixels and the margin left free on
// every side (room for the labels at the ends of the axes).
struct Cornice3D {
    double Larghezza = 0, Altezza = 0, Margine = 0;
};

// A fitted view: the zoom divisor and where the model origin goes in the picture.
struct Inquadratura {
    double Z = 0;
    Pixel Origine;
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
    Pixel Proietta(const Punto3& p, double cx, double cy) const {
        return Proietta(p.X, p.Y, p.Z, cx, cy);
    }

    // Middle button pressed at (x, y): turning starts.
    void PremiCentrale(int x, int y);
    // A mouse move: while turning, α −0.01 per pixel to the right, β +0.001 per pixel upwards.
    // True when the view changed (repaint).
    bool Muovi(int x, int y);
    void RilasciaCentrale() { rotazione_ = false; }
    bool InRotazione() const { return rotazione_; }
    // Wheel towards the user: Z + 500; away from the user: Z − 500 while Z is above 500.
    void Rotella(bool versoUtente);
    // True once the wheel has changed the zoom: from then on the window keeps the user's Z
    // instead of fitting its picture.
    bool Zoomata() const { return zoomata_; }

    // The smallest Z that brings the picture of every point inside the frame less its margin,
    // the model origin staying at `origine` of the picture; the current Z when no point
    // leaves the origin or the origin itself lies outside the free part of the frame.
    double ZoomAdatto(const std::vector<Punto3>& punti, Pixel origine, const Cornice3D& c) const;
    // Z and origin that centre the picture of the points in the frame, the larger of its
    // two extents filling the frame less its margin; the current Z and the frame's centre
    // when the points are all one point.
    Inquadratura Centra(const std::vector<Punto3>& punti, const Cornice3D& c) const;

private:
    bool zoomata_ = false;
    bool rotazione_ = false;
    int ultimoX_ = 0, ultimoY_ = 0;
};

// A fingerprint of what the 3D pictures are drawn from (polygons with their materials, bars
// and bolts): a new section gets a fitted picture, whatever zoom the wheel left.
std::uint64_t FirmaSezione(const Sezione& s);

// A quadrilateral of a surface, its corners in model space (u, v, w).
using Quadrilatero = std::array<Punto3, 4>;

// Indices of the quadrilaterals by decreasing depth (turned y of the average of the corners),
// equal depths in their given order: the order in which they are filled.
std::vector<int> OrdinePittore(const std::vector<Quadrilatero>& q, const Vista3D& v);

// Fill of the i-th quadrilateral drawn of n: red ⌊i / 2⌋ (at most 255), green 0, blue 238;
// of more than 504 (21 bands of 24) the same shades spread over all of them, red
// ⌊⌊i·504 / n⌋ / 2⌋.
struct ColoreRgb {
    int R = 0, G = 0, B = 0;
};
ColoreRgb ColoreQuadrilatero(int i, int n = 0);
constexpr int QuadrilateriSfumatura = 504;

// The moment–curvature surface: for level band l = 0 … 10 and direction k = 0 … 23 the
// points (l, k), (l, k + 1), (l + 1, k + 1), (l + 1, k), each (κ × 10¹⁰, Mx, My); direction
// 23 joins direction 0. Empty when the levels were not computed.
std::vector<Quadrilatero> SuperficieMomentoCurvatura(const MomentoCurvatura& mc);
constexpr double ScalaCurvatura3D = 1e10;

// The rupture surface: for band s = 0 … slices − 3 (0 … 20 of 23 slices) and direction
// k = 0 … n − 1 of the slices' n directions, the points of slices s and s + 1 in directions
// k and k + 1 (the last joins the first), each (Mx, My, N of its slice × scalaN); the top
// slice is not joined. Bands touching a slice without a domain are left out.
std::vector<Quadrilatero> SuperficieGlobo(const MarginGlobe& g, double scalaN = 1);

// The vertical exaggeration of N in the picture of the rupture surface: forces (daN) and
// moments (daNcm) on one scale would flatten a column's domain into a thin disc, so N is
// drawn times max|M| / (NmaxCompr − NmaxTraz), its range then as tall as the largest moment
// is long. 1 without a domain or when the range or the moments are nil.
double ScalaNGlobo(const MarginGlobe& g);

// Every corner of the quadrilaterals, followed by the extra points: what a fitted view must
// hold.
std::vector<Punto3> PuntiDaInquadrare(const std::vector<Quadrilatero>& q,
                                      const std::vector<Punto3>& altri = {});

}  // namespace tef
