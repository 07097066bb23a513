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
    for (int i = 1; i < k && k > 2;
         ++i) {  // insertion sort: the same ascending sequence as any sort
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
    return CordaStriscia(p.X, p.Y, VerticiTenuti(p), livello);
}

SezioneRuotata RuotaSezione(const Sezione& s, float c, float sn, double x0, double y0) {
    SezioneRuotata r;
    r.C = c;
    r.S = sn;
    r.X0 = x0;
    r.Y0 = y0;
    r.AccArm = s.AccArm;
    r.AccBull = s.AccBull;
    r.FcCls = s.ParCls.FC_cls;
    const double cd = c, sd = sn;
    // The turned coordinates of a model point, relative to the local origin.
    auto gira = [&](float x, float y, float& xr, float& yr) {
        const double u = x - x0, v = y - y0;
        xr = static_cast<float>(u * cd + v * sd);
        yr = static_cast<float>(-u * sd + v * cd);
    };
    std::size_t tot = 0;
    for (const Poligono& p : s.Poligoni)
        tot += static_cast<std::size_t>(std::clamp(p.NumVertici, 0, MaxVertici));
    r.X.reserve(tot);
    r.Y.reserve(tot);
    r.Quote.reserve(tot);
    r.Fette.reserve(tot);
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        const Poligono& p = s.Poligoni[static_cast<std::size_t>(i)];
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
            float x, y;
            gira(p.X[v], p.Y[v], x, y);
            r.X.push_back(x);
            r.Y.push_back(y);
            if (y < q.YMin) q.YMin = y;
            if (y > q.YMax) q.YMax = y;
            if (y > r.YMax) {  // strictly higher: the first polygon holding the top wins
                r.YMax = y;
                r.T = static_cast<int>(r.Poligoni.size());
            }
        }
        q.InizioFette = static_cast<int>(r.Quote.size());
        q.NumFette = TabellaFette(&r.X[static_cast<std::size_t>(q.Inizio)],
                                  &r.Y[static_cast<std::size_t>(q.Inizio)], n, r.Quote, r.Fette);
        r.Poligoni.push_back(q);
    }
    for (int i = 0; i < s.NumArmature(); ++i) {
        const Armatura& a = s.Armature[static_cast<std::size_t>(i)];
        if (a.Congelata) continue;
        PuntoAcciaio q{i, 0, 0, a.Area};
        gira(a.X, a.Y, q.X, q.Y);
        if (q.Y < r.YMin) r.YMin = q.Y;
        r.Barre.push_back(q);
    }
    for (int i = 0; i < s.NumBulloni(); ++i) {
        const Bullone& b = s.Bulloni[static_cast<std::size_t>(i)];
        if (b.Congelato) continue;
        PuntoAcciaio q{i, 0, 0, b.Area};
        gira(b.X, b.Y, q.X, q.Y);
        if (q.Y < r.YMin) r.YMin = q.Y;
        r.Bulloni.push_back(q);
    }
    return r;
}

SezioneRuotata SezioneDirezione(const Sezione& s, int k, double x0, double y0) {
    float theta = static_cast<float>(k) * PassoDirezione;
    return RuotaSezione(s, std::cos(theta), std::sin(theta), x0, y0);
}

namespace {

// The vertices of an outline in ascending order of y: the cyclic sequence of ordinates is
// cut into its rising and falling runs (two for a convex outline), each run is read upwards,
// and the runs are merged pairwise. ordine receives the n indices; lavoro is scratch.
void OrdinaPerQuota(const float* y, int n, std::vector<int>& ordine, std::vector<int>& lavoro,
                    std::vector<int>& inizi) {
    ordine.resize(static_cast<std::size_t>(n));
    inizi.clear();
    int v0 = 0;
    float ymin = y[0];
    for (int i = 1; i < n; ++i)
        if (y[i] < ymin) {
            ymin = y[i];
            v0 = i;
        }
    // From the lowest vertex around the outline: runs of non-decreasing and non-increasing
    // ordinates alternate. giro[k] is the k-th vertex from the lowest one.
    lavoro.resize(static_cast<std::size_t>(n));
    int* giro = lavoro.data();
    for (int k = 0, v = v0; k < n; ++k, v = v + 1 < n ? v + 1 : 0) giro[k] = v;
    int* out = ordine.data();
    int i = 0;
    while (i < n) {
        const int inizio = i;
        const bool sale = i + 1 < n ? y[giro[i + 1]] >= y[giro[i]] : true;
        int f = i + 1;
        if (sale)
            while (f < n && y[giro[f]] >= y[giro[f - 1]]) ++f;
        else
            while (f < n && y[giro[f]] <= y[giro[f - 1]]) ++f;
        inizi.push_back(inizio);
        if (sale) {
            for (int k = inizio; k < f; ++k) out[k] = giro[k];
        } else {
            for (int k = inizio; k < f; ++k) out[k] = giro[f - 1 - (k - inizio)];
        }
        i = f;
    }
    inizi.push_back(n);
    auto minore = [y](int a, int b) { return y[a] < y[b]; };
    while (inizi.size() > 2) {
        std::size_t k = 0, r = 0;
        for (; k + 2 < inizi.size(); k += 2) {
            std::merge(ordine.begin() + inizi[k], ordine.begin() + inizi[k + 1],
                       ordine.begin() + inizi[k + 1], ordine.begin() + inizi[k + 2],
                       lavoro.begin() + inizi[k], minore);
            inizi[r++] = inizi[k];
        }
        if (k + 1 < inizi.size()) {  // an odd run left over
            std::copy(ordine.begin() + inizi[k], ordine.begin() + inizi[k + 1],
                      lavoro.begin() + inizi[k]);
            inizi[r++] = inizi[k];
        }
        inizi[r++] = n;
        inizi.resize(r);
        ordine.swap(lavoro);
    }
}

}  // namespace

int TabellaFette(const float* x, const float* y, int n, std::vector<double>& quote,
                 std::vector<FettaContorno>& fette) {
    if (n < 3) return 0;
    thread_local std::vector<int> ordine, lavoro, inizi, rango;
    OrdinaPerQuota(y, n, ordine, lavoro, inizi);
    // The distinct ordinates, and the slab of each vertex.
    rango.resize(static_cast<std::size_t>(n));
    const std::size_t base = quote.size();
    int k = 0;
    for (int t = 0; t < n; ++t) {
        const int v = ordine[static_cast<std::size_t>(t)];
        if (k == 0 || y[v] != quote.back()) {
            quote.push_back(y[v]);
            ++k;
        }
        rango[static_cast<std::size_t>(v)] = k - 1;
    }
    fette.resize(quote.size());
    const double* h = quote.data() + base;
    FettaContorno* f = fette.data() + base;
    for (int q = 0; q < k; ++q) f[q] = FettaContorno{};
    // Twice the signed area: positive when the outline runs counter-clockwise. The width at
    // a level is the sum of the crossings' abscissae, + on edges that rise in that sense.
    double orient = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        orient += (static_cast<double>(x[i]) + x[j]) * (static_cast<double>(y[j]) - y[i]);
    }
    const double segno = orient < 0 ? -1 : 1;
    // W0, W1 (width) and M0, M1, M2 (∫x dx over the chord) of each slab, gathered in the
    // area and moment slots before they become the polynomials' coefficients.
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        if (y[i] == y[j]) continue;
        const bool sale = y[j] > y[i];
        const int vlo = sale ? i : j, vhi = sale ? j : i;
        const double lo = y[vlo], hi = y[vhi];
        const double xlo = x[vlo];
        const double pend = (x[vhi] - xlo) / (hi - lo);
        const double d = sale ? segno : -segno;
        const int q1 = rango[static_cast<std::size_t>(vhi)];
        for (int q = rango[static_cast<std::size_t>(vlo)]; q < q1; ++q) {
            const double xq = xlo + (h[q] - lo) * pend;  // from the edge's own lower end
            f[q].A1 += d * xq;
            f[q].A2 += d * pend;
            f[q].X1 += d * xq * xq / 2;
            f[q].X2 += d * xq * pend;
            f[q].X3 += d * pend * pend / 2;
        }
    }
    double a = 0, sx = 0, sy = 0;
    for (int q = 0; q < k; ++q) {
        FettaContorno& t = f[q];
        const double w0 = t.A1, w1 = t.A2, m0 = t.X1, m1 = t.X2, m2 = t.X3;
        t.A = a;
        t.Sx = sx;
        t.Sy = sy;
        t.A1 = w0;
        t.A2 = w1 / 2;
        t.X1 = m0;
        t.X2 = m1 / 2;
        t.X3 = m2 / 3;
        t.Y1 = h[q] * w0;
        t.Y2 = (h[q] * w1 + w0) / 2;
        t.Y3 = w1 / 3;
        if (q + 1 < k) {
            const double u = h[q + 1] - h[q];
            a += u * (t.A1 + u * t.A2);
            sx += u * (t.X1 + u * (t.X2 + u * t.X3));
            sy += u * (t.Y1 + u * (t.Y2 + u * t.Y3));
        }
    }
    return k;
}

namespace {

// Area and first moments of an outline's slabs h[0..k) below the level y.
struct Integrali {
    double A = 0, Sx = 0, Sy = 0;
};

inline Integrali Sotto(const double* h, const FettaContorno* f, int q, double y) {
    if (q < 0) return {};
    const FettaContorno& t = f[q];
    const double u = y - h[q];
    return {t.A + u * (t.A1 + u * t.A2), t.Sx + u * (t.X1 + u * (t.X2 + u * t.X3)),
            t.Sy + u * (t.Y1 + u * (t.Y2 + u * t.Y3))};
}

// Calls fn(a, area, ∫x dA, ∫y dA) for every strip [lim[a], lim[a+1]], a in [a0, a1), of the
// outline tabulated in h[0..k), f[0..k): one walk up its sorted ordinates.
template <class Fn>
inline void PerOgniStriscia(const double* h, const FettaContorno* f, int k, const double* lim,
                            int a0, int a1, Fn fn) {
    if (k == 0 || a0 >= a1) return;
    int q = static_cast<int>(std::upper_bound(h, h + k, lim[a0]) - h) - 1;
    Integrali sotto = Sotto(h, f, q, lim[a0]);
    for (int a = a0; a < a1; ++a) {
        const double y = lim[a + 1];
        while (q + 1 < k && h[q + 1] <= y) ++q;
        const Integrali sopra = Sotto(h, f, q, y);
        fn(a, sopra.A - sotto.A, sopra.Sx - sotto.Sx, sopra.Sy - sotto.Sy);
        sotto = sopra;
    }
}

// The strips [a0, a1) of the bounds lim[0..m] that meet [yMin, yMax].
inline std::pair<int, int> StrisceUtili(const double* lim, int m, double yMin, double yMax) {
    if (m <= 0 || yMax <= lim[0] || yMin >= lim[m]) return {0, 0};
    int a0 = static_cast<int>(std::upper_bound(lim, lim + m + 1, yMin) - lim) - 1;
    int a1 = static_cast<int>(std::lower_bound(lim, lim + m + 1, yMax) - lim);
    a0 = std::max(a0, 0);
    a1 = std::min(a1, m);
    if (a0 >= a1) return {a0, a0};
    return {a0, a1};
}

}  // namespace

void LavoroStrisce::Prepara() {
    limiti_.assign(MaxStrisce + 1, 0.0);
    aree_.assign(MaxStrisce, 0.0f);
    ascisse_.assign(MaxStrisce, 0.0f);
    ordinate_.assign(MaxStrisce, 0.0f);
}

std::pair<int, int> LavoroStrisce::Fasce(const float* x, const float* y, int n, float yMin,
                                         float yMax, const float* lim, int m) {
    m = std::clamp(m, 0, static_cast<int>(MaxStrisce));
    if (m == 0 || n < 3) return {0, 0};
    for (int a = 0; a <= m; ++a) limiti_[static_cast<std::size_t>(a)] = lim[a];
    const auto [a0, a1] = StrisceUtili(limiti_.data(), m, yMin, yMax);
    if (a0 >= a1) return {a0, a1};
    quote_.clear();
    fette_.clear();
    const int k = TabellaFette(x, y, n, quote_, fette_);
    PerOgniStriscia(quote_.data(), fette_.data(), k, limiti_.data(), a0, a1,
                    [&](int a, double area, double sx, double sy) {
                        const std::size_t i = static_cast<std::size_t>(a);
                        if (area > 0) {
                            aree_[i] = static_cast<float>(area);
                            ascisse_[i] = static_cast<float>(sx / area);
                            ordinate_[i] = static_cast<float>(sy / area);
                        } else {
                            aree_[i] = ascisse_[i] = ordinate_[i] = 0;
                        }
                    });
    return {a0, a1};
}

namespace {

// Running sums in double of one integration.
struct SommeDoppie {
    double N = 0, Sx = 0, Sy = 0;
    Risultante Chiudi() const {
        SommeForze s;
        s.N = static_cast<float>(N);
        s.Sx = static_cast<float>(Sx);
        s.Sy = static_cast<float>(Sy);
        return s.Chiudi();
    }
};

// Each strip's part of every polygon chosen by `prendi`, at the stress `sigma` of the strain
// at its centroid.
template <class Prendi, class Sigma>
void SommaFasce(SommeDoppie& somme, const SezioneRuotata& sr, const double* lim, int m,
                Prendi prendi, Sigma sigma) {
    for (const PoligonoRuotato& p : sr.Poligoni) {
        if (!prendi(p) || p.NumFette == 0) continue;
        const auto [a0, a1] = StrisceUtili(lim, m, p.YMin, p.YMax);
        const double segno = p.Segno;
        PerOgniStriscia(&sr.Quote[static_cast<std::size_t>(p.InizioFette)],
                        &sr.Fette[static_cast<std::size_t>(p.InizioFette)], p.NumFette, lim, a0, a1,
                        [&](int, double area, double sx, double sy) {
                            if (!(area > 0)) return;  // a strip outside the polygon adds nothing
                            const double f = segno * sigma(p, static_cast<float>(sy / area));
                            somme.N += f * area;
                            somme.Sx += f * sx;
                            somme.Sy += f * sy;
                        });
    }
}

// The steel points on one side of the neutral axis (the axis itself on both), each its area
// times the stress of its law at its strain.
template <bool Compressi, class Legge>
inline void SommaAcciai(SommeDoppie& s, const std::vector<PuntoAcciaio>& punti,
                        const Configurazione& c, float grad, Legge sigma) {
    const float yn = c.YNeutro;
    for (const PuntoAcciaio& b : punti) {
        if (Compressi ? b.Y < yn : b.Y > yn) continue;
        const double f = sigma(c.Epsc + grad * (c.YMax - b.Y)) * b.Area;
        s.N += f;
        s.Sx += f * b.X;
        s.Sy += f * b.Y;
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
    double* lim = lavoro.Limiti();
    for (int j = 0; j < m; ++j)
        lim[j] = static_cast<double>(c.YNeutro) + j * static_cast<double>(h);
    lim[m] = c.YMax;

    const float grad = c.Gradiente();
    SommeDoppie somme;
    if (m > 0)
        SommaFasce(
            somme, sr, lim, m, [](const PoligonoRuotato&) { return true; },
            [&](const PoligonoRuotato& p, float y) {
                return SigmaPoligono(p.Legge, c.Epsc + grad * (c.YMax - y));
            });
    SommaAcciai<true>(somme, sr.Barre, c, grad, [&](float e) { return SigmaBarra(sr.AccArm, e); });
    return somme.Chiudi();
}

Risultante IntegraTrazione(const SezioneRuotata& sr, const Configurazione& c,
                           LavoroStrisce& lavoro) {
    SommeDoppie somme;
    const float grad = c.Gradiente();
    float yb = 1e30f, yt0 = -1e30f;
    bool traz = false;
    for (const PoligonoRuotato& p : sr.Poligoni) {
        if (!p.Traz) continue;
        traz = true;
        if (p.YMin < yb) yb = p.YMin;
        if (p.YMax > yt0) yt0 = p.YMax;
    }
    if (traz) {
        const float yTop = c.YNeutro >= yt0 ? yt0 : c.YNeutro;
        const double h = 0.02 * (static_cast<double>(yTop) - yb);
        if (h > 0) {
            // 50 strips from the top of the tensioned zone down to the lowest such vertex.
            double* lim = lavoro.Limiti();
            for (int j = 0; j <= 50; ++j) lim[j] = yTop - (50 - j) * h;
            lim[0] = yb;
            lim[50] = yTop;
            SommaFasce(
                somme, sr, lim, 50, [](const PoligonoRuotato& p) { return p.Traz; },
                [&](const PoligonoRuotato& p, float y) {
                    return -SigmaPoligono(p.Legge, std::fabs(c.Epsc + grad * (c.YMax - y)));
                });
        }
    }
    SommaAcciai<false>(somme, sr.Barre, c, grad, [&](float e) { return SigmaBarra(sr.AccArm, e); });
    SommaAcciai<false>(somme, sr.Bulloni, c, grad,
                       [&](float e) { return SigmaBullone(sr.AccBull, e); });
    return somme.Chiudi();
}

}  // namespace tef
