// Geometric properties of the homogenised section, load pole, convex hull and central kern.
#pragma once

#include <vector>

#include "model/Sezione.h"

namespace tef {

// Six area integrals about a point (a, b), weighted by Omog (polygons), n*Area (bars) and
// n_b*Area (bolts).
struct MomentiArea {
    float A = 0, Sx = 0, Sy = 0, Ix = 0, Iy = 0, Ixy = 0;
};

struct ProprietaGeometriche {
    float Area = 0;        // homogenised area with bars and bolts
    float Sx = 0, Sy = 0;  // first moments about the centroid (zero by construction)
    // Load pole: centroid of the homogenised polygons alone; double, so that a section
    // drawn far from the origin keeps its pole to a fraction of a millimetre.
    double Xs = 0, Ys = 0;
    float Xg = 0, Yg = 0;  // centroid
    float Jgx = 0, Jgy = 0, Jgxy = 0;
    float Alfa = 0;  // radians, direction of the principal axis of Jga
    float Jga = 0, Jgb = 0;
};

// Principal axes of the moments Ix, Iy, Ixy: the angle (±0.7854 when Ix = Iy, a quarter
// turn added when Ix < Iy) and the principal moments Ja >= Jb.
struct AssiPrincipali {
    float Alfa = 0, Ja = 0, Jb = 0;
};
AssiPrincipali CalcolaAssiPrincipali(float ix, float iy, float ixy);

// A closed outline in the vertex layout of a polygon, without a vertex limit.
struct Contorno {
    std::vector<float> X, Y;
    int NumVertici() const { return static_cast<int>(X.size()); }
};

// Direction from (x1, y1) to (x2, y2), clockwise from +y, in [0, 2π).
float Azimut(float x1, float y1, float x2, float y2);

// Adds the boundary-form integrals of one closed outline (x[i], y[i]), i < n, with weight
// omega, about (a, b). Clockwise outlines give positive area.
void AccumulaMomentiContorno(MomentiArea& m, const float* x, const float* y, int n, float omega,
                             double a, double b);

// Adds the bars (n = AccArm.Omog) and bolts (n_b = AccBull.Omog) that are not frozen and
// have a non-zero area; bolts weighted by their Attivo flag when bulloniDaAttivo.
void AccumulaMomentiAcciai(MomentiArea& m, const Sezione& s, double a, double b,
                           bool bulloniDaAttivo);

// MomentiRispettoA over the given polygons plus the section's bars and bolts (bolts by Attivo).
MomentiArea MomentiRispettoA(const std::vector<Poligono>& poligoni, const Sezione& s, double a,
                             double b);

// p with vertex 0 in place and vertices 1..n-1 in reverse order; each vertex keeps its
// SelVert and LinkVert, every other field is copied unchanged.
Poligono InvertiPoligono(const Poligono& p);
// Reverses every polygon whose outline runs counter-clockwise (negative boundary area).
void OrientaPoligoni(Sezione& s);

// Orients the polygons clockwise and computes the properties and the load pole.
ProprietaGeometriche CalcolaProprietaGeometriche(Sezione& s);

// Convex hull of the solid polygons' vertices (Omog > 0), clockwise from the top-most vertex
// (the leftmost of equal tops). No limit on the number of vertices; a point repeated by
// several polygons is taken once. Empty when fewer than three distinct vertices exist or
// they all lie on one line.
Contorno InviluppoConvesso(const Sezione& s);

// Central kern: one vertex per hull edge, in hull order (moments about the origin, bolts by
// Attivo); the antipole of an edge whose line passes through the centroid is (0, 0).
// Empty when the hull is.
Contorno CalcolaNocciolo(const Sezione& s);

}  // namespace tef
