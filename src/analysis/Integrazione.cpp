/*
 * Integrates the stresses of a section for one strain configuration, in a frame turned so that the
 * neutral axis is horizontal. RuotaSezione, or SezioneDirezione for direction index k, rotates the
 * polygons, bars and bolts. Each polygon keeps a range of vertices in the shared X and Y arrays,
 * together with its height range and prepared law. IntegraCompressione and IntegraTrazione cut the
 * compressed or tensioned zone into horizontal strips and fill the level buffer of a reused
 * LavoroStrisce. LavoroStrisce::Corde then gives each polygon's chord width and centre at those
 * levels, and each strip adds width × stress × thickness to a SommeForze along with the steel
 * points.
 */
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
    // Paired crossings enclose the inside. The width is the sum of the pair lengths, and X is the
    // length-weighted mean of their midpoints. Example: crossings 5, 1, 8, 12 sort to 1, 5, 8, 12,
    // and the chords 1–5 and 8–12 give width 8 and X (4·3 + 4·10)/8 = 6.5. An odd last crossing is
    // left unpaired.
    float w = 0, m = 0;
    for (int q = 0; q + 1 < k; q += 2) {
        float d = b[q + 1] - b[q];
        w += d;
        m += d * (b[q + 1] + b[q]) / 2;
    }
    Corda c;
    c.Larghezza = w;
    // A zero width, including k below 2, gives X 0 instead of a division by zero.
    c.X = w != 0 ? m / w : 0;
    return c;
}

inline float Incrocio(float xi, float yi, float xj, float yj, float livello) {
    // Linear interpolation along the edge; both callers skip edges with yi equal to yj, so the
    // divisor is never zero.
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

// Each edge counts only on the half-open range [lo, hi). A vertex lying exactly on the level is
// therefore counted once, by the edge that starts there, and never by both edges meeting at it.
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
        // The last vertex closes the outline back to the first.
        int j = i + 1 < n ? i + 1 : 0;
        float yi = y[i], yj = y[j];
        if (yi == yj) continue;
        float lo = yi < yj ? yi : yj, hi = yi < yj ? yj : yi;
        if (lo <= livello && livello < hi) b[k++] = Incrocio(x[i], yi, x[j], yj, livello);
    }
    return ChiudiCorda(b, k);
}

Corda CordaStriscia(const Poligono& p, float livello) {
    // Clamping the count keeps every crossing within the fixed MaxVertici buffer.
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
        // A polygon with negative Omog gets sign −1, so its strip forces are subtracted from the
        // total.
        q.Segno = p.Omog < 0 ? -1.0f : 1.0f;
        q.Traz = p.Traz != 0;
        q.Epsc0 = p.Epsc0;
        q.Epscu = p.Epscu;
        q.Legge = PreparaLegame(p, s.ParCls.FC_cls);
        // Sentinels, so that the first vertex sets both bounds.
        q.YMin = 1e30f;
        q.YMax = -1e30f;
        for (int v = 0; v < n; ++v) {
            // Rotation by the angle whose cosine is c and sine is sn. Example: c = 0 and sn = 1
            // turn the point (1, 0) into (0, −1).
            float x = p.X[v] * c + p.Y[v] * sn;
            float y = -p.X[v] * sn + p.Y[v] * c;
            r.X.push_back(x);
            r.Y.push_back(y);
            if (y < q.YMin) q.YMin = y;
            if (y > q.YMax) q.YMax = y;
            // T indexes r.Poligoni, which skips empty polygons, and not s.Poligoni; Indice leads
            // back to the section.
            if (y > r.YMax) {  // strictly higher: the first polygon holding the top wins
                r.YMax = y;
                r.T = static_cast<int>(r.Poligoni.size());
            }
        }
        r.MaxVerticiPoligono = std::max(r.MaxVerticiPoligono, n);
        r.Poligoni.push_back(q);
    }
    for (int i = 0; i < s.NumArmature(); ++i) {
        const Armatura& a = s.Armature[i];
        // Frozen bars and bolts take no part in the rotated section at all.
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

void LavoroStrisce::Prepara(const SezioneRuotata& sr) {
    // A polygon of n edges crosses a level at most n times, so each of the MaxLivelli rows of
    // incroci_ holds capacita_ crossings for the largest polygon.
    capacita_ = std::max(2, sr.MaxVerticiPoligono);
    livelli_.assign(MaxLivelli, 0.0f);
    larghezze_.assign(MaxLivelli, 0.0f);
    ascisse_.assign(MaxLivelli, 0.0f);
    conta_.assign(MaxLivelli, 0);
    incroci_.assign(static_cast<std::size_t>(MaxLivelli) * capacita_, 0.0f);
}

std::pair<int, int> LavoroStrisce::Corde(const float* x, const float* y, int n, float yMin,
                                         float yMax, const float* liv, int m) {
    if (livelli_.empty() || n > capacita_) {  // not prepared for this outline: size once
        capacita_ = std::max(capacita_, std::max(2, n));
        livelli_.resize(MaxLivelli);
        larghezze_.resize(MaxLivelli);
        ascisse_.resize(MaxLivelli);
        conta_.resize(MaxLivelli);
        incroci_.resize(static_cast<std::size_t>(MaxLivelli) * capacita_);
    }
    // Only levels in [yMin, yMax) can cut the outline (half-open rule on every edge).
    int a0 = static_cast<int>(std::lower_bound(liv, liv + m, yMin) - liv);
    int a1 = static_cast<int>(std::lower_bound(liv, liv + m, yMax) - liv);
    if (a0 >= a1) return {a0, a0};
    for (int a = a0; a < a1; ++a) {
        conta_[a] = 0;
        larghezze_[a] = 0;
        ascisse_[a] = 0;
    }
    float* buf = incroci_.data();
    const int cap = capacita_;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        float yi = y[i], yj = y[j];
        if (yi == yj) continue;
        float lo = yi < yj ? yi : yj, hi = yi < yj ? yj : yi;
        // An edge lying wholly below the first level or above the last is skipped before any
        // search.
        if (hi <= liv[a0] || lo > liv[a1 - 1]) continue;
        // The first level at or above lo. Because levels ascend, the loop stops at the first one
        // not below hi, which is the same half-open rule as CordaStriscia.
        int a = static_cast<int>(std::lower_bound(liv + a0, liv + a1, lo) - liv);
        for (; a < a1 && liv[a] < hi; ++a)
            buf[a * cap + conta_[a]++] = Incrocio(x[i], yi, x[j], yj, liv[a]);
    }
    for (int a = a0; a < a1; ++a) {
        // With fewer than two crossings there is no chord, and width and X stay at the 0 set by
        // the reset above.
        if (conta_[a] < 2) continue;
        Corda c = ChiudiCorda(buf + a * cap, conta_[a]);
        larghezze_[a] = c.Larghezza;
        ascisse_[a] = c.X;
    }
    return {a0, a1};
}

Risultante IntegraCompressione(const SezioneRuotata& sr, const Configurazione& c,
                               LavoroStrisce& lavoro) {
    const float profondita = c.YMax - c.YNeutro;
    // h is 2% of the compressed depth, so about 50 strips. Example: depth 30 gives h 0.6 and
    // levels at 0.3, 0.9, … 29.7 above the axis.
    float h = 0.02f * profondita;
    if (h < 0) return {};  // neutral axis above the top fibre
    float* liv = lavoro.Livelli();
    int m = 0;
    float hUltima = h;  // thickness of the top strip
    if (h < 0.1f) {
        // A compressed depth under 5 cm is cut into strips of 0.1 cm from the neutral axis up;
        // the top strip ends at the top fibre. Whole strips only would make the resultant
        // jump by a strip as the axis moves, and the search could not balance N there.
        h = 0.1f;
        // Example: depth 0.25 gives levels at 0.05 and 0.15, then a last strip of thickness 0.05
        // centred at 0.225.
        for (float y0 = c.YNeutro; c.YMax - y0 > 1e-4f * h && m < LavoroStrisce::MaxLivelli;
             y0 += h) {
            hUltima = std::min(h, c.YMax - y0);
            liv[m++] = y0 + hUltima / 2;
        }
    } else {
        for (float y = c.YNeutro + h / 2; y <= c.YMax && m < LavoroStrisce::MaxLivelli; y += h)
            liv[m++] = y;
    }

    SommeForze somme;
    if (m > 0) {
        for (const PoligonoRuotato& p : sr.Poligoni) {
            // A polygon lying wholly outside the level range is skipped without calling Corde.
            if (p.YMax <= liv[0] || p.YMin > liv[m - 1]) continue;
            const auto [a0, a1] = lavoro.Corde(&sr.X[p.Inizio], &sr.Y[p.Inizio], p.NumVertici,
                                               p.YMin, p.YMax, liv, m);
            const float* w = lavoro.Larghezze();
            const float* xm = lavoro.Ascisse();
            for (int a = a0; a < a1; ++a) {
                if (w[a] == 0) continue;  // a strip outside the polygon adds nothing
                float sigma = SigmaPoligono(p.Legge, c.Eps(liv[a]));
                // Only the highest level uses the shortened top strip.
                float f = p.Segno * w[a] * sigma * (a == m - 1 ? hUltima : h);
                somme.Aggiungi(f, xm[a], liv[a]);
            }
        }
    }
    // Bars at or above the axis carry compression here; bolts are never included in compression.
    SommaAcciai<true>(somme, sr.Barre, c, [&](float e) { return SigmaBarra(sr.AccArm, e); });
    return somme.Chiudi();
}

Risultante IntegraTrazione(const SezioneRuotata& sr, const Configurazione& c,
                           LavoroStrisce& lavoro) {
    SommeForze somme;
    // Sentinels, replaced by the lowest bottom and highest top of the tension polygons.
    float yb = 100000, yt0 = -100000;
    bool traz = false;
    for (const PoligonoRuotato& p : sr.Poligoni) {
        if (!p.Traz) continue;
        traz = true;
        if (p.YMin < yb) yb = p.YMin;
        if (p.YMax > yt0) yt0 = p.YMax;
    }
    if (traz) {
        // The tensioned zone ends at the neutral axis, or at the top of the tension polygons when
        // the axis lies above all of them.
        float yTop = c.YNeutro >= yt0 ? yt0 : c.YNeutro;
        float h = 0.02f * (yTop - yb);
        if (h > 0) {
            // Levels from the top of the tensioned zone downwards, held ascending.
            float* liv = lavoro.Livelli();
            int m = 0;
            for (float y = yTop - h / 2; y >= yb && m < LavoroStrisce::MaxLivelli; y -= h)
                liv[m++] = y;
            // Corde's binary searches need the levels in ascending order.
            std::reverse(liv, liv + m);
            for (const PoligonoRuotato& p : sr.Poligoni) {
                if (!p.Traz || m == 0) continue;
                if (p.YMax <= liv[0] || p.YMin > liv[m - 1]) continue;
                const auto [a0, a1] = lavoro.Corde(&sr.X[p.Inizio], &sr.Y[p.Inizio],
                                                   p.NumVertici, p.YMin, p.YMax, liv, m);
                const float* w = lavoro.Larghezze();
                const float* xm = lavoro.Ascisse();
                for (int a = a1 - 1; a >= a0; --a) {
                    if (w[a] == 0) continue;
                    float eps = c.Eps(liv[a]);
                    // The law is read at the absolute strain and its result negated, so tension
                    // enters as a negative force. Only polygons with Traz set contribute.
                    float sigma = -SigmaPoligono(p.Legge, std::fabs(eps));
                    float f = p.Segno * w[a] * sigma * h;
                    somme.Aggiungi(f, xm[a], liv[a]);
                }
            }
        }
    }
    // Bars and bolts at or below the axis, each with its own steel law.
    SommaAcciai<false>(somme, sr.Barre, c, [&](float e) { return SigmaBarra(sr.AccArm, e); });
    SommaAcciai<false>(somme, sr.Bulloni, c, [&](float e) { return SigmaBullone(sr.AccBull, e); });
    return somme.Chiudi();
}

}  // namespace tef
