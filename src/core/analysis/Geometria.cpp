#include "analysis/Geometria.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace tef {

namespace {

// The six integrals summed in double; the records handed out stay in float.
struct Somme {
    double A = 0, Sx = 0, Sy = 0, Ix = 0, Iy = 0, Ixy = 0;
};

MomentiArea InFloat(const Somme& t) {
    MomentiArea m;
    m.A = static_cast<float>(t.A);
    m.Sx = static_cast<float>(t.Sx);
    m.Sy = static_cast<float>(t.Sy);
    m.Ix = static_cast<float>(t.Ix);
    m.Iy = static_cast<float>(t.Iy);
    m.Ixy = static_cast<float>(t.Ixy);
    return m;
}

// Vertex count that can be read from the polygon's arrays.
int VerticiUtili(const Poligono& p) { return VerticiTenuti(p); }

// Boundary forms of the six integrals over one closed outline (clockwise: positive area).
void SommaContorno(Somme& t, const float* x, const float* y, int n, double omega, double a,
                   double b) {
    if (n <= 0 || omega == 0) return;
    for (int k = 0; k < n; ++k) {
        int k1 = k + 1 < n ? k + 1 : 0;
        double u = x[k] - a, v = y[k] - b;
        double dx = static_cast<double>(x[k1]) - x[k];
        double dy = static_cast<double>(y[k1]) - y[k];
        double fv = v * v + v * dy + dy * dy / 3;
        double fu = u * u + u * dx + dx * dx / 3;
        t.A += omega * dx * (v + dy / 2);
        t.Sx += omega * (dx / 2) * fv;
        t.Sy -= omega * (dy / 2) * fu;
        t.Ix += omega * (dx / 3) * (v * v * v + 1.5 * v * v * dy + v * dy * dy + dy * dy * dy / 4);
        t.Iy -= omega * (dy / 3) * (u * u * u + 1.5 * u * u * dx + u * dx * dx + dx * dx * dx / 4);
        t.Ixy += omega * dx * (u * fv / 2 + dx * (v * v / 2 + 2 * v * dy / 3 + dy * dy / 4) / 2);
    }
}

void SommaPunto(Somme& t, double w, double x, double y, double a, double b) {
    double u = x - a, v = y - b;
    t.A += w;
    t.Sx += w * v;
    t.Sy += w * u;
    t.Ix += w * v * v;
    t.Iy += w * u * u;
    t.Ixy += w * u * v;
}

void SommaAcciai(Somme& t, const Sezione& s, double a, double b, bool bulloniDaAttivo) {
    const double n = s.AccArm.Omog;
    for (const Armatura& r : s.Armature)
        if (!r.Congelata && r.Area != 0) SommaPunto(t, n * r.Area, r.X, r.Y, a, b);
    const double nb = s.AccBull.Omog;
    for (const Bullone& r : s.Bulloni) {
        if (r.Congelato || r.Area == 0) continue;
        double w = nb * r.Area;
        if (bulloniDaAttivo) w *= r.Attivo;
        SommaPunto(t, w, r.X, r.Y, a, b);
    }
}

void SommaPoligoni(Somme& t, const std::vector<Poligono>& poligoni, double a, double b) {
    for (const Poligono& p : poligoni) SommaContorno(t, p.X, p.Y, VerticiUtili(p), p.Omog, a, b);
}

// Twice the signed area in the y-up frame: positive for a clockwise outline.
double SegnoGiro(const Poligono& p) {
    Somme t;
    SommaContorno(t, p.X, p.Y, VerticiUtili(p), 1.0, 0.0, 0.0);
    return t.A;
}

struct Candidato {
    float X, Y;
    float Chiave;     // direction from the pivot
    double Distanza;  // squared distance from the pivot
};

// Order of the scan: by direction, and along one direction nearer points first, so that
// points on the pivot's own side line are walked in order instead of folding back.
bool Precede(const Candidato& a, const Candidato& b) {
    return a.Chiave < b.Chiave || (a.Chiave == b.Chiave && a.Distanza < b.Distanza);
}

}  // namespace

float Azimut(float x1, float y1, float x2, float y2) {
    const double pi = 4 * std::atan(1.0);
    double dx = static_cast<double>(x2) - x1;
    double dy = static_cast<double>(y2) - y1;
    double r;
    if (dy == 0) {
        r = dx > 0 ? pi / 2 : 3 * pi / 2;
    } else {
        double g = std::atan(std::fabs(dx) / std::fabs(dy));
        if (dy > 0)
            r = dx >= 0 ? g : 2 * pi - g;
        else
            r = dx > 0 ? pi - g : pi + g;
    }
    return static_cast<float>(r);
}

void AccumulaMomentiContorno(MomentiArea& m, const float* x, const float* y, int n, float omega,
                             double a, double b) {
    Somme t;
    SommaContorno(t, x, y, n, omega, a, b);
    m.A = static_cast<float>(m.A + t.A);
    m.Sx = static_cast<float>(m.Sx + t.Sx);
    m.Sy = static_cast<float>(m.Sy + t.Sy);
    m.Ix = static_cast<float>(m.Ix + t.Ix);
    m.Iy = static_cast<float>(m.Iy + t.Iy);
    m.Ixy = static_cast<float>(m.Ixy + t.Ixy);
}

void AccumulaMomentiAcciai(MomentiArea& m, const Sezione& s, double a, double b,
                           bool bulloniDaAttivo) {
    Somme t;
    SommaAcciai(t, s, a, b, bulloniDaAttivo);
    m.A = static_cast<float>(m.A + t.A);
    m.Sx = static_cast<float>(m.Sx + t.Sx);
    m.Sy = static_cast<float>(m.Sy + t.Sy);
    m.Ix = static_cast<float>(m.Ix + t.Ix);
    m.Iy = static_cast<float>(m.Iy + t.Iy);
    m.Ixy = static_cast<float>(m.Ixy + t.Ixy);
}

MomentiArea MomentiRispettoA(const std::vector<Poligono>& poligoni, const Sezione& s, double a,
                             double b) {
    Somme t;
    SommaPoligoni(t, poligoni, a, b);
    SommaAcciai(t, s, a, b, true);
    return InFloat(t);
}

Poligono InvertiPoligono(const Poligono& p) {
    Poligono q = p;
    int n = VerticiUtili(p);
    // Selection and rigid-link id belong to the vertex, so they travel with it.
    for (int i = 1; i <= n / 2; ++i) {
        std::swap(q.X[i], q.X[n - i]);
        std::swap(q.Y[i], q.Y[n - i]);
        std::swap(q.SelVert[i], q.SelVert[n - i]);
        std::swap(q.LinkVert[i], q.LinkVert[n - i]);
    }
    return q;
}

void OrientaPoligoni(Sezione& s) {
    for (Poligono& p : s.Poligoni)
        if (SegnoGiro(p) < 0) p = InvertiPoligono(p);
}

ProprietaGeometriche CalcolaProprietaGeometriche(Sezione& s) {
    OrientaPoligoni(s);
    ProprietaGeometriche g;

    // Load pole: centroid of the weighted polygons alone, summed about a vertex of the
    // section so that far coordinates lose nothing.
    double x0 = 0, y0 = 0;
    for (const Poligono& p : s.Poligoni)
        if (VerticiUtili(p) > 0) {
            x0 = p.X[0];
            y0 = p.Y[0];
            break;
        }
    Somme vicino;
    SommaPoligoni(vicino, s.Poligoni, x0, y0);
    if (vicino.A != 0) {
        g.Xs = x0 + vicino.Sy / vicino.A;
        g.Ys = y0 + vicino.Sx / vicino.A;
    }
    Somme p0;
    SommaPoligoni(p0, s.Poligoni, 0, 0);

    // Centroid: bars and bolts (bolts in full) join the polygons.
    Somme tot = p0;
    SommaAcciai(tot, s, 0, 0, false);
    if (tot.A != 0) {
        g.Xg = static_cast<float>(tot.Sy / tot.A);
        g.Yg = static_cast<float>(tot.Sx / tot.A);
    }
    if (p0.A == 0) {
        g.Xs = g.Xg;
        g.Ys = g.Yg;
    }

    Somme c;
    SommaPoligoni(c, s.Poligoni, g.Xg, g.Yg);
    SommaAcciai(c, s, g.Xg, g.Yg, false);
    g.Area = static_cast<float>(tot.A);
    g.Sx = static_cast<float>(c.Sx);
    g.Sy = static_cast<float>(c.Sy);
    g.Jgx = static_cast<float>(c.Ix);
    g.Jgy = static_cast<float>(c.Iy);
    g.Jgxy = static_cast<float>(c.Ixy);

    // Principal axes, decided on the stored single-precision moments.
    const AssiPrincipali ap = CalcolaAssiPrincipali(g.Jgx, g.Jgy, g.Jgxy);
    g.Alfa = ap.Alfa;
    g.Jga = ap.Ja;
    g.Jgb = ap.Jb;
    return g;
}

AssiPrincipali CalcolaAssiPrincipali(float ix, float iy, float ixy) {
    AssiPrincipali a;
    const double jx = ix, jy = iy, jxy = ixy;
    double alfa;
    if (ix - iy == 0)
        alfa = ixy > 0 ? -0.7854 : 0.7854;
    else
        alfa = 0.5 * std::atan(-2 * jxy / (jx - jy));
    if (ix < iy) alfa += 1.570796327;
    const double r = std::sqrt((jx - jy) * (jx - jy) + 4 * jxy * jxy) / 2;
    a.Alfa = static_cast<float>(alfa);
    a.Ja = static_cast<float>((jx + jy) / 2 + r);
    a.Jb = static_cast<float>((jx + jy) / 2 - r);
    return a;
}

Contorno InviluppoConvesso(const Sezione& s) {
    // Candidates: the solid polygons' vertices in polygon and vertex order; a point that
    // repeats an earlier one (a vertex shared by two polygons) is taken once.
    std::vector<Candidato> c;
    std::set<std::pair<float, float>> visti;
    for (const Poligono& p : s.Poligoni) {
        if (!(p.Omog > 0)) continue;
        for (int k = 0; k < VerticiUtili(p); ++k)
            if (visti.insert({p.X[k], p.Y[k]}).second) c.push_back({p.X[k], p.Y[k], 0, 0});
    }
    Contorno h;
    if (c.size() < 3) return h;

    // Pivot: the top-most candidate, the leftmost of equal tops, the first of equal points.
    std::size_t iPivot = 0;
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (c[i].Y > c[iPivot].Y || (c[i].Y == c[iPivot].Y && c[i].X < c[iPivot].X)) iPivot = i;
    }
    const float px = c[iPivot].X, py = c[iPivot].Y;
    for (std::size_t i = 0; i < c.size(); ++i) {
        c[i].Chiave = i == iPivot ? -1.0f : Azimut(px, py, c[i].X, c[i].Y);
        double dx = static_cast<double>(c[i].X) - px, dy = static_cast<double>(c[i].Y) - py;
        c[i].Distanza = dx * dx + dy * dy;
    }

    // Plain exchange sort.
    for (std::size_t i = 0; i < c.size(); ++i)
        for (std::size_t j = i; j < c.size(); ++j)
            if (Precede(c[j], c[i])) std::swap(c[i], c[j]);

    std::vector<Candidato> g(c.begin(), c.begin() + 3);
    for (std::size_t i = 3; i < c.size(); ++i) {
        g.push_back(c[i]);
        while (g.size() > 2) {
            const Candidato& p0 = g[g.size() - 3];
            const Candidato& p1 = g[g.size() - 2];
            const Candidato& p2 = g[g.size() - 1];
            double giro = (static_cast<double>(p1.X) - p0.X) * (static_cast<double>(p2.Y) - p0.Y) -
                          (static_cast<double>(p1.Y) - p0.Y) * (static_cast<double>(p2.X) - p0.X);
            if (giro > 0)
                g.erase(g.end() - 2);
            else
                break;
        }
    }

    // Points all on one line enclose nothing: no hull.
    Somme t;
    std::vector<float> x, y;
    for (const Candidato& q : g) {
        x.push_back(q.X);
        y.push_back(q.Y);
    }
    SommaContorno(t, x.data(), y.data(), static_cast<int>(x.size()), 1.0, 0.0, 0.0);
    if (t.A == 0) return h;
    h.X = std::move(x);
    h.Y = std::move(y);
    return h;
}

Contorno CalcolaNocciolo(const Sezione& s) {
    Contorno k;
    Contorno h = InviluppoConvesso(s);
    int n = h.NumVertici();
    if (n < 3) return k;
    Somme m;
    SommaPoligoni(m, s.Poligoni, 0, 0);
    SommaAcciai(m, s, 0, 0, true);
    k.X.resize(n);
    k.Y.resize(n);
    for (int e = 0; e < n; ++e) {
        int e1 = e + 1 < n ? e + 1 : 0;
        double a = static_cast<double>(h.Y[e]) - h.Y[e1];
        double b = static_cast<double>(h.X[e1]) - h.X[e];
        double c = static_cast<double>(h.X[e]) * h.Y[e1] - static_cast<double>(h.X[e1]) * h.Y[e];
        double d = m.A * c + m.Sx * b + m.Sy * a;
        if (d != 0) {
            k.X[e] = static_cast<float>((m.Sy * c + m.Ixy * b + m.Iy * a) / d);
            k.Y[e] = static_cast<float>((m.Sx * c + m.Ix * b + m.Ixy * a) / d);
        } else {
            k.X[e] = 0;
            k.Y[e] = 0;
        }
    }
    return k;
}

}  // namespace tef
