/*
 * Turns 3D points by two angles and projects them onto the screen, with a zoom divisor Z. It also
 * changes the view from a middle-button drag and the wheel. PremiCentrale must come before Muovi,
 * because Muovi does nothing until rotation has started and it measures from the last stored
 * position. The file also builds quadrilateral meshes for the moment-curvature surface and the
 * MarginGlobe, plus a far-to-near order for painting them.
 */
#include "verify/Vista3D.h"

#include <algorithm>
#include <cmath>

namespace tef {

// Alfa turns u and v, and the turned Y is the depth. The screen height Z mixes w and depth by
// Beta. With Beta = 0, Z is the depth alone; with Beta = π/2, it is w.
Punto3 Vista3D::Ruota(double u, double v, double w) const {
    const double ca = std::cos(Alfa), sa = std::sin(Alfa);
    const double cb = std::cos(Beta), sb = std::sin(Beta);
    Punto3 r;
    r.X = u * ca + v * sa;
    r.Y = -u * sa + v * ca;
    r.Z = w * sb + r.Y * cb;
    return r;
}

Pixel Vista3D::Proietta(double u, double v, double w, double cx, double cy) const {
    const Punto3 r = Ruota(u, v, w);
    // Dividing by Z makes a larger Z a smaller picture. Screen y grows downward, hence the minus.
    return Pixel{cx + r.X / Z, cy - r.Z / Z};
}

void Vista3D::PremiCentrale(int x, int y) {
    rotazione_ = true;
    ultimoX_ = x;
    ultimoY_ = y;
}

bool Vista3D::Muovi(int x, int y) {
    if (!rotazione_) return false;
    // A 100 px horizontal drag turns Alfa by 1 rad; a 100 px vertical drag tilts Beta by 0.1 rad.
    Alfa -= 0.01 * (x - ultimoX_);
    Beta += 0.001 * (ultimoY_ - y);
    ultimoX_ = x;
    ultimoY_ = y;
    return true;
}

void Vista3D::Rotella(bool versoUtente) {
    if (versoUtente)
        Z += PassoZoom;
    else if (Z > PassoZoom)
        Z -= PassoZoom;
}

std::vector<int> OrdinePittore(const std::vector<Quadrilatero>& q, const Vista3D& v) {
    std::vector<double> profondita(q.size());
    for (std::size_t i = 0; i < q.size(); ++i) {
        Punto3 m;
        for (const Punto3& p : q[i]) {
            m.X += p.X / 4;
            m.Y += p.Y / 4;
            m.Z += p.Z / 4;
        }
        // The depth is the turned Y of the mean of the four corners. Larger depth sorts first, and
        // the stable sort keeps mesh order on ties.
        profondita[i] = v.Ruota(m.X, m.Y, m.Z).Y;
    }
    std::vector<int> ordine(q.size());
    for (std::size_t i = 0; i < q.size(); ++i) ordine[i] = static_cast<int>(i);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int a, int b) { return profondita[a] > profondita[b]; });
    return ordine;
}

// Red is i / 2 capped at 255, with negative i taken as 0: i = 100 gives (50, 0, 238).
ColoreRgb ColoreQuadrilatero(int i) { return ColoreRgb{std::min(std::max(i, 0) / 2, 255), 0, 238}; }

std::vector<Quadrilatero> SuperficieMomentoCurvatura(const MomentoCurvatura& mc) {
    std::vector<Quadrilatero> q;
    if (!mc.Esiste()) return q;
    auto P = [&](int l, int k) {
        const PuntoDominio& p = mc.Livelli[l].Punti[k % NumDirezioni];
        return Punto3{static_cast<double>(p.Curvatura) * ScalaCurvatura3D, p.Mx, p.My};
    };
    // One ring of NumDirezioni faces per pair of adjacent levels. k + 1 wraps through %
    // NumDirezioni to close each ring.
    q.reserve((NumLivelliCurvatura - 1) * NumDirezioni);
    for (int l = 0; l + 1 < NumLivelliCurvatura; ++l)
        for (int k = 0; k < NumDirezioni; ++k)
            q.push_back({P(l, k), P(l, k + 1), P(l + 1, k + 1), P(l + 1, k)});
    return q;
}

std::vector<Quadrilatero> SuperficieGlobo(const MarginGlobe& g) {
    std::vector<Quadrilatero> q;
    if (!g.Esiste) return q;
    // Bands join consecutive slices. Slice count is capped at NumSezioniGlobo - 1, e.g. 10 slices
    // with a cap of 9 give 8 bands. A band is skipped when either slice has no domain.
    const int bande = std::min<int>(static_cast<int>(g.Sezioni.size()), NumSezioniGlobo - 1) - 1;
    auto P = [&](int s, int k) {
        const Dominio& d = g.Sezioni[s];
        const PuntoDominio& p = d.Punti[k % NumDirezioni];
        return Punto3{p.Mx, p.My, d.N};
    };
    for (int s = 0; s < bande; ++s) {
        if (!g.Sezioni[s].Esiste() || !g.Sezioni[s + 1].Esiste()) continue;
        for (int k = 0; k < NumDirezioni; ++k)
            q.push_back({P(s, k), P(s, k + 1), P(s + 1, k + 1), P(s + 1, k)});
    }
    return q;
}

}  // namespace tef
