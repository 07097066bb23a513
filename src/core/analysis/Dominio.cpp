#include "analysis/Dominio.h"

#include <cmath>
#include <thread>

#include "analysis/Geometria.h"
#include "analysis/Parallelo.h"

namespace tef {

namespace {

inline bool Finito(float v) { return std::isfinite(v); }

constexpr double PassoMinimoIniziale = 1.0;  // cm

// Neutral axis at which the steel limit eps and the concrete limit epscu of a polygon whose
// top fibre is `top` are reached together.
inline float AsseBilanciato(float eps, float top, float epscu, float ymin) {
    float a = std::fabs(eps);
    return (a * top + epscu * ymin) / (a + epscu);
}

// The strain configuration at the steel limits epsA (bars) and epsB (bolts).
Deformazioni Limiti(const SezioneRuotata& sr, float yn, float epsA, float epsB, bool snerv) {
    Deformazioni d;
    if (sr.T < 0) return d;
    const float ymax = sr.YMax, ymin = sr.YMin;
    const PoligonoRuotato& pt = sr.Poligoni[sr.T];
    const float ecuT = pt.Epscu, ec0T = pt.Epsc0;
    const float ybA = AsseBilanciato(epsA, ymax, ecuT, ymin);
    const float ybB = AsseBilanciato(epsB, ymax, ecuT, ymin);
    // 1-2: the steel governs.
    if (ybA < yn) {
        d.Epsc = (yn - ymax) * epsA / (yn - ymin);
        d.Epss = epsA;
    }
    if (ybB < yn) {
        d.Epsc = (yn - ymax) * epsB / (yn - ymin);
        d.Epss = epsB;
    }
    // 3: the concrete of the top polygon governs.
    bool cls = snerv ? (ybA >= yn || ybB >= yn) : ybA >= yn;
    if (yn > ymin && cls) {
        d.Epsc = ecuT;
        d.Epss = (yn - ymin) * ecuT / (yn - ymax);
    }
    // 4: the whole steel zone compressed, εc0 at the pivot level.
    if (yn <= ymin) {
        float p = ymin + (ymax - ymin) * ec0T / ecuT;
        d.Epsc = (ymax - yn) * ec0T / (p - yn);
        d.Epss = (ymin - yn) * ec0T / (p - yn);
    }
    // 5: every other polygon keeps its own top fibre within its limits.
    for (int i = 0; i < static_cast<int>(sr.Poligoni.size()); ++i) {
        if (i == sr.T) continue;
        const PoligonoRuotato& p = sr.Poligoni[i];
        const float top = p.YMax;
        float ei = d.Epsc + (d.Epss - d.Epsc) * (ymax - top) / (ymax - ymin);
        if (!(ei > p.Epscu)) continue;
        float ybAi = AsseBilanciato(epsA, top, p.Epscu, ymin);
        float ybBi = AsseBilanciato(epsB, top, p.Epscu, ymin);
        bool clsi = snerv ? (ybAi >= yn || ybBi >= yn) : ybAi >= yn;
        if (yn > ymin && clsi) {
            d.Epsc = (ymax - yn) * p.Epscu / (top - yn);
            d.Epss = (yn - ymin) * p.Epscu / (yn - top);
        }
        if (yn <= ymin) {
            float pi = ymin + (top - ymin) * p.Epsc0 / p.Epscu;
            d.Epsc = (ymax - yn) * p.Epsc0 / (pi - yn);
            d.Epss = (ymin - yn) * p.Epsc0 / (pi - yn);
        }
    }
    return d;
}

}  // namespace

LimitiAssiali CalcolaLimitiAssiali(const SezioneRuotata& sr, float x0, float y0) {
    LimitiAssiali l;
    float v = 1000;
    for (const PoligonoRuotato& p : sr.Poligoni)
        if (p.Epsc0 < v) v = p.Epsc0;
    SommeForze c;
    for (const PoligonoRuotato& p : sr.Poligoni) {
        MomentiArea m;
        AccumulaMomentiContorno(m, &sr.X[p.Inizio], &sr.Y[p.Inizio], p.NumVertici, p.Segno, 0, 0);
        const float fc = p.Legge.FcCls;
        if (!(fc > 0)) continue;
        const float g = AlfaLegame(p.Legge, v);
        const float fd = p.Legge.Fd;
        c.N += fd * m.A * g / fc;
        c.Sx += fd * m.Sy * g / fc;
        c.Sy += fd * m.Sx * g / fc;
    }
    c.AggiungiAcciai(sr.Barre, SigmaBarra(sr.AccArm, v));
    const Risultante rc = c.Chiudi();
    l.NmaxCompr = rc.N;
    if (rc.N != 0) {
        l.MrxCompr = rc.N * (rc.Y - y0);
        l.MryCompr = rc.N * (rc.X - x0);
    }
    // Every bar and bolt at its design strength in tension.
    SommeForze t;
    t.AggiungiAcciai(sr.Barre, -sr.AccArm.Fyd);
    t.AggiungiAcciai(sr.Bulloni, -sr.AccBull.Fyd);
    const Risultante rt = t.Chiudi();
    l.NmaxTraz = rt.N;
    if (rt.N != 0) {
        l.MrxTraz = rt.N * (rt.Y - y0);
        l.MryTraz = rt.N * (rt.X - x0);
    }
    if (!Finito(l.NmaxCompr) || !Finito(l.MrxCompr) || !Finito(l.MryCompr) ||
        !Finito(l.NmaxTraz) || !Finito(l.MrxTraz) || !Finito(l.MryTraz))
        return LimitiAssiali{};
    return l;
}

LimitiAssiali CalcolaLimitiAssiali(const Sezione& s, const Polo& polo) {
    return CalcolaLimitiAssiali(RuotaSezione(s, 1.0f, 0.0f), polo.Xs, polo.Ys);
}

namespace {

// A kind of steel that the section does not hold (no active bar, or no active bolt) sets no
// limit of its own: the limit of the kind present stands in for it. Without this a section
// of bars alone would reach "first yield" at the bolt steel's yield strain.
Deformazioni LimitiAcciai(const SezioneRuotata& sr, float yn, float epsA, float epsB,
                          bool snerv) {
    if (sr.Barre.empty()) epsA = epsB;
    else if (sr.Bulloni.empty()) epsB = epsA;
    return Limiti(sr, yn, epsA, epsB, snerv);
}

}  // namespace

Deformazioni LimitiRottura(const SezioneRuotata& sr, float yn) {
    return LimitiAcciai(sr, yn, sr.AccArm.Epsud, sr.AccBull.Epsud, false);
}

Deformazioni LimitiSnervamento(const SezioneRuotata& sr, float yn) {
    return LimitiAcciai(sr, yn, sr.AccArm.EpsYd, sr.AccBull.EpsYd, true);
}

Deformazioni ConCurvatura(float ymax, float ymin, float yn, float kappa) {
    Deformazioni d;
    d.Epsc = (ymax - yn) * kappa;
    d.Epss = -kappa * (yn - ymin);
    return d;
}

Risultanti CercaEquilibrio(const SezioneRuotata& sr, float n, TipoConfigurazione tipo,
                           float kappa, LavoroStrisce& lavoro) {
    Risultanti r;
    // No top fibre, no active steel, or steel at or above the top: no strain plane exists.
    if (sr.T < 0 || !sr.HaAcciaio() || !(sr.YMax > sr.YMin)) return r;
    const LimitiAssiali l = CalcolaLimitiAssiali(sr, 0, 0);
    const double N = n;
    double s;
    if (N > 0)
        s = l.NmaxCompr != 0 ? 90.0 * N / l.NmaxCompr + 10 : 10;
    else
        s = l.NmaxTraz != 0 ? 10 - 110.0 * N / l.NmaxTraz : 10;
    // The tension formula passes through 0 at N = NmaxTraz/11: a step of a few
    // micrometres would crawl for thousands of passes, and 0 would stop the search at its
    // first pass. The first step is never shorter than 1 cm.
    if (std::fabs(s) < PassoMinimoIniziale) s = s < 0 ? -PassoMinimoIniziale : PassoMinimoIniziale;
    const float ymax = sr.YMax, ymin = sr.YMin;
    double yn = ymin + (static_cast<double>(ymax) - ymin) * 0.8;

    Configurazione c;
    c.YMax = ymax;
    c.YMin = ymin;
    double res = 0;
    int passi = 0;
    do {
        const float ynf = static_cast<float>(yn);
        Deformazioni d;
        if (tipo == Rottura)
            d = LimitiRottura(sr, ynf);
        else if (tipo == Snervamento)
            d = LimitiSnervamento(sr, ynf);
        else
            d = ConCurvatura(ymax, ymin, ynf, kappa);
        c.YNeutro = ynf;
        c.Epsc = d.Epsc;
        c.Epss = d.Epss;
        const Risultante rc = IntegraCompressione(sr, c, lavoro);
        const Risultante rt = IntegraTrazione(sr, c, lavoro);
        res = N - (static_cast<double>(rc.N) + rt.N);
        r.Nc = rc.N;
        r.xc = rc.X;
        r.yc = rc.Y;
        r.Nt = rt.N;
        r.xt = rt.X;
        r.yt = rt.Y;
        r.epsc = d.Epsc;
        r.epss = d.Epss;
        ++passi;
        // Raising the axis shrinks the compressed zone: a positive residual wants a
        // negative step. Moving the wrong way reverses the step and takes a fifth of it.
        if (res * s > 0 && std::fabs(res) > 1) {
            s = -0.2 * s;
            yn += s;
        } else if (std::fabs(res) > 1) {
            yn += s;
        }
    } while (std::fabs(res) > 1 && std::fabs(s) > 1e-6 && passi < MaxPassiEquilibrio);
    r.yNeutro = static_cast<float>(yn);
    r.Passi = passi;
    r.Converge = std::fabs(res) <= 1;
    return r;
}

Risultanti CercaEquilibrio(const SezioneRuotata& sr, float n, TipoConfigurazione tipo,
                           float kappa) {
    LavoroStrisce lavoro;
    return CercaEquilibrio(sr, n, tipo, kappa, lavoro);
}

PuntoDominio PuntoDaRisultanti(const SezioneRuotata& sr, const Risultanti& r, const Polo& polo) {
    const float c = sr.C, s = sr.S;
    PuntoDominio p;
    p.Nc = r.Nc;
    p.Nt = r.Nt;
    p.xc = r.xc * c - r.yc * s;
    p.yc = r.xc * s + r.yc * c;
    p.xt = r.xt * c - r.yt * s;
    p.yt = r.xt * s + r.yt * c;
    p.Mx = (p.yc - polo.Ys) * p.Nc + (p.yt - polo.Ys) * p.Nt;
    p.My = (p.xc - polo.Xs) * p.Nc + (p.xt - polo.Xs) * p.Nt;
    p.epsc = r.epsc;
    p.epss = r.epss;
    p.yNeutro = r.yNeutro;
    p.Converge = r.Converge;
    const float v[] = {p.Mx, p.My, p.Nc, p.Nt, p.xc, p.yc, p.xt, p.yt, p.epsc, p.epss, p.yNeutro};
    for (float x : v)
        if (!Finito(x)) {  // a degenerate section: nothing of it may reach a caller
            PuntoDominio vuoto;
            vuoto.Converge = false;
            return vuoto;
        }
    return p;
}

bool HaDominio(const Sezione& s) {
    bool poligono = false, acciaio = false;
    for (const Poligono& p : s.Poligoni)
        if (p.NumVertici > 0) poligono = true;
    for (const Armatura& a : s.Armature)
        if (!a.Congelata) acciaio = true;
    for (const Bullone& b : s.Bulloni)
        if (!b.Congelato) acciaio = true;
    return poligono && acciaio;
}

Dominio CalcolaDominio(const Sezione& s, const Polo& polo, float n, TipoConfigurazione tipo,
                       int fili) {
    Dominio d;
    d.N = n;
    if (!HaDominio(s)) {
        d.Esito = EsitoDominio::SenzaAcciaio;
        return d;
    }
    if (!CalcolaLimitiAssiali(s, polo).Contiene(n)) {
        d.Esito = EsitoDominio::FuoriLimiti;
        return d;
    }
    PerOgniIndice(NumDirezioni, fili, [&](int k) {
        const SezioneRuotata sr = SezioneDirezione(s, k);
        LavoroStrisce lavoro;
        d.Punti[k] = PuntoDaRisultanti(sr, CercaEquilibrio(sr, n, tipo, 0, lavoro), polo);
    });
    d.Esito = EsitoDominio::Calcolato;
    return d;
}

int FiliDisponibili() {
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

}  // namespace tef
