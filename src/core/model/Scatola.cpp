#include "model/Scatola.h"

#include <algorithm>
#include <cmath>

namespace tef {

void Scatola::Aggiungi(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (Vuota) {
        XMin = XMax = x;
        YMin = YMax = y;
        Vuota = false;
        return;
    }
    XMin = std::min(XMin, x);
    XMax = std::max(XMax, x);
    YMin = std::min(YMin, y);
    YMax = std::max(YMax, y);
}

Scatola ScatolaSezione(const Sezione& s, PuntiScatola quali) {
    Scatola b;
    for (const Poligono& q : s.Poligoni)
        for (int i = 0; i < std::clamp(q.NumVertici, 0, MaxVertici); ++i)
            b.Aggiungi(q.X[i], q.Y[i]);
    for (const Armatura& a : s.Armature)
        if (quali.Congelati || !a.Congelata) b.Aggiungi(a.X, a.Y);
    if (quali.Bulloni)
        for (const Bullone& a : s.Bulloni)
            if (quali.Congelati || !a.Congelato) b.Aggiungi(a.X, a.Y);
    return b;
}

double ScalaAdatta(const Scatola& b, double larghezza, double altezza) {
    const double w = static_cast<double>(b.XMax) - b.XMin;
    const double h = static_cast<double>(b.YMax) - b.YMin;
    if (w > 0 && h > 0) return std::min(larghezza / w, altezza / h);
    if (w > 0) return larghezza / w;
    if (h > 0) return altezza / h;
    return 1;
}

}  // namespace tef
