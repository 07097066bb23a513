#include "editor/LettureCursore.h"

#include <cmath>
#include <cstdio>

#include "editor/Selezione.h"
#include "model/Numeri.h"

namespace tef {

namespace {

struct Fmt {
    int d;
    float f;
    double operator()(float cm) const { return static_cast<double>(cm * f); }
};

template <typename... A>
std::string F(const char* formato, A... a) {
    char buf[512];
    std::snprintf(buf, sizeof buf, formato, a...);
    return SenzaMenoZero(buf);
}

}  // namespace

std::string TestoCoordinate(const Parametri& par, Punto2 m) {
    const UnitaMisura& u = par.Unita[GrLunghezze];
    const Fmt L{u.Decimali, u.Fattore};
    return F("Coordinate %.*f, %.*f %s", L.d, L(m.X), L.d, L(m.Y), u.Etichetta);
}

LetturaCursore CalcolaLettura(const Sezione& s, const Vista& v, const Parametri& par, int px,
                              int py) {
    LetturaCursore r;
    const UnitaMisura& u = par.Unita[GrLunghezze];
    const Fmt L{u.Decimali, u.Fattore};
    const int d = L.d;
    int p = -1, i = -1, j = -1;
    if (TrovaVertice(s, v, px, py, p, i)) {
        const Poligono& q = s.Poligoni[p];
        r.Colpito = true;
        r.Suggerimento = F("Poligono: %d\nVertice: %d\nx=%.*f\ny=%.*f", p + 1, i + 1, d, L(q.X[i]),
                           d, L(q.Y[i]));
        r.Etichette[0] = F("Poligono: %d - Vertice: %d", p + 1, i + 1);
        r.Etichette[1] = F("x=%.*f - y=%.*f", d, L(q.X[i]), d, L(q.Y[i]));
        return r;
    }
    if (TrovaLato(s, v, px, py, p, i, j)) {
        const Poligono& q = s.Poligoni[p];
        const float lung = std::hypot(q.X[j] - q.X[i], q.Y[j] - q.Y[i]);
        r.Colpito = true;
        r.Lato = true;
        r.Poligono = p;
        r.I = i;
        r.J = j;
        r.Suggerimento = F("Poligono: %d\nLato: %d\nx(%d)=%.*f\ny(%d)=%.*f\nx(%d)=%.*f\ny(%d)=%.*f",
                           p + 1, i + 1, i + 1, d, L(q.X[i]), i + 1, d, L(q.Y[i]), j + 1, d,
                           L(q.X[j]), j + 1, d, L(q.Y[j]));
        r.Etichette[0] = F("Poligono: %d - Lato: %d - Vertici: %d-%d", p + 1, i + 1, i + 1, j + 1);
        r.Etichette[1] = F("x(%d)=%.*f - y(%d)=%.*f", i + 1, d, L(q.X[i]), i + 1, d, L(q.Y[i]));
        r.Etichette[2] = F("x(%d)=%.*f - y(%d)=%.*f", j + 1, d, L(q.X[j]), j + 1, d, L(q.Y[j]));
        r.Etichette[3] = F("Lunghezza=%.*f %s", d, L(lung), u.Etichetta);
        return r;
    }
    const int a = TrovaArmatura(s, v, px, py);
    if (a >= 0) {
        const Armatura& b = s.Armature[a];
        r.Colpito = true;
        r.Suggerimento = F("Armatura: %d\nx=%.*f\ny=%.*f\nDiametro: %.0f mm", a + 1, d, L(b.X), d,
                           L(b.Y), static_cast<double>(b.Diametro));
        r.Etichette[0] = F("Armatura: %d", a + 1);
        r.Etichette[1] = F("x=%.*f - y=%.*f", d, L(b.X), d, L(b.Y));
        r.Etichette[2] = F("Diametro: %.0f mm", static_cast<double>(b.Diametro));
        return r;
    }
    const int k = TrovaBullone(s, v, px, py);
    if (k >= 0) {
        const Bullone& b = s.Bulloni[k];
        r.Colpito = true;
        r.Suggerimento =
            F("Bullone: %d\nx=%.*f\ny=%.*f\nDiametro: %.0f mm area: %.3f cm²", k + 1, d, L(b.X), d,
              L(b.Y), static_cast<double>(b.Diametro), static_cast<double>(b.Area));
        r.Etichette[0] = F("Bullone: %d", k + 1);
        r.Etichette[1] = F("x=%.*f - y=%.*f", d, L(b.X), d, L(b.Y));
        r.Etichette[2] = F("Diametro: %.0f mm area: %.3f cm²", static_cast<double>(b.Diametro),
                           static_cast<double>(b.Area));
        return r;
    }
    return r;
}

}  // namespace tef
