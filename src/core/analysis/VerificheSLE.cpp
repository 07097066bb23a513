#include "analysis/VerificheSLE.h"

#include <algorithm>
#include <cmath>

#include "materials/Catalogo.h"

namespace tef {

namespace {

int VerticiUtili(const Poligono& p) { return std::clamp(p.NumVertici, 0, MaxVertici); }
bool Calcestruzzo(const Poligono& p) { return p.Legame != 8 && p.Omog > 0; }

// fck of a polygon's class, daN/cm²; 0 for a name that is not a concrete class.
float FckPoligono(const Sezione& s, const Poligono& p) {
    return FckCls(s.ParCls, p.Classe) * 10.0f;
}

void LimitiTensione(const Sezione& s, const PianoTensioni& p, TipoSLE tipo, VerificheSLE& v) {
    const float rc = RapportoLimiteCls(tipo);
    if (rc > 0) {
        for (int i = 0; i < s.NumPoligoni(); ++i) {
            const Poligono& q = s.Poligoni[static_cast<std::size_t>(i)];
            const float fck = FckPoligono(s, q);
            if (!Calcestruzzo(q) || VerticiUtili(q) == 0 || !(fck > 0)) continue;
            LimiteTensione l;
            l.Poligono = i;
            for (int k = 0; k < VerticiUtili(q); ++k) {
                const float t = TensioneVertice(s, p, i, k);
                if (t > l.Valore) {
                    l.Valore = t;
                    l.Punto = k;
                }
            }
            l.Limite = rc * fck;
            v.Limiti.push_back(l);
        }
    }
    const float ra = RapportoLimiteAcciaio(tipo);
    if (ra > 0 && s.AccArm.Fyk > 0) {
        LimiteTensione l;
        l.Cosa = LimiteTensione::Grandezza::Armatura;
        for (int i = 0; i < s.NumArmature(); ++i) {
            if (s.Armature[static_cast<std::size_t>(i)].Congelata) continue;
            const float t = std::fabs(TensioneBarra(s, p, i));
            if (t > l.Valore) {
                l.Valore = t;
                l.Punto = i;
            }
        }
        l.Limite = ra * s.AccArm.Fyk;
        if (s.NumArmature() > 0) v.Limiti.push_back(l);
    }
    for (LimiteTensione& l : v.Limiti) {
        l.Rapporto = l.Valore / l.Limite;
        l.Ok = l.Valore <= l.Limite;
    }
}

// Decompression and crack formation on the uncracked section.
void TrazioneNonFessurata(const Sezione& s, const Polo& polo, const Combinazione& c,
                          VerificaFessure& f) {
    const PianoTensioni u = RisolviNonFessurata(s, polo, c.N, c.Mx, c.My);
    if (!u.Risolto()) {
        f.Ok = false;
        return;
    }
    const bool formazione = f.Richiesto.Stato == StatoLimiteFessure::FormazioneFessure;
    float scala = 0;      // the largest stress magnitude, for the rounding of a zero stress
    float peggiore = -1;  // the worst ratio (formation) or tension (decompression)
    for (int i = 0; i < s.NumPoligoni(); ++i) {
        const Poligono& q = s.Poligoni[static_cast<std::size_t>(i)];
        if (!Calcestruzzo(q)) continue;
        const float lim = CalcolaValoriMediCls(FckPoligono(s, q)).Fctm / 1.2f;
        for (int k = 0; k < VerticiUtili(q); ++k) {
            const float t = TensioneVertice(s, u, i, k);
            scala = std::max(scala, std::fabs(t));
            const float traz = std::max(0.0f, -t);
            const float misura = formazione ? (lim > 0 ? traz / lim : traz) : traz;
            if (misura > peggiore) {
                peggiore = misura;
                f.Trazione = traz;
                f.LimiteTrazione = formazione ? lim : 0;
                f.Poligono = i;
                f.Vertice = k;
            }
        }
    }
    if (formazione)
        f.Ok = f.Trazione <= f.LimiteTrazione;
    else
        f.Ok = f.Trazione <= 1e-5f * scala;
}

}  // namespace

PianoTensioni RisolviNonFessurata(const Sezione& s, const Polo& polo, float N, float Mx, float My) {
    PianoTensioni p;
    p.Xs = polo.Xs;
    p.Ys = polo.Ys;
    MomentiArea m;
    for (const Poligono& q : s.Poligoni)
        AccumulaMomentiContorno(m, q.X, q.Y, VerticiUtili(q), q.Omog, p.Xs, p.Ys);
    double a = m.A, sx = m.Sx, sy = m.Sy, ix = m.Ix, iy = m.Iy, ixy = m.Ixy;
    const double n = s.AccArm.Omog;
    for (const Armatura& r : s.Armature) {
        if (r.Congelata || r.Area == 0) continue;
        const double w = n * r.Area, dx = r.X - p.Xs, dy = r.Y - p.Ys;
        a += w;
        sx += w * dy;
        sy += w * dx;
        ix += w * dy * dy;
        iy += w * dx * dx;
        ixy += w * dx * dy;
    }
    p.A = static_cast<float>(a);
    p.Sx = static_cast<float>(sx);
    p.Sy = static_cast<float>(sy);
    p.Ix = static_cast<float>(ix);
    p.Iy = static_cast<float>(iy);
    p.Ixy = static_cast<float>(ixy);
    p.Passi = 1;
    // N = σ0 A + gy Sx + gx Sy; Mx = σ0 Sx + gy Ix + gx Ixy; My = σ0 Sy + gy Ixy + gx Iy.
    const double d1 = a * ix - sx * sx;
    const double b = a * ixy - sx * sy;
    const double d2 = a * iy - sy * sy;
    const double den = d1 * d2 - b * b;
    if (!(a > 0) || !(std::fabs(d1) > 1e-9 * std::fabs(a * ix)) ||
        !(std::fabs(den) > 1e-9 * (std::fabs(d1 * d2) + b * b))) {
        PianoTensioni nulla;
        nulla.Xs = p.Xs;
        nulla.Ys = p.Ys;
        nulla.Esito = EsitoSLE::Singolare;
        return nulla;
    }
    const double a1 = static_cast<double>(Mx) * a - static_cast<double>(N) * sx;
    const double gx =
        ((static_cast<double>(My) * a - static_cast<double>(N) * sy) * d1 - a1 * b) / den;
    const double gy = (a1 - b * gx) / d1;
    p.GradX = static_cast<float>(gx);
    p.GradY = static_cast<float>(gy);
    p.Sigma0 = static_cast<float>(N / a - gy * sx / a - gx * sy / a);
    return p;
}

VerificheSLE CalcolaVerificheSLE(const Sezione& s, const Polo& polo, const Combinazione& c,
                                 const PianoTensioni& p) {
    VerificheSLE v;
    v.Tipo = c.Sle;
    v.Fessure.Richiesto = StatoRichiesto(s.ParSLE.Amb, c.Sle, s.ParSLE.Sens);
    if (!p.Risolto()) return v;
    v.Calcolata = true;

    LimitiTensione(s, p, c.Sle, v);
    for (const LimiteTensione& l : v.Limiti) v.RapportoMax = std::max(v.RapportoMax, l.Rapporto);

    VerificaFessure& f = v.Fessure;
    f.Apertura = CalcolaAperturaFessure(s, p, FattoreKt(s.ParSLE, c.Sle));
    switch (f.Richiesto.Stato) {
    case StatoLimiteFessure::Nessuno: f.Ok = true; break;
    case StatoLimiteFessure::Apertura:
        // No bar in tension: no crack opens. A width that cannot be computed (no concrete
        // of a known class around the bar) is not a pass.
        f.Ok = f.Apertura.Barra < 0 || (f.Apertura.Calcolata && f.Apertura.Wk <= f.Richiesto.Wlim);
        break;
    case StatoLimiteFessure::Decompressione:
    case StatoLimiteFessure::FormazioneFessure: TrazioneNonFessurata(s, polo, c, f); break;
    }

    v.Ok = f.Ok;
    for (const LimiteTensione& l : v.Limiti) v.Ok = v.Ok && l.Ok;
    return v;
}

}  // namespace tef
