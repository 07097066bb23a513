// The input chapter: the section drawing with centroid, central ellipse of inertia and
// kern; the data of every polygon with its picture, its law and its vertices; the bars and
// the bolts; the geometric properties of the homogenised section and the kern's vertices.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <QPolygonF>

#include "materials/Legami.h"
#include "report/Capitoli.h"
#include "report/ElementiRelazione.h"

namespace tef {

namespace C = ColoriStampa;

namespace {

constexpr float YTopInput = 240;  // where the chapter continues on a new page
// Right edge of the values of the right-hand column: the labels of the design strengths
// with their unit are too long for the values to end at 1800 without touching them.
constexpr float XValoriDestra = 1930;

QString F2(double v) { return Q(TestoNumero(v, 2)); }

// A row of two label/value pairs: labels at 250 and 1050, values right-aligned at 950 and
// 1800; an empty label leaves its half empty.
void Riga(FoglioRelazione& f, float y, const QString& l1, const QString& v1, const QString& l2,
          const QString& v2) {
    f.ColoreTesto(C::Nero);
    if (!l1.isEmpty()) {
        f.Scrivi(250, y, l1);
        f.ScriviDestra(950, y, v1);
    }
    if (!l2.isEmpty()) {
        f.Scrivi(1050, y, l2);
        f.ScriviDestra(XValoriDestra, y, v2);
    }
}

// Five groups of "Num.", "x", "y" across the width.
SchemaTabella SchemaVertici(const Parametri& par) {
    SchemaTabella t;
    t.Gruppi = 5;
    const QString x = Q(ConUnita("x (%s)", par, GrLunghezze));
    const QString y = Q(ConUnita("y (%s)", par, GrLunghezze));
    for (int g = 0; g < 5; ++g) {
        const float o = 450.0f * static_cast<float>(g);
        t.Spesse.push_back(250 + o);
        t.Sottili.push_back(340 + o);
        t.Sottili.push_back(515 + o);
        t.Destra.push_back({330 + o, 505 + o, 680 + o});
        t.Intestazioni.push_back({260 + o, "Num."});
        t.Intestazioni.push_back({350 + o, x});
        t.Intestazioni.push_back({525 + o, y});
    }
    t.Spesse.push_back(2500);
    return t;
}

// Four groups of "Num.", "x", "y", "mm" across the width.
SchemaTabella SchemaAcciai(const Parametri& par) {
    SchemaTabella t;
    t.Gruppi = 4;
    const QString x = Q(ConUnita("x (%s)", par, GrLunghezze));
    const QString y = Q(ConUnita("y (%s)", par, GrLunghezze));
    for (int g = 0; g < 4; ++g) {
        const float o = 562.5f * static_cast<float>(g);
        t.Spesse.push_back(250 + o);
        t.Sottili.push_back(340 + o);
        t.Sottili.push_back(510 + o);
        t.Sottili.push_back(680 + o);
        t.Destra.push_back({330 + o, 500 + o, 670 + o, 802 + o});
        t.Intestazioni.push_back({260 + o, "Num."});
        t.Intestazioni.push_back({350 + o, x});
        t.Intestazioni.push_back({520 + o, y});
        t.Intestazioni.push_back({690 + o, "mm"});
    }
    t.Spesse.push_back(2500);
    return t;
}

VoceTabella VocePunto(const Parametri& par, int numero, float x, float y) {
    return VoceTabella{{QString::number(numero), Q(TestoUnita(par, GrLunghezze, x)),
                        Q(TestoUnita(par, GrLunghezze, y))}};
}

// The section drawing of the first page.
void DisegnoInput(FoglioRelazione& f, ContestoRelazione& c, const Contorno& nocciolo) {
    const Sezione& s = c.S;
    f.Penna(C::Nero, 3);
    f.Pennello(C::Bianco);
    f.RettangoloArrotondato(250, 400, 2500, 2000);
    f.Pennello(Qt::NoBrush);
    const ScalaDisegno d = AdattaSezione(s, 2150, 1500, 1375, 1950);
    if (!d.Valida) return;
    f.Ritaglia(250, 400, 2500, 2000);
    GrigliaStampa(f, d, 10, 251, 401, 2499, 1999);
    DisegnaSezioneStampa(f, s, d);

    const ProprietaGeometriche& g = c.Geo;
    if (g.Area != 0 && std::isfinite(g.Area)) {
        const float gx = d.X(g.Xg), gy = d.Y(g.Yg);
        f.Penna(C::Blu, 2);
        f.Linea(gx - 16, gy, gx + 16, gy);
        f.Linea(gx, gy - 16, gx, gy + 16);
        f.Carattere(8);
        f.ColoreTesto(C::Blu);
        f.Scrivi(gx + 10, gy + 5, "G");
        // Central ellipse of inertia: rb along the direction Alfa, ra across it.
        const float ra = std::sqrt(std::fabs(g.Jga / g.Area));
        const float rb = std::sqrt(std::fabs(g.Jgb / g.Area));
        const float ca = std::cos(g.Alfa), sa = std::sin(g.Alfa);
        QPolygonF e;
        const int n = 72;
        for (int k = 0; k < n; ++k) {
            const float t = 2 * 3.14159265f * static_cast<float>(k) / static_cast<float>(n);
            const float u = rb * std::cos(t), v = ra * std::sin(t);
            e << f.PF(d.X(g.Xg + u * ca - v * sa), d.Y(g.Yg + u * sa + v * ca));
        }
        f.Penna(C::Rosso, 2, Qt::DotLine);
        f.Painter().drawPolygon(e);
        if (s.NumPoligoni() > 0 && nocciolo.NumVertici() > 0) {
            QPolygonF k;
            for (int i = 0; i < nocciolo.NumVertici(); ++i)
                k << f.PF(d.X(nocciolo.X[i]), d.Y(nocciolo.Y[i]));
            f.Penna(C::Viola, 2);
            f.Pennello(QBrush(C::Viola, Qt::BDiagPattern));
            f.Painter().drawPolygon(k);
            f.Pennello(Qt::NoBrush);
            f.Carattere(6);
            f.ColoreTesto(C::Rosso);
            for (int i = 0; i < std::min(2, nocciolo.NumVertici()); ++i)
                f.Scrivi(d.X(nocciolo.X[i]) + 8, d.Y(nocciolo.Y[i]) - 30, QString::number(i + 1));
        }
    }

    // Numbers: vertex/[polygon] beside each vertex (on the other side of it at the frame's
    // edges; left out where it would cover another), the list number of each bar and bolt
    // left of its symbol.
    f.Carattere(6);
    const float h = f.AltezzaRiga();
    EtichetteSenzaSovrapposizioni libere;
    f.ColoreTesto(C::Verde);
    for (int k = 0; k < s.NumArmature(); ++k) {
        const Armatura& a = s.Armature[k];
        if (a.Congelata) continue;
        const QString t = QString::number(k + 1);
        const float w = f.LarghezzaTesto(t);
        const float x = d.X(a.X) - std::max(25.0f, RaggioBarra(d, a.Diametro) + 8) - w;
        if (libere.Prendi(x, d.Y(a.Y) - 18, w, h)) f.Scrivi(x, d.Y(a.Y) - 18, t);
    }
    for (int k = 0; k < s.NumBulloni(); ++k) {
        const Bullone& b = s.Bulloni[k];
        if (b.Congelato) continue;
        const QString t = QString::number(k + 1);
        const float w = f.LarghezzaTesto(t);
        const float x = d.X(b.X) - 25 - w;
        if (libere.Prendi(x, d.Y(b.Y) - 18, w, h)) f.Scrivi(x, d.Y(b.Y) - 18, t);
    }
    f.ColoreTesto(C::Nero);
    for (int k = 0; k < s.NumPoligoni(); ++k) {
        const Poligono& q = s.Poligoni[k];
        for (int i = 0; i < std::min(q.NumVertici, MaxVertici); ++i) {
            const QString t = QString("%1/[%2]").arg(i + 1).arg(k + 1);
            const float w = f.LarghezzaTesto(t);
            float x = d.X(q.X[i]) + 7.5f, y = d.Y(q.Y[i]) + 7.5f;
            if (x + w > 2490) x = d.X(q.X[i]) - 7.5f - w;
            if (y + h > 1995) y = d.Y(q.Y[i]) - 7.5f - h;
            if (libere.Prendi(x, y, w, h)) f.Scrivi(x, y, t);
        }
    }
    f.ColoreTesto(C::Nero);
    f.FineRitaglio();
}

// One polygon's block from y; returns where the next block starts.
float BloccoPoligono(FoglioRelazione& f, ContestoRelazione& c, int k, float y) {
    const Poligono& q = c.S.Poligoni[k];
    const Parametri& par = c.Unita;
    const int n = std::min(q.NumVertici, MaxVertici);
    const float altezza = std::max(370.0f + 35 * static_cast<float>(n / 5 + 1),
                                   430.0f + 35 * static_cast<float>(RigheGruppi(n, 5)));
    y = f.Spazio(y, altezza, YTopInput, 430 + 35);
    const float yt = y + 90;
    f.Carattere(8);
    f.TitoloParagrafo(yt, QString("Poligono [%1]").arg(k + 1));
    const float fc = c.S.ParCls.FC_cls;
    const int legame = std::clamp<int>(q.Legame, 0, NumLegami - 1);
    const bool acciaio = q.Legame == LegameAcciaio;
    Riga(f, yt + 60, "Coeff. omogeneizzazione SLE:", F2(q.Omog), acciaio ? "" : "Classe cls:",
         QString::fromUtf8(std::string(q.Classe, strnlen(q.Classe, LunghClasse)).c_str()));
    Riga(f, yt + 100, "Reagente a trazione:", q.Traz ? "SI" : "NO", "Tipo dominio:",
         q.Legame >= 0 && q.Legame < NumLegami ? QString::fromUtf8(NomiLegamiReport[legame])
                                               : "n.d.");
    Riga(f, yt + 140, "Fattore di confidenza FC:", F2(fc),
         Q(ConUnita("Resistenza di calcolo fd (%s):", par, GrTensioni)),
         Q(TestoUnita(par, GrTensioni, q.Fd / fc)));
    Riga(f, yt + 180, "Deformazione epsc0:", Q(Testo5(q.Epsc0)),
         "Deformazione epscu:", Q(Testo5(q.Epscu)));

    f.Penna(C::Nero, 3);
    f.Pennello(C::Bianco);
    f.RettangoloArrotondato(1975, yt + 60, 2225, yt + 220);
    f.Pennello(Qt::NoBrush);
    MiniaturaPoligono(f, q, 200, 110, 2100, yt + 195);
    SchizzoLegame(f, 2250, yt + 60, 2500, yt + 220, q.Legame, q.Epsc0, q.Epscu, q.Fd / fc,
                  q.Incrudimento);

    std::vector<VoceTabella> voci;
    for (int i = 0; i < n; ++i) voci.push_back(VocePunto(par, i + 1, q.X[i], q.Y[i]));
    f.Carattere(6);
    const float ultima = DisegnaTabella(f, SchemaVertici(par), voci, yt + 290, YTopInput);
    f.Carattere(8);
    return ultima + 35 - 30;
}

// The block of the bars (bulloni false) or of the bolts; returns where the next block
// starts.
float BloccoAcciai(FoglioRelazione& f, ContestoRelazione& c, bool bulloni, float y) {
    const Sezione& s = c.S;
    const Parametri& par = c.Unita;
    std::vector<VoceTabella> voci;
    if (bulloni) {
        for (int k = 0; k < s.NumBulloni(); ++k) {
            const Bullone& b = s.Bulloni[k];
            if (b.Congelato) continue;
            VoceTabella v = VocePunto(par, k + 1, b.X, b.Y);
            v.Valori.push_back(Q(TestoNumero(b.Diametro, 0)) + (b.AreaNetta ? "n" : ""));
            voci.push_back(v);
        }
    } else {
        for (int k = 0; k < s.NumArmature(); ++k) {
            const Armatura& a = s.Armature[k];
            if (a.Congelata) continue;
            VoceTabella v = VocePunto(par, k + 1, a.X, a.Y);
            v.Valori.push_back(Q(TestoNumero(a.Diametro, 0)));
            voci.push_back(v);
        }
    }
    if (voci.empty()) return y;
    const int m = static_cast<int>(voci.size());
    const float altezza = std::max(370.0f + 35 * static_cast<float>(m / 4 + 1),
                                   340.0f + 35 * static_cast<float>(RigheGruppi(m, 4)));
    y = f.Spazio(y, altezza, YTopInput, 340 + 35);
    const Acciaio& a = bulloni ? s.AccBull : s.AccArm;
    f.Carattere(8);
    f.TitoloCapitolo(y + 50,
                     bulloni ? "Dati di input dei bulloni" : "Dati di input delle armature");
    Riga(f, y + 120, "Coeff. omogeneizzazione SLE:", F2(a.Omog), "Tipo Acciaio:",
         QString::fromUtf8(std::string(a.Tipo, strnlen(a.Tipo, LunghTipoAcciaio)).c_str()));
    Riga(f, y + 160, "Fattore di incrudimento:", F2(a.Incr), "Tipo dominio:", "Elasto-plastico");
    Riga(f, y + 200, "Fattore di confidenza FC", F2(a.FC),
         Q(ConUnita("Resistenza di calcolo fyd (%s):", par, GrTensioni)),
         Q(TestoUnita(par, GrTensioni, a.Fyd)));
    Riga(f, y + 240, "Deformazione epsc0:", Q(Testo5(a.Fyd / a.E)),
         "Deformazione epscu:", Q(Testo5(-a.Epsud)));
    SchizzoLegame(f, 2250, y + 115, 2500, y + 275, LegameAcciaio, a.Fyd / a.E, -a.Epsud, a.Fyd,
                  a.Incr);
    f.Carattere(6);
    const float ultima = DisegnaTabella(f, SchemaAcciai(par), voci, y + 290, YTopInput);
    f.Carattere(8);
    return ultima + 35 - 30;
}

float BloccoGeometria(FoglioRelazione& f, ContestoRelazione& c, const Contorno& nocciolo, float y) {
    const Parametri& par = c.Unita;
    const ProprietaGeometriche& g = c.Geo;
    y = f.Spazio(y, 380, YTopInput);
    f.Carattere(8);
    f.TitoloCapitolo(y + 50, "Caratteristiche geometriche sezione omogeneizzata");
    ValoriGeometrici v;
    v.Xg = g.Xg;
    v.Yg = g.Yg;
    v.Area = g.Area;
    v.Jx = g.Jgx;
    v.Jy = g.Jgy;
    v.Jxy = g.Jgxy;
    v.Alfa = g.Alfa;
    v.Ja = g.Jga;
    v.Jb = g.Jgb;
    v.Ra = g.Area != 0 ? std::sqrt(std::fabs(g.Jga / g.Area)) : NAN;
    v.Rb = g.Area != 0 ? std::sqrt(std::fabs(g.Jgb / g.Area)) : NAN;
    v.Xs = static_cast<float>(g.Xs);
    v.Ys = static_cast<float>(g.Ys);
    ScriviValoriGeometrici(f, par, v, y);
    y += 380;

    if (nocciolo.NumVertici() > 0) {
        const int righe = RigheGruppi(nocciolo.NumVertici(), 5);
        y = f.Spazio(y, static_cast<float>(30 + 70 + 50 + 35 * std::min(righe, 2)), YTopInput);
        f.TitoloParagrafo(y + 30, "Coordinate vertici nocciolo centrale d'inerzia");
        std::vector<VoceTabella> voci;
        for (int i = 0; i < nocciolo.NumVertici(); ++i)
            voci.push_back(VocePunto(par, i + 1, nocciolo.X[i], nocciolo.Y[i]));
        f.Carattere(6);
        const float ultima = DisegnaTabella(f, SchemaVertici(par), voci, y + 100, YTopInput);
        f.Carattere(8);
        y = ultima + 35;
    }
    return y;
}

}  // namespace

void CapitoloInput(FoglioRelazione& f, ContestoRelazione& c) {
    f.IniziaBlocco(400);
    f.Carattere(8);
    const Contorno nocciolo = c.S.NumPoligoni() > 0 ? CalcolaNocciolo(c.S) : Contorno{};
    DisegnoInput(f, c, nocciolo);

    float y = 2050;
    f.Carattere(8);
    f.TitoloCapitolo(y, "Dati di input dei singoli poligoni componenti la sezione");
    bool poligoni = false;
    for (int k = 0; k < c.S.NumPoligoni(); ++k)
        if (c.S.Poligoni[k].NumVertici > 0) {
            y = BloccoPoligono(f, c, k, y);
            poligoni = true;
        }
    if (!poligoni) y += 60;  // the next heading below this one
    y = BloccoAcciai(f, c, false, y);
    y = BloccoAcciai(f, c, true, y);
    BloccoGeometria(f, c, nocciolo, y);
    f.Carattere(8);
}

}  // namespace tef
