#include "analysis/CoefficienteSicurezza.h"

#include <algorithm>
#include <cmath>

namespace tef {

namespace {

inline bool Tra(double v, double a, double b, double tol) {
    return std::min(a, b) - tol <= v && v <= std::max(a, b) + tol;
}

IntersezioneRaggio Cerca(const float* mx, const float* my, int n, double Mx, double My,
                         double tol) {
    IntersezioneRaggio r;
    for (int k = 0; k < n; ++k) {
        const int k1 = k + 1 < n ? k + 1 : 0;
        const double x0 = mx[k], y0 = my[k], x1 = mx[k1], y1 = my[k1];
        double rx, ry;
        if (x1 != x0) {
            const double m = (y1 - y0) / (x1 - x0);
            const double q = y0 - m * x0;
            if (Mx == 0) {
                rx = 0;
                ry = q;
            } else {
                rx = q / (My / Mx - m);
                ry = (My / Mx) * rx;
            }
        } else if (Mx != 0) {  // a side of constant Mx meets the ray at that Mx
            rx = x0;
            ry = (My / Mx) * rx;
        } else {
            // Both on the My axis: the ray runs along the side; it leaves at the far end.
            if (x0 != 0) continue;
            rx = 0;
            ry = My >= 0 ? std::max(y0, y1) : std::min(y0, y1);
        }
        if (!std::isfinite(rx) || !std::isfinite(ry)) continue;
        if (Tra(rx, x0, x1, tol) && Tra(ry, y0, y1, tol) && rx * Mx >= -tol * std::fabs(Mx) &&
            ry * My >= -tol * std::fabs(My)) {
            r.Trovata = true;
            r.Lato = k;
            r.Mrx = rx;
            r.Mry = ry;
            return r;
        }
    }
    return r;
}

}  // namespace

IntersezioneRaggio IntersecaRaggio(const float* mx, const float* my, int n, double Mx, double My) {
    IntersezioneRaggio r = Cerca(mx, my, n, Mx, My, 0.0);
    if (r.Trovata) return r;
    // A ray through a vertex can fall just outside both sides that meet there by rounding.
    double scala = 0;
    for (int k = 0; k < n; ++k)
        scala = std::max(scala, std::max(std::fabs(double(mx[k])), std::fabs(double(my[k]))));
    return Cerca(mx, my, n, Mx, My, 1e-9 * scala);
}

bool PuntoNelDominio(const Dominio& d, double x, double y) {
    bool dentro = false;
    const int n = NumDirezioni;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const double xi = d.Punti[i].Mx, yi = d.Punti[i].My;
        const double xj = d.Punti[j].Mx, yj = d.Punti[j].My;
        const double cross = (xj - xi) * (y - yi) - (yj - yi) * (x - xi);
        if (cross == 0 && std::min(xi, xj) <= x && x <= std::max(xi, xj) &&
            std::min(yi, yj) <= y && y <= std::max(yi, yj))
            return true;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dentro = !dentro;
    }
    return dentro;
}

EsitoCoefficiente CoefficienteSicurezza(const Dominio& d, float Mx, float My) {
    EsitoCoefficiente e;
    e.Infinito = Mx == 0 && My == 0;
    if (!d.Esiste()) return e;
    if (!PuntoNelDominio(d, 0, 0)) {
        e.Infinito = false;
        e.OrigineEsterna = true;
        return e;
    }
    float mx[NumDirezioni], my[NumDirezioni];
    for (int k = 0; k < NumDirezioni; ++k) {
        mx[k] = d.Punti[k].Mx;
        my[k] = d.Punti[k].My;
    }
    IntersezioneRaggio r = IntersecaRaggio(mx, my, NumDirezioni, Mx, My);
    if (!r.Trovata) return e;
    e.Trovato = true;
    e.Lato = r.Lato;
    e.Mrx = r.Mrx;
    e.Mry = r.Mry;
    if (Mx != 0)
        e.Coefficiente = r.Mrx / Mx;
    else if (My != 0)
        e.Coefficiente = r.Mry / My;
    return e;
}

}  // namespace tef
