#include "verify/CollocaEtichette.h"

#include <algorithm>
#include <cmath>

namespace tef {

double Riquadro::AreaComune(const Riquadro& o) const {
    const double l = std::min(Destra(), o.Destra()) - std::max(X, o.X);
    const double a = std::min(Basso(), o.Basso()) - std::max(Y, o.Y);
    return l > 0 && a > 0 ? l * a : 0;
}

namespace {

// Liang–Barsky: the part of the segment inside the box is not empty.
bool Taglia(double p, double q, double& t0, double& t1) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
    } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
    }
    return true;
}

}  // namespace

bool Interseca(const Riquadro& r, const Segmento& s) {
    const double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1;
    double t0 = 0, t1 = 1;
    return Taglia(-dx, s.X1 - r.X, t0, t1) && Taglia(dx, r.Destra() - s.X1, t0, t1) &&
           Taglia(-dy, s.Y1 - r.Y, t0, t1) && Taglia(dy, r.Basso() - s.Y1, t0, t1) && t0 <= t1;
}

double CollocaEtichette::Copertura(const Riquadro& r) const {
    double c = 0;
    for (const Riquadro& o : occupati_) c += r.AreaComune(o);
    for (const Segmento& s : segmenti_)
        if (Interseca(r, s)) c += s.Peso * std::min(r.L, r.A);  // a crossing line: a strip
    // What lies outside the view counts as covered.
    Riquadro dentro = r;
    c += r.L * r.A - dentro.AreaComune(vista_);
    return c;
}

Riquadro CollocaEtichette::Colloca(double x, double y, double l, double a, double d0) {
    Riquadro scelto{x + d0, y + d0, l, a};
    double minimo = -1;
    // Around the point first, then a little farther out: a free place is preferred to a
    // near one that covers something.
    for (int giro = 0; giro < 3 && minimo != 0; ++giro) {
        const double d = d0 + giro * a;
        const Riquadro posti[] = {
            {x + d, y + d, l, a},         {x + d, y - d - a, l, a},     {x - d - l, y + d, l, a},
            {x - d - l, y - d - a, l, a}, {x - l / 2, y - d - a, l, a}, {x - l / 2, y + d, l, a},
            {x + d, y - a / 2, l, a},     {x - d - l, y - a / 2, l, a},
        };
        for (const Riquadro& r : posti) {
            const double c = Copertura(r);
            if (c <= 0) {
                scelto = r;
                minimo = 0;
                break;
            }
            // Farther places count a little more, so that a near one wins a tie.
            const double peso = c * (1 + 0.25 * giro);
            if (minimo < 0 || peso < minimo) {
                minimo = peso;
                scelto = r;
            }
        }
    }
    if (minimo > 0) {
        // Nowhere free: the least covered place, at least wholly inside the view.
        scelto.X = std::clamp(scelto.X, vista_.X, std::max(vista_.X, vista_.Destra() - scelto.L));
        scelto.Y = std::clamp(scelto.Y, vista_.Y, std::max(vista_.Y, vista_.Basso() - scelto.A));
    }
    occupati_.push_back(scelto);
    return scelto;
}

}  // namespace tef
