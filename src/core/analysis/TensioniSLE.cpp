#include "analysis/TensioniSLE.h"

#include "model/Limiti.h"

#include <algorithm>
#include <cmath>

namespace tef {

namespace {

int VerticiUtili(const Poligono& p) { return VerticiTenuti(p); }

// Relative size below which a determinant of the float sums is rounding noise.
constexpr float TolleranzaSingolare = 1e-6f;

bool Piccolo(float d, float scala) {
    return !(std::fabs(d) > TolleranzaSingolare * std::fabs(scala));
}

// Values whose products in the solution would overflow single precision.
bool FuoriCampoSLE(const Sezione& s, const Polo& polo, float N, float Mx, float My) {
    auto oltre = [](double v, Campo c) { return !(std::fabs(v) <= MassimoCampo(c)); };
    if (oltre(N, Campo::Forza) || oltre(Mx, Campo::Momento) || oltre(My, Campo::Momento) ||
        oltre(polo.Xs, Campo::Coordinata) || oltre(polo.Ys, Campo::Coordinata))
        return true;
    for (const Poligono& q : s.Poligoni)
        for (int k = 0; k < VerticiUtili(q); ++k)
            if (oltre(q.X[k], Campo::Coordinata) || oltre(q.Y[k], Campo::Coordinata)) return true;
    for (const Armatura& a : s.Armature)
        if (!a.Congelata && (oltre(a.X, Campo::Coordinata) || oltre(a.Y, Campo::Coordinata)))
            return true;
    for (const Bullone& b : s.Bulloni)
        if (!b.Congelato && (oltre(b.X, Campo::Coordinata) || oltre(b.Y, Campo::Coordinata)))
            return true;
    return false;
}

}  // namespace

PianoTensioni RisolviSLE(Sezione& s, const Polo& polo, float N, float Mx, float My) {
    PianoTensioni p;
    p.Xs = polo.Xs;
    p.Ys = polo.Ys;
    if (N == 0 && Mx == 0 && My == 0) return p;
    if (FuoriCampoSLE(s, polo, N, Mx, My)) {
        p.Esito = EsitoSLE::FuoriCampo;
        return p;
    }

    // One work buffer for the clipped outlines: clipping adds at most one point per edge.
    // The outlines are clipped in coordinates relative to the pole, where a section drawn
    // far from the origin keeps the precision of one near it.
    int maxN = 0;
    for (const Poligono& q : s.Poligoni) maxN = std::max(maxN, VerticiUtili(q));
    std::vector<float> bx(2 * static_cast<std::size_t>(maxN) + 2);
    std::vector<float> by(bx.size());
    std::vector<float> ux(static_cast<std::size_t>(maxN)), uy(ux.size());

    // First pass: the whole section compressed.
    p.Sigma0 = 1;
    p.GradY = 0;
    p.GradX = 0;
    float precedente = 1;
    // No plane: zeros about the pole, with the reason and the passes made.
    auto nessuno = [&](EsitoSLE esito, int passi) {
        PianoTensioni nulla;
        nulla.Xs = p.Xs;
        nulla.Ys = p.Ys;
        nulla.Esito = esito;
        nulla.Passi = passi;
        return nulla;
    };
    for (int passo = 1; passo <= MaxPassiSLE; ++passo) {
        MomentiArea m;
        for (const Poligono& q : s.Poligoni) {
            const int n = VerticiUtili(q);
            if (n == 0) continue;
            if (q.Traz) {
                AccumulaMomentiContorno(m, q.X, q.Y, n, q.Omog, p.Xs, p.Ys);
                continue;
            }
            // Clip to σ > 0, walking each vertex with its predecessor.
            for (int k = 0; k < n; ++k) {
                ux[static_cast<std::size_t>(k)] = static_cast<float>(q.X[k] - p.Xs);
                uy[static_cast<std::size_t>(k)] = static_cast<float>(q.Y[k] - p.Ys);
            }
            auto sigma = [&](int k) {
                return p.Sigma0 + p.GradY * uy[static_cast<std::size_t>(k)] +
                       p.GradX * ux[static_cast<std::size_t>(k)];
            };
            std::size_t k2 = 0;
            for (int k = 0; k < n; ++k) {
                const int j = k == 0 ? n - 1 : k - 1;
                const std::size_t kk = static_cast<std::size_t>(k),
                                  jj = static_cast<std::size_t>(j);
                const float f = sigma(j);
                const float g = sigma(k);
                if (f * g <= 0 && f != g) {
                    bx[k2] = ux[kk] - g * (ux[kk] - ux[jj]) / (g - f);
                    by[k2] = uy[kk] - g * (uy[kk] - uy[jj]) / (g - f);
                    ++k2;
                }
                if (g > 0) {
                    bx[k2] = ux[kk];
                    by[k2] = uy[kk];
                    ++k2;
                }
            }
            AccumulaMomentiContorno(m, bx.data(), by.data(), static_cast<int>(k2), q.Omog, 0, 0);
        }
        for (Bullone& b : s.Bulloni) b.Attivo = p.Sigma(b.X, b.Y) > 0 ? 0 : 1;
        AccumulaMomentiAcciai(m, s, p.Xs, p.Ys, true);

        p.A = m.A;
        p.Sx = m.Sx;
        p.Sy = m.Sy;
        p.Ix = m.Ix;
        p.Iy = m.Iy;
        p.Ixy = m.Ixy;
        p.Passi = passo;

        const float d1 = m.A * m.Ix - m.Sx * m.Sx;
        const float b = m.A * m.Ixy - m.Sx * m.Sy;
        const float a1 = Mx * m.A - N * m.Sx;
        const float d2 = m.A * m.Iy - m.Sy * m.Sy;
        const float den = d1 * d2 - b * b;
        if (m.A == 0 || Piccolo(d1, m.A * m.Ix) || Piccolo(den, std::fabs(d1 * d2) + b * b))
            return nessuno(EsitoSLE::Singolare, passo);
        p.GradX = ((My * m.A - N * m.Sy) * d1 - a1 * b) / den;
        p.GradY = (a1 - b * p.GradX) / d1;
        p.Sigma0 = N / m.A - p.GradY * m.Sx / m.A - p.GradX * m.Sy / m.A;
        const float norma = std::sqrt(p.Sigma0 * p.Sigma0 + p.GradY * p.GradY + p.GradX * p.GradX);
        if (!std::isfinite(norma)) return nessuno(EsitoSLE::Singolare, passo);
        if (!(std::fabs(norma - precedente) > 0.001f)) return p;
        precedente = norma;
    }
    return nessuno(EsitoSLE::NonConvergente, MaxPassiSLE);
}

float TensioneVertice(const Sezione& s, const PianoTensioni& p, int poligono, int vertice) {
    const Poligono& q = s.Poligoni[poligono];
    return TensionePunto(p, q.X[vertice], q.Y[vertice], std::fabs(q.Omog));
}

float TensioneBarra(const Sezione& s, const PianoTensioni& p, int barra) {
    const Armatura& a = s.Armature[barra];
    return TensionePunto(p, a.X, a.Y, s.AccArm.Omog);
}

float TensioneBullone(const Sezione& s, const PianoTensioni& p, int bullone) {
    const Bullone& b = s.Bulloni[bullone];
    return TensionePunto(p, b.X, b.Y, s.AccBull.Omog);
}

EstremiSLE CalcolaEstremiSLE(const Sezione& s, const PianoTensioni& p) {
    EstremiSLE e;
    e.Poligoni.resize(s.Poligoni.size());
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        const Poligono& q = s.Poligoni[i];
        EstremiPoligonoSLE& ep = e.Poligoni[i];
        for (int v = 0; v < VerticiUtili(q); ++v) {
            const float t = TensioneVertice(s, p, i, v);
            if (t > e.ClsMax.Valore) e.ClsMax = {t, i, v};
            if (q.Traz && t < e.TrazMin.Valore) e.TrazMin = {t, i, v};
            if (!(t >= 0 || q.Traz)) continue;  // tensioned concrete does not count
            ++ep.Contati;
            if (t > ep.Max.Valore) ep.Max = {t, i, v};
            if (t < ep.Min.Valore) ep.Min = {t, i, v};
        }
        if (ep.Contati == 0) continue;
        if (ep.Max.Valore > e.ContatoMax.Valore) e.ContatoMax = ep.Max;
        if (ep.Min.Valore < e.ContatoMin.Valore) e.ContatoMin = ep.Min;
    }
    for (int i = 0; i < s.NumArmature(); ++i) {
        if (s.Armature[i].Congelata) continue;
        const float t = TensioneBarra(s, p, i);
        if (t > e.ArmMax.Valore) e.ArmMax = {t, i};
        if (t < e.ArmMin.Valore) e.ArmMin = {t, i};
        if (t > e.BarraMax.Valore) e.BarraMax = {t, i};
        if (t < e.BarraMin.Valore) e.BarraMin = {t, i};
    }
    for (int i = 0; i < s.NumBulloni(); ++i) {
        if (s.Bulloni[i].Congelato) continue;
        const float t = TensioneBullone(s, p, i);
        if (t < e.BullMin.Valore) e.BullMin = {t, i};
    }
    return e;
}

void AggiungiInviluppo(EstremiSLE& inv, const EstremiSLE& c) {
    if (c.ClsMax.Trovato() && c.ClsMax.Valore > inv.ClsMax.Valore) inv.ClsMax = c.ClsMax;
    if (c.TrazMin.Trovato() && c.TrazMin.Valore < inv.TrazMin.Valore) inv.TrazMin = c.TrazMin;
    if (c.ArmMax.Trovato() && c.ArmMax.Valore > inv.ArmMax.Valore) inv.ArmMax = c.ArmMax;
    if (c.ArmMin.Trovato() && c.ArmMin.Valore < inv.ArmMin.Valore) inv.ArmMin = c.ArmMin;
    if (c.BullMin.Trovato() && c.BullMin.Valore < inv.BullMin.Valore) inv.BullMin = c.BullMin;
}

}  // namespace tef
