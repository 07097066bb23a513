#include "analysis/AperturaFessure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/LimitiSLE.h"
#include "materials/Catalogo.h"

namespace tef {

namespace {

int VerticiUtili(const Poligono& p) { return std::clamp(p.NumVertici, 0, MaxVertici); }

// Concrete outlines: solid concrete polygons and voids; steel polygons are not concrete.
bool Calcestruzzo(const Poligono& p) { return p.Legame != 8 && p.Omog > 0; }
bool Vuoto(const Poligono& p) { return p.Omog < 0; }

bool DentroPoligono(const Poligono& p, double x, double y) {
    const int n = VerticiUtili(p);
    bool dentro = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p.X[i], yi = p.Y[i], xj = p.X[j], yj = p.Y[j];
        if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) dentro = !dentro;
    }
    return dentro;
}

// Area of the part of an outline where u·P <= limite (clipped to the half-plane), in cm².
double AreaSotto(const Poligono& p, double ux, double uy, double limite) {
    const int n = VerticiUtili(p);
    std::vector<double> cx, cy;
    cx.reserve(2 * static_cast<std::size_t>(n));
    cy.reserve(cx.capacity());
    for (int k = 0; k < n; ++k) {
        const int j = k == 0 ? n - 1 : k - 1;
        const double f = limite - (ux * p.X[j] + uy * p.Y[j]);
        const double g = limite - (ux * p.X[k] + uy * p.Y[k]);
        if ((f < 0) != (g < 0)) {
            const double t = f / (f - g);
            cx.push_back(p.X[j] + t * (p.X[k] - p.X[j]));
            cy.push_back(p.Y[j] + t * (p.Y[k] - p.Y[j]));
        }
        if (g >= 0) {
            cx.push_back(p.X[k]);
            cy.push_back(p.Y[k]);
        }
    }
    double a2 = 0;
    for (std::size_t i = 0; i < cx.size(); ++i) {
        const std::size_t i1 = i + 1 < cx.size() ? i + 1 : 0;
        a2 += cx[i] * cy[i1] - cx[i1] * cy[i];
    }
    return std::fabs(a2) / 2;
}

double DistanzaSegmento(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Whether a point lies in solid concrete: inside a concrete polygon and in no void.
bool InCalcestruzzo(const Sezione& s, double x, double y) {
    bool dentro = false;
    for (const Poligono& p : s.Poligoni) {
        if (Vuoto(p) && DentroPoligono(p, x, y)) return false;
        if (Calcestruzzo(p) && DentroPoligono(p, x, y)) dentro = true;
    }
    return dentro;
}

// Distance from a point to the concrete outline: the nearest side of a concrete polygon or
// void, leaving out sides that two concrete polygons share (just past such a side there is
// still concrete).
double DistanzaContorno(const Sezione& s, double x, double y) {
    double minimo = std::numeric_limits<double>::infinity();
    for (const Poligono& p : s.Poligoni) {
        if (!Calcestruzzo(p) && !Vuoto(p)) continue;
        const int n = VerticiUtili(p);
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const double d = DistanzaSegmento(x, y, p.X[j], p.Y[j], p.X[i], p.Y[i]);
            if (!(d < minimo)) continue;
            // The point of the side nearest to (x, y), stepped a little beyond it.
            const double dx = p.X[i] - p.X[j], dy = p.Y[i] - p.Y[j];
            const double l2 = dx * dx + dy * dy;
            double t = l2 > 0 ? ((x - p.X[j]) * dx + (y - p.Y[j]) * dy) / l2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double qx = p.X[j] + t * dx, qy = p.Y[j] + t * dy;
            const double passo = 1e-3 * std::max(1.0, std::sqrt(l2));
            const double ox = d > 0 ? (qx - x) / d : 0, oy = d > 0 ? (qy - y) / d : 0;
            if (d > 0 && InCalcestruzzo(s, qx + passo * ox, qy + passo * oy)) continue;
            minimo = d;
        }
    }
    return minimo;
}

// The concrete that sets fct,eff and Ecm: the solid concrete polygon holding the point,
// else the first solid concrete polygon of a known class.
float FckDelPunto(const Sezione& s, double x, double y) {
    for (const Poligono& p : s.Poligoni)
        if (Calcestruzzo(p) && DentroPoligono(p, x, y)) {
            const float fck = FckCls(s.ParCls, p.Classe) * 10.0f;
            if (fck > 0) return fck;
        }
    for (const Poligono& p : s.Poligoni)
        if (Calcestruzzo(p) && VerticiUtili(p) > 0) {
            const float fck = FckCls(s.ParCls, p.Classe) * 10.0f;
            if (fck > 0) return fck;
        }
    return 0;
}

}  // namespace

AperturaFessure CalcolaAperturaFessure(const Sezione& s, const PianoTensioni& p, float kt) {
    AperturaFessure r;
    r.Kt = kt;
    if (!p.Risolto()) return r;

    // The most tensioned bar (the first of equal ones).
    const double n = s.AccArm.Omog;
    double sigmaMin = 0;
    for (int i = 0; i < s.NumArmature(); ++i) {
        const Armatura& a = s.Armature[static_cast<std::size_t>(i)];
        if (a.Congelata || a.Area <= 0) continue;
        const double t = p.Sigma(a.X, a.Y) * n;
        if (t < sigmaMin) {
            sigmaMin = t;
            r.Barra = i;
        }
    }
    if (r.Barra < 0) return r;
    const Armatura& barra = s.Armature[static_cast<std::size_t>(r.Barra)];

    // u: unit normal to the neutral axis, pointing to the compressed side. A uniform field
    // has no axis: its depths are taken along y, the axis at an infinite distance.
    const double gx = p.GradX, gy = p.GradY;
    const double g = std::hypot(gx, gy);
    double ux = 0, uy = 1;
    double sTop = -std::numeric_limits<double>::infinity();
    double sBot = std::numeric_limits<double>::infinity();
    double minX = sBot, maxX = sTop, minY = sBot, maxY = sTop;
    for (const Poligono& q : s.Poligoni) {
        if (!Calcestruzzo(q)) continue;
        for (int v = 0; v < VerticiUtili(q); ++v) {
            minX = std::min(minX, static_cast<double>(q.X[v]));
            maxX = std::max(maxX, static_cast<double>(q.X[v]));
            minY = std::min(minY, static_cast<double>(q.Y[v]));
            maxY = std::max(maxY, static_cast<double>(q.Y[v]));
        }
    }
    if (!(maxX >= minX)) return r;  // no concrete vertex
    const double estensione = std::hypot(maxX - minX, maxY - minY);
    const bool uniforme = !(g * estensione > 1e-6 * std::fabs(p.Sigma0));
    if (!uniforme) {
        ux = gx / g;
        uy = gy / g;
    }
    for (const Poligono& q : s.Poligoni) {
        if (!Calcestruzzo(q)) continue;
        for (int v = 0; v < VerticiUtili(q); ++v) {
            const double t = ux * q.X[v] + uy * q.Y[v];
            sTop = std::max(sTop, t);
            sBot = std::min(sBot, t);
        }
    }
    const double h = sTop - sBot;
    if (!(h > 0)) return r;
    // σ = Sigma0 + g·(s − s(pole)) along u: the axis where σ = 0.
    const double sPolo = ux * p.Xs + uy * p.Ys;
    const double x =
        uniforme ? -std::numeric_limits<double>::infinity() : sTop - (sPolo - p.Sigma0 / g);
    const double sBarra = ux * barra.X + uy * barra.Y;
    const double d = sTop - sBarra;
    const double hcEf = std::min({2.5 * (h - d), (h - x) / 3, h / 2});
    if (!(hcEf > 0)) return r;

    // Ac,eff: the concrete within hc,ef of the most tensioned fibre, voids cut out.
    double ac = 0;
    for (const Poligono& q : s.Poligoni) {
        if (Calcestruzzo(q))
            ac += AreaSotto(q, ux, uy, sBot + hcEf);
        else if (Vuoto(q))
            ac -= AreaSotto(q, ux, uy, sBot + hcEf);
    }
    if (!(ac > 0)) return r;

    // The bars in tension inside Ac,eff (the most tensioned one always among them), their
    // area and equivalent diameter, and the nearest of them to the most tensioned bar.
    double as = 0, somma2 = 0, somma1 = 0;
    double vicina = std::numeric_limits<double>::infinity();
    for (int i = 0; i < s.NumArmature(); ++i) {
        const Armatura& a = s.Armature[static_cast<std::size_t>(i)];
        if (a.Congelata || a.Area <= 0) continue;
        const bool dentro = ux * a.X + uy * a.Y <= sBot + hcEf && p.Sigma(a.X, a.Y) < 0;
        if (!dentro && i != r.Barra) continue;
        as += a.Area;
        somma2 += static_cast<double>(a.Diametro) * a.Diametro;
        somma1 += a.Diametro;
        if (i != r.Barra)
            vicina = std::min(vicina, std::hypot(static_cast<double>(a.X) - barra.X,
                                                 static_cast<double>(a.Y) - barra.Y));
    }
    const double phi = somma1 > 0 ? somma2 / somma1 : 0;  // mm
    const double rho = as / ac;

    const double fck = FckDelPunto(s, barra.X, barra.Y);
    const ValoriMediCls cls = CalcolaValoriMediCls(static_cast<float>(fck));
    const double es = s.AccArm.E;
    if (!(cls.Ecm > 0) || !(es > 0) || !(rho > 0)) return r;
    const double fct = cls.Fctm;
    const double alfaE = es / cls.Ecm;

    const double sigmaS = -sigmaMin;
    const double eps =
        std::max((sigmaS - kt * fct / rho * (1 + alfaE * rho)) / es, 0.6 * sigmaS / es);

    // k2 from the strains at the two extreme fibres: 0.5 while a part is compressed.
    const double sigTop = p.Sigma0 + g * (sTop - sPolo);
    const double sigBot = p.Sigma0 + g * (sBot - sPolo);
    double k2 = 0.5;
    if (uniforme)
        k2 = 1.0;
    else if (sigTop < 0 && sigBot < 0)
        k2 = (sigBot + sigTop) / (2 * sigBot);

    const double cover =
        std::max(0.0, DistanzaContorno(s, barra.X, barra.Y) - barra.Diametro / 20.0);
    const bool distanti = std::isfinite(vicina) && vicina > 5 * (cover + phi / 20.0);
    double sr;
    if (distanti)
        sr = 1.3 * (h - std::max(x, 0.0));
    else
        sr = 3.4 * cover + 0.8 * k2 * 0.425 * (phi / 10.0) / rho;

    r.Calcolata = true;
    r.SigmaS = static_cast<float>(sigmaS);
    r.SrMax = static_cast<float>(sr);
    r.EpsDiff = static_cast<float>(eps);
    r.Wk = static_cast<float>(sr * eps);
    r.RhoEff = static_cast<float>(rho);
    r.AcEff = static_cast<float>(ac);
    r.AsEff = static_cast<float>(as);
    r.HcEf = static_cast<float>(hcEf);
    r.C = static_cast<float>(cover);
    r.Phi = static_cast<float>(phi);
    r.H = static_cast<float>(h);
    r.D = static_cast<float>(d);
    r.X = std::isfinite(x) ? static_cast<float>(x) : -std::numeric_limits<float>::infinity();
    r.K2 = static_cast<float>(k2);
    r.FctEff = static_cast<float>(fct);
    r.AlfaE = static_cast<float>(alfaE);
    r.BarreDistanti = distanti;
    return r;
}

}  // namespace tef
