#include "analysis/Integrazione.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tef {

namespace {

// Sorts the crossings of one level and pairs them (1st with 2nd, 3rd with 4th, ...).
inline Corda ChiudiCorda(float* b, int k) {
    if (k == 2 && b[0] > b[1]) std::swap(b[0], b[1]);  // the usual case: one chord
    for (int i = 1; i < k && k > 2; ++i) {  // insertion sort: the same ascending sequence as any sort
        float v = b[i];
        int j = i - 1;
        while (j >= 0 && b[j] > v) {
            b[j + 1] = b[j];
            --j;
        }
        b[j + 1] = v;
    }
    float w = 0, m = 0;
    for (int q = 0; q + 1 < k; q += 2) {
        float d = b[q + 1] - b[q];
        w += d;
        m += d * (b[q + 1] + b[q]) / 2;
    }
    Corda c;
    c.Larghezza = w;
    c.X = w != 0 ? m / w : 0;
    return c;
}

inline float Incrocio(float xi, float yi, float xj, float yj, float livello) {
    return xi + (livello - yi) * (xj - xi) / (yj - yi);
}

// The steel points on one side of the neutral axis (the axis itself on both), each its area
// times the stress of its law at its strain.
template <bool Compressi, class Legge>
inline void SommaAcciai(SommeForze& s, const std::vector<PuntoAcciaio>& punti, const Configurazione& c,
                        Legge sigma) {
    for (const PuntoAcciaio& b : punti) {
        if (Compressi ? b.Y < c.YNeutro : b.Y > c.YNeutro) continue;
        s.Aggiungi(sigma(c.Eps(b.Y)) * b.Area, b.X, b.Y);
    }
}

}  // namespace

Corda CordaStriscia(const float* x, const float* y, int n, float livello) {
    if (n <= 0) return {};
    std::array<float, MaxVertici> fisso;
    std::vector<float> grande;  // only for an outline of more than MaxVertici vertices
    float* b = fisso.data();
    if (n > MaxVertici) {
        grande.resize(n);
        b = grande.data();
    }
    int k = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        float yi = y[i], yj = y[j];
        if (yi == yj) continue;
        float lo = yi < yj ? yi : yj, hi = yi < yj ? yj : yi;
        if (lo <= livello && livello < hi) b[k++] = Incrocio(x[i], yi, x[j], yj, livello);
    }
    return ChiudiCorda(b, k);
}

Corda CordaStriscia(const Poligono& p, float livello) {
    return CordaStriscia(p.X, p.Y, std::clamp(p.NumVertici, 0, MaxVertici), livello);
}

SezioneRuotata RuotaSezione(const Sezione& s, float c, float sn) {
    SezioneRuotata r;
    r.C = c;
    r.S = sn;
    r.AccArm = s.AccArm;
    r.AccBull = s.AccBull;
    r.FcCls = s.ParCls.FC_cls;
    std::size_t tot = 0;
    for (const Poligono& p : s.Poligoni) tot += std::clamp(p.NumVertici, 0, MaxVertici);
    r.X.reserve(tot);
    r.Y.reserve(tot);
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        const Poligono& p = s.Poligoni[i];
        int n = std::clamp(p.NumVertici, 0, MaxVertici);
        if (n == 0) continue;
        PoligonoRuotato q;
        q.Indice = i;
        q.Inizio = static_cast<int>(r.X.size());
        q.NumVertici = n;
        q.Segno = p.Omog < 0 ? -1.0f : 1.0f;
        q.Traz = p.Traz != 0;
        q.Epsc0 = p.Epsc0;
        q.Epscu = p.Epscu;
        q.Legge = PreparaLegame(p, s.ParCls.FC_cls);
        q.YMin = 1e30f;
        q.YMax = -1e30f;
        for (int v = 0; v < n; ++v) {
            float x = p.X[v] * c + p.Y[v] * sn;
            float y = -p.X[v] * sn + p.Y[v] * c;
            r.X.push_back(x);
            r.Y.push_back(y);
            if (y < q.YMin) q.YMin = y;
            if (y > q.YMax) q.YMax = y;
            if (y > r.YMax) {  // strictly higher: the first polygon holding the top wins
                r.YMax = y;
                r.T = static_cast<int>(r.Poligoni.size());
            }
        }
        r.Poligoni.push_back(q);
    }
    for (int i = 0; i < s.NumArmature(); ++i) {
        const Armatura& a = s.Armature[i];
        if (a.Congelata) continue;
        PuntoAcciaio q{i, a.X * c + a.Y * sn, -a.X * sn + a.Y * c, a.Area};
        if (q.Y < r.YMin) r.YMin = q.Y;
        r.Barre.push_back(q);
    }
    for (int i = 0; i < s.NumBulloni(); ++i) {
        const Bullone& b = s.Bulloni[i];
        if (b.Congelato) continue;
        PuntoAcciaio q{i, b.X * c + b.Y * sn, -b.X * sn + b.Y * c, b.Area};
        if (q.Y < r.YMin) r.YMin = q.Y;
        r.Bulloni.push_back(q);
    }
    return r;
}

SezioneRuotata SezioneDirezione(const Sezione& s, int k) {
    float theta = static_cast<float>(k) * PassoDirezione;
    return RuotaSezione(s, std::cos(theta), std::sin(theta));
}

void LavoroStrisce::Prepara() {
    limiti_.assign(MaxStrisce + 1, 0.0f);
    aree_.assign(MaxStrisce, 0.0f);
    ascisse_.assign(MaxStrisce, 0.0f);
    ordinate_.assign(MaxStrisce, 0.0f);
    a_.assign(MaxStrisce, 0.0);
    sx_.assign(MaxStrisce, 0.0);
    sy_.assign(MaxStrisce, 0.0);
}

std::pair<int, int> LavoroStrisce::Fasce(const float* x, const float* y, int n, float yMin,
                                         float yMax, const float* lim, int m) {
    m = std::clamp(m, 0, static_cast<int>(MaxStrisce));
    if (m == 0 || n < 3 || yMax <= lim[0] || yMin >= lim[m]) return {0, 0};
    // Strips [lim[a], lim[a+1]] that meet [yMin, yMax].
    int a0 = static_cast<int>(std::upper_bound(lim, lim + m + 1, yMin) - lim) - 1;
    int a1 = static_cast<int>(std::lower_bound(lim, lim + m + 1, yMax) - lim);
    a0 = std::max(a0, 0);
    a1 = std::min(a1, m);
    if (a0 >= a1) return {a0, a0};
    for (int a = a0; a < a1; ++a) a_[a] = sx_[a] = sy_[a] = 0;
    // Green's theorem on the outline cut by each strip: the strip's horizontal bounds add
    // nothing to ∮x dy, ∮x²/2 dy and ∮x·y dy, so every edge adds its piece inside each strip
    // it crosses. Double sums: a narrow plate far from the origin would lose its width.
    double orient = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        double xi = x[i], yi = y[i], xj = x[j], yj = y[j];
        orient += (xi + xj) * (yj - yi);
        if (yi == yj) continue;
        double lo = std::min(yi, yj), hi = std::max(yi, yj);
        if (hi <= lim[a0] || lo >= lim[a1]) continue;
        const double pend = (xj - xi) / (yj - yi);
        const double verso = yj > yi ? 1 : -1;
        int a = static_cast<int>(std::upper_bound(lim + a0, lim + a1 + 1, static_cast<float>(lo)) - lim) - 1;
        for (a = std::max(a, a0); a < a1 && lim[a] < hi; ++a) {
            double ya = std::max(lo, static_cast<double>(lim[a]));
            double yb = std::min(hi, static_cast<double>(lim[a + 1]));
            if (yb <= ya) continue;
            double xa = xi + (ya - yi) * pend;
            double xb = xi + (yb - yi) * pend;
            double d = verso * (yb - ya);
            a_[a] += d * (xa + xb) / 2;
            sx_[a] += d * (xa * xa + xa * xb + xb * xb) / 6;
            sy_[a] += d * (xa * (2 * ya + yb) + xb * (ya + 2 * yb)) / 6;
        }
    }
    const double segno = orient < 0 ? -1 : 1;  // clockwise outlines give negative sums
    for (int a = a0; a < a1; ++a) {
        double area = segno * a_[a];
        if (area > 0) {
            aree_[a] = static_cast<float>(area);
            ascisse_[a] = static_cast<float>(segno * sx_[a] / area);
            ordinate_[a] = static_cast<float>(segno * sy_[a] / area);
        } else {
            aree_[a] = ascisse_[a] = ordinate_[a] = 0;
        }
    }
    return {a0, a1};
}

namespace {

// Each strip's part of every polygon chosen by `prendi`, at the stress `sigma` of the strain
// at its centroid.
template <class Prendi, class Sigma>
void SommaFasce(SommeForze& somme, const SezioneRuotata& sr, LavoroStrisce& lavoro, int m,
                Prendi prendi, Sigma sigma) {
    const float* lim = lavoro.Limiti();
    for (const PoligonoRuotato& p : sr.Poligoni) {
        if (!prendi(p)) continue;
        const auto [a0, a1] = lavoro.Fasce(&sr.X[p.Inizio], &sr.Y[p.Inizio], p.NumVertici,
                                           p.YMin, p.YMax, lim, m);
        const float* area = lavoro.Aree();
        const float* xm = lavoro.Ascisse();
        const float* ym = lavoro.Ordinate();
        for (int a = a0; a < a1; ++a) {
            if (area[a] == 0) continue;  // a strip outside the polygon adds nothing
            somme.Aggiungi(p.Segno * area[a] * sigma(p, ym[a]), xm[a], ym[a]);
        }
    }
}

}  // namespace

Risultante IntegraCompressione(const SezioneRuotata& sr, const Configurazione& c,
                               LavoroStrisce& lavoro) {
    const float profondita = c.YMax - c.YNeutro;
    float h = 0.02f * profondita;
    if (h < 0) return {};  // neutral axis above the top fibre
    int m = 50;
    if (h < 0.1f) {
        // A compressed depth under 5 cm is cut into strips of 0.1 cm from the neutral axis up;
        // the top strip ends at the top fibre.
        h = 0.1f;
        m = static_cast<int>(std::ceil(profondita / h - 1e-4f));
    }
    float* lim = lavoro.Limiti();
    for (int j = 0; j < m; ++j) lim[j] = c.YNeutro + static_cast<float>(j) * h;
    lim[m] = c.YMax;

    SommeForze somme;
    if (m > 0)
        SommaFasce(somme, sr, lavoro, m, [](const PoligonoRuotato&) { return true; },
                   [&](const PoligonoRuotato& p, float y) { return SigmaPoligono(p.Legge, c.Eps(y)); });
    SommaAcciai<true>(somme, sr.Barre, c, [&](float e) { return SigmaBarra(sr.AccArm, e); });
    return somme.Chiudi();
}

Risultante IntegraTrazione(const SezioneRuotata& sr, const Configurazione& c,
                           LavoroStrisce& lavoro) {
    SommeForze somme;
    float yb = 100000, yt0 = -100000;
    bool traz = false;
    for (const PoligonoRuotato& p : sr.Poligoni) {
        if (!p.Traz) continue;
        traz = true;
        if (p.YMin < yb) yb = p.YMin;
        if (p.YMax > yt0) yt0 = p.YMax;
    }
    if (traz) {
        float yTop = c.YNeutro >= yt0 ? yt0 : c.YNeutro;
        float h = 0.02f * (yTop - yb);
        if (h > 0) {
            // 50 strips from the top of the tensioned zone down to the lowest such vertex.
            float* lim = lavoro.Limiti();
            for (int j = 0; j <= 50; ++j) lim[j] = yTop - static_cast<float>(50 - j) * h;
            lim[0] = yb;
            lim[50] = yTop;
            SommaFasce(somme, sr, lavoro, 50, [](const PoligonoRuotato& p) { return p.Traz; },
                       [&](const PoligonoRuotato& p, float y) {
                           return -SigmaPoligono(p.Legge, std::fabs(c.Eps(y)));
                       });
        }
    }
    SommaAcciai<false>(somme, sr.Barre, c, [&](float e) { return SigmaBarra(sr.AccArm, e); });
    SommaAcciai<false>(somme, sr.Bulloni, c, [&](float e) { return SigmaBullone(sr.AccBull, e); });
    return somme.Chiudi();
}

}  // namespace tef
