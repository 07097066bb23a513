#include "verify/SovrapposizioneTensioni.h"

#include <algorithm>

#include "model/Numeri.h"

namespace tef {

std::vector<PartiPoligono> DividiPoligoni(const Sezione& s, const PianoTensioni& piano) {
    std::vector<PartiPoligono> parti;
    for (int k = 0; k < s.NumPoligoni(); ++k) {
        const Poligono& q = s.Poligoni[k];
        const int n = std::clamp(q.NumVertici, 0, MaxVertici);
        if (n < 3) continue;
        PartiPoligono pp;
        pp.Poligono = k;
        pp.Traz = q.Traz == 1;
        for (int i = 0; i < n; ++i) {
            const int j = i == 0 ? n - 1 : i - 1;
            const float si = piano.Sigma(q.X[i], q.Y[i]);
            const float sj = piano.Sigma(q.X[j], q.Y[j]);
            if ((si > 0 && sj < 0) || (si < 0 && sj > 0)) {
                const float t = si / (si - sj);
                const Punto2 c{q.X[i] - (q.X[i] - q.X[j]) * t, q.Y[i] - (q.Y[i] - q.Y[j]) * t};
                pp.Compressa.push_back(c);
                pp.Tesa.push_back(c);
            }
            if (si >= 0) pp.Compressa.push_back({q.X[i], q.Y[i]});
            if (si <= 0) pp.Tesa.push_back({q.X[i], q.Y[i]});
        }
        // A part that only touches the axis (all its points on it) has no area to show.
        auto area = [](const std::vector<Punto2>& c) {
            double a = 0;
            for (std::size_t i = 0; i < c.size(); ++i) {
                const Punto2& p = c[i];
                const Punto2& r = c[(i + 1) % c.size()];
                a += static_cast<double>(p.X) * r.Y - static_cast<double>(r.X) * p.Y;
            }
            return a;
        };
        if (pp.Compressa.size() < 3 || area(pp.Compressa) == 0) pp.Compressa.clear();
        if (pp.Tesa.size() < 3 || area(pp.Tesa) == 0) pp.Tesa.clear();
        parti.push_back(std::move(pp));
    }
    return parti;
}

std::vector<EtichettaTensione> EtichetteTensioni(const Sezione& s, const EstremiSLE& e,
                                                 const Parametri& par) {
    std::vector<EtichettaTensione> v;
    auto vertice = [&](const EstremoVertice& x, EtichettaTensione::Tipo t) {
        if (!x.Trovato() || x.Poligono >= s.NumPoligoni()) return;
        const Poligono& q = s.Poligoni[x.Poligono];
        if (x.Vertice < 0 || x.Vertice >= std::min(q.NumVertici, MaxVertici)) return;
        v.push_back({t,
                     {q.X[x.Vertice], q.Y[x.Vertice]},
                     x.Valore,
                     5,
                     0,
                     Mostra(par, GrTensioni, x.Valore)});
    };
    auto acciaio = [&](const EstremoAcciaio& x, EtichettaTensione::Tipo t) {
        if (!x.Trovato()) return;
        Punto2 p;
        float d = 0;
        if (t == EtichettaTensione::Barra) {
            if (x.Indice >= s.NumArmature()) return;
            p = {s.Armature[x.Indice].X, s.Armature[x.Indice].Y};
            d = s.Armature[x.Indice].Diametro;
        } else {
            if (x.Indice >= s.NumBulloni()) return;
            p = {s.Bulloni[x.Indice].X, s.Bulloni[x.Indice].Y};
            d = s.Bulloni[x.Indice].Diametro;
        }
        v.push_back({t, p, x.Valore, 7, -7, Mostra(par, GrTensioni, x.Valore), d});
    };
    vertice(e.ClsMax, EtichettaTensione::Calcestruzzo);
    vertice(e.TrazMin, EtichettaTensione::Trazione);
    acciaio(e.ArmMax, EtichettaTensione::Barra);
    acciaio(e.ArmMin, EtichettaTensione::Barra);
    acciaio(e.BullMin, EtichettaTensione::Bullone);
    return v;
}

std::string TestoCoordinateTensione(const Parametri& par, Punto2 m, const PianoTensioni& piano) {
    // Without a solution the plane's zeros are no stress: the read-out says so.
    // Each value carries its unit.
    return "Coord " + Mostra(par, GrLunghezze, m.X) + ", " + Mostra(par, GrLunghezze, m.Y) + " " +
           par.Unita[GrLunghezze].Etichetta + " -- Tensione: " +
           (piano.Risolto() ? Mostra(par, GrTensioni, piano.Sigma(m.X, m.Y)) + " " +
                                  par.Unita[GrTensioni].Etichetta
                            : std::string("n.d."));
}

}  // namespace tef
