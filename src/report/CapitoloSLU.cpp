// The SLU chapter: for every ultimate combination within the section's axial limits, the
// rupture and first-yield domains in the plane of the moments with the load point and the
// resisting point, the actions and the safety coefficient, and the 24 points of each
// domain.
#include <algorithm>
#include <cmath>

#include <QPolygonF>

#include "analysis/CoefficienteSicurezza.h"
#include "analysis/Dominio.h"
#include "report/Capitoli.h"
#include "report/ElementiRelazione.h"

namespace tef {

namespace C = ColoriStampa;

namespace {

// The y given as the top of the sheet to Spazio, DisegnaTabella and LegendaSimboli; it is the same
// 290 passed to IniziaBlocco and TitoloCapitolo.
constexpr float YTopSLU = 290;
// The centre of the plot frame 250..1900 by 400..1620, so the 600 units that the frame R maps to
// fit on every side of the origin.
constexpr float OX = 1075, OY = 1010;  // origin of the plane of the moments

// Narrows the moment to float before TestoUnita turns it into text in the user's units.
QString M(const Parametri& par, double v) {
    return Qs(TestoUnita(par, GrMomenti, static_cast<float>(v)));
}

// The frame of the plot: the next multiple of 500 000 daNcm above the largest moment.
double Riquadro(const Dominio& d) {
    // Starts at 0 and skips non-finite points. If every point is skipped or zero, the frame is 500
    // 000, so the scale 600 / R in GraficoDomini never divides by zero.
    double a = 0;
    for (const PuntoDominio& p : d.Punti)
        if (std::isfinite(p.Mx) && std::isfinite(p.My))
            a = std::max({a, std::fabs(static_cast<double>(p.Mx)), std::fabs(static_cast<double>(p.My))});
    // floor + 1 always goes strictly above the largest moment. 1 230 000 gives floor(2.46) + 1 =
    // 3, so 1 500 000; an exact 1 000 000 also gives 1 500 000.
    return (std::floor(a / 500000.0) + 1) * 500000.0;
}

// A double arrowhead pointing along (dx, dy) at (x, y), the sign of a moment vector, with
// a curved arrow turning around the shaft behind it.
void Freccia(FoglioRelazione& f, float x, float y, float dx, float dy) {
    // (nx, ny) is (dx, dy) turned by 90°. The two heads sit at the tip and 22 units behind it, and
    // each has two strokes 25 back and 12 to either side.
    const float nx = -dy, ny = dx;
    for (float o : {0.0f, 22.0f}) {
        const float px = x - dx * o, py = y - dy * o;
        f.Linea(px, py, px - dx * 25 + nx * 12, py - dy * 25 + ny * 12);
        f.Linea(px, py, px - dx * 25 - nx * 12, py - dy * 25 - ny * 12);
    }
    // The curved arrow: three quarters of a flattened circle around the shaft, seen aslant,
    // ending in a small tip.
    QPolygonF arco;
    // The loop samples t from -0.6 to 4.1 rad, a span of 4.7 rad (about three quarters of a turn),
    // on an ellipse centred 75 units behind the tip. The ellipse has radius 20 across the shaft
    // and 7 along it, so it looks seen aslant.
    const float cx = x - dx * 75, cy = y - dy * 75;
    const float r = 20, schiacciato = 7;
    float ex = 0, ey = 0, tx = 0, ty = 0;
    for (int k = 0; k <= 27; ++k) {
        const float t = -0.6f + 4.7f * k / 27;
        const float a = r * std::cos(t), b = schiacciato * std::sin(t);
        const float px = cx + nx * a + dx * b, py = cy + ny * a + dy * b;
        arco << f.PF(px, py);
        // The step between the last two samples becomes the direction of the tip. The first step,
        // taken from (0, 0), is overwritten on the next pass.
        tx = px - ex;
        ty = py - ey;
        ex = px;
        ey = py;
    }
    f.Painter().drawPolyline(arco);
    const float l = std::hypot(tx, ty);
    // Guards the division when the last step has zero length; the tip strokes go 10 back and 6 to
    // each side.
    if (l > 0) {
        tx /= l;
        ty /= l;
        f.Linea(ex, ey, ex - tx * 10 - ty * 6, ey - ty * 10 + tx * 6);
        f.Linea(ex, ey, ex - tx * 10 + ty * 6, ey - ty * 10 - tx * 6);
    }
}

// My is drawn upward by subtracting from OY. The labels read d.Punti[0], [6], [12] and [18], so
// the domain must hold at least 19 points.
void Dominio2D(FoglioRelazione& f, const Dominio& d, double scala, const QColor& colore,
               float spessore) {
    QPolygonF poly;
    for (const PuntoDominio& p : d.Punti)
        poly << f.PF(OX + static_cast<float>(scala * p.Mx), OY - static_cast<float>(scala * p.My));
    f.Penna(colore, spessore);
    f.Painter().drawPolygon(poly);
    // The outline uses the given width; the circle at each point then uses width 2.
    f.Penna(colore, 2);
    for (const QPointF& q : poly) f.Painter().drawEllipse(q, 8 * f.Unita(), 8 * f.Unita());
    f.Carattere(6);
    f.ColoreTesto(colore);
    for (int k : {0, 6, 12, 18}) {
        const PuntoDominio& p = d.Punti[k];
        f.Scrivi(OX + static_cast<float>(scala * p.Mx) + 12,
                 OY - static_cast<float>(scala * p.My) - 34, QString::number(k + 1));
    }
    f.ColoreTesto(C::Nero);
}

void GraficoDomini(FoglioRelazione& f, const Parametri& par, const Combinazione& comb,
                   const Dominio& snerv, const Dominio& rott, const EsitoCoefficiente& cs) {
    f.Penna(C::Nero, 3);
    f.Pennello(C::Bianco);
    f.RettangoloArrotondato(250, 400, 1900, 1620);
    f.Pennello(Qt::NoBrush);
    // Clips all later drawing to the frame until FineRitaglio at the end, so points beyond R stay
    // inside the box.
    f.Ritaglia(250, 400, 1900, 1620);
    // With R = 1 500 000, scala = 0.0004, so the five grid lines at 120-unit steps read 300 000 …
    // 1 500 000 (0.2 * w * R).
    const double R = Riquadro(rott);
    const double scala = 600.0 / R;

    // Grid with the values of the positive lines.
    f.Carattere(6);
    f.ColoreTesto(C::Grigio);
    for (int w = 1; w <= 5; ++w) {
        const float o = 120.0f * w;
        f.Penna(C::Argento, 1);
        f.Linea(260, OY - o, 1890, OY - o);
        f.Linea(260, OY + o, 1890, OY + o);
        f.Linea(OX + o, 1610, OX + o, 410);
        f.Linea(OX - o, 1610, OX - o, 410);
        const QString v = M(par, 0.2 * w * R);
        f.Scrivi(265, OY - o + 4, v);
        f.ScriviVerticale(OX + o - 32, 1600, v);
    }
    f.ColoreTesto(C::Nero);

    // Axes.
    f.Penna(C::Nero, 2);
    f.Linea(260, OY, 1890, OY);
    f.Linea(OX, 1610, OX, 410);
    // The arrows sit at the positive ends of the axes, pointing right (1, 0) and up (0, -1).
    Freccia(f, 1880, OY, 1, 0);
    Freccia(f, OX, 420, 0, -1);
    f.Carattere(8);
    f.Scrivi(1790, OY + 35, "Mx+");
    f.Scrivi(OX + 45, 420, "My+");

    // Rupture is drawn first, so the thin grey yield polygon stays visible on top of the thick red
    // one.
    Dominio2D(f, rott, scala, C::Rosso, 6);
    Dominio2D(f, snerv, scala, C::Grigio, 1);

    // Legend, in the lower-left corner, which a domain around the origin leaves free.
    f.Carattere(6);
    f.Penna(C::Rosso, 6);
    f.Linea(280, 1550, 360, 1550);
    f.Scrivi(375, 1533, "Dominio Rottura");
    f.Penna(C::Grigio, 1);
    f.Linea(280, 1592, 360, 1592);
    f.Scrivi(375, 1575, "Dominio Snervamento");

    // Resisting point on the load ray, then the load point.
    const QPointF o = f.PF(OX, OY);
    // The lime ray and the resisting point (Mrx, Mry) are drawn only when the coefficient search
    // found a point on the rupture domain.
    if (cs.Trovato) {
        const QPointF r = f.PF(OX + static_cast<float>(scala * cs.Mrx), OY - static_cast<float>(scala * cs.Mry));
        f.Penna(C::Lime, 3);
        f.Painter().drawLine(o, r);
        f.Pennello(C::Lime);
        f.Painter().drawEllipse(r, 12 * f.Unita(), 12 * f.Unita());
    }
    // The load point is red only when there is a coefficient below 1. It is maroon otherwise,
    // including when HaValore is false.
    const bool sotto = cs.HaValore() && cs.Coefficiente < 1;
    const QColor colore = sotto ? C::Rosso : C::Marrone;
    f.Penna(colore, 1);
    f.Pennello(colore);
    f.Painter().drawEllipse(f.PF(OX + static_cast<float>(scala * comb.Mx), OY - static_cast<float>(scala * comb.My)),
                            12 * f.Unita(), 12 * f.Unita());
    // The brush and pen are reset before the clip ends, so later drawing is not filled lime or
    // coloured.
    f.Pennello(Qt::NoBrush);
    f.Penna(C::Nero, 1);
    f.FineRitaglio();
}

void BoxSLU(FoglioRelazione& f, const Parametri& par, const Combinazione& comb,
            const EsitoCoefficiente& cs) {
    // The actions box comes from BoxSollecitazioni at 1220. Beside it, the coefficient box
    // 1950..2500 has four 60-unit rows (Nr, Mrx, Mry, coefficient), split by dotted lines. A note
    // area sits below the thick line at 1510.
    BoxSollecitazioni(f, "Sollecitazioni - SLU", par, comb, 1220, 8);
    f.Penna(C::Nero, 3);
    f.Pennello(C::Bianco);
    f.Rettangolo(1950, 1270, 2500, 1620);
    f.Pennello(Qt::NoBrush);
    f.Carattere(8);
    IntestazioneBox(f, 1220, "Coefficiente di sicurezza");
    f.Penna(C::Nero, 3);
    f.Linea(1950, 1510, 2500, 1510);
    f.Penna(C::Nero, 1);
    f.Linea(2200, 1270, 2200, 1510);
    f.Penna(C::Nero, 1, Qt::DotLine);
    for (float y : {1330.0f, 1390.0f, 1450.0f}) f.Linea(1950, y, 2500, y);
    f.Penna(C::Nero, 1);

    const QString nd = "n.d.";
    f.ColoreTesto(C::Nero);
    f.Scrivi(1960, 1285, Qs(ConUnita("Nr (%s):", par, GrForze)));
    // Nr is the combination's own N, the axial force at which both domains were computed.
    f.ScriviDestra(2480, 1285, Qs(TestoUnita(par, GrForze, comb.N)));
    f.Scrivi(1960, 1345, Qs(ConUnita("Mrx (%s):", par, GrMomenti)));
    f.ScriviDestra(2480, 1345, cs.Trovato ? M(par, cs.Mrx) : nd);
    f.Scrivi(1960, 1405, Qs(ConUnita("Mry (%s):", par, GrMomenti)));
    f.ScriviDestra(2480, 1405, cs.Trovato ? M(par, cs.Mry) : nd);
    f.Scrivi(1960, 1465, "Coeff. Sicur.");
    // Infinito is tested before Trovato. A coefficient of exactly 1 is shown in red, matching the
    // note "OK se >1.0".
    if (cs.Infinito) {
        f.ColoreTesto(C::Verde);
        f.ScriviDestra(2480, 1465, "infinito");
    } else if (cs.Trovato) {
        f.ColoreTesto(cs.Coefficiente > 1 ? C::Verde : C::Rosso);
        f.ScriviDestra(2480, 1465, Qs(TestoNumero(cs.Coefficiente, 4)));
    } else {
        f.ScriviDestra(2480, 1465, nd);
    }
    f.ColoreTesto(C::Nero);
    f.Carattere(6);
    f.Scrivi(1960, 1525, "Coeff. Sicur.=Mr/M (verifica OK se >1.0)");
    // The red explanation appears only in the case that printed n.d. for the coefficient.
    if (!cs.Trovato && !cs.Infinito) {
        f.ColoreTesto(C::Rosso);
        f.Scrivi(1960, 1560, "Il raggio del carico non incontra");
        f.Scrivi(1960, 1590 - 2, "il dominio di rottura");
        f.ColoreTesto(C::Nero);
    }
}

SchemaTabella SchemaDominio(const Parametri& par, const char* mx, const char* my) {
    // Num | Mx | My | Nc | xc | yc | Nt | xt | yt | epsc | epss
    static const float bordi[] = {250, 330, 560, 790, 1010, 1190, 1370, 1590, 1770, 1950, 2225, 2500};
    SchemaTabella t;
    t.Gruppi = 1;
    t.HBanda = 40;
    t.Spesse = {250, 2500};
    std::vector<float> destra;
    for (int k = 1; k < 11; ++k) t.Sottili.push_back(bordi[k]);
    for (int k = 1; k <= 11; ++k) destra.push_back(bordi[k] - 12);
    t.Destra.push_back(destra);
    const QString titoli[] = {
        "Num.",
        Qs(ConUnita(mx, par, GrMomenti)),
        Qs(ConUnita(my, par, GrMomenti)),
        Qs(ConUnita("Nc (%s)", par, GrForze)),
        Qs(ConUnita("xc (%s)", par, GrLunghezze)),
        Qs(ConUnita("yc (%s)", par, GrLunghezze)),
        Qs(ConUnita("Nt (%s)", par, GrForze)),
        Qs(ConUnita("xt (%s)", par, GrLunghezze)),
        Qs(ConUnita("yt (%s)", par, GrLunghezze)),
        "epsc",
        "epss",
    };
    for (int k = 0; k < 11; ++k) t.Intestazioni.push_back({bordi[k] + 10, titoli[k]});
    return t;
}

// One row per direction, numbered from 1, with the moment columns in the user's units.
std::vector<VoceTabella> VociDominio(const Parametri& par, const Dominio& d) {
    std::vector<VoceTabella> v;
    for (int k = 0; k < NumDirezioni; ++k) {
        const PuntoDominio& p = d.Punti[k];
        v.push_back({{QString::number(k + 1), M(par, p.Mx), M(par, p.My),
                      Qs(TestoUnita(par, GrForze, p.Nc)), Qs(TestoUnita(par, GrLunghezze, p.xc)),
                      Qs(TestoUnita(par, GrLunghezze, p.yc)), Qs(TestoUnita(par, GrForze, p.Nt)),
                      Qs(TestoUnita(par, GrLunghezze, p.xt)), Qs(TestoUnita(par, GrLunghezze, p.yt)),
                      Qs(Testo5(p.epsc)), Qs(Testo5(p.epss))}});
    }
    return v;
}

// A titled table of a domain from y; returns the top of its last row.
float TabellaDominio(FoglioRelazione& f, const Parametri& par, const Dominio& d, const char* titolo,
                     const char* mx, const char* my, float y) {
    f.Carattere(8);
    // Asks Spazio for 40 + 40 + 35 units from y. The title goes at the y it returns, and the table
    // starts 40 below it.
    y = f.Spazio(y, 40 + 40 + 35, YTopSLU);
    f.ColoreTesto(C::Nero);
    f.Scrivi(260, y, titolo);
    f.Carattere(6);
    return DisegnaTabella(f, SchemaDominio(par, mx, my), VociDominio(par, d), y + 40, YTopSLU);
}

}  // namespace

void CapitoloSLU(FoglioRelazione& f, ContestoRelazione& c) {
    Sezione& s = c.S;
    const Parametri& par = c.Unita;
    if (!HaDominio(s)) return;
    const LimitiAssiali lim = CalcolaLimitiAssiali(s, c.P);
    // Clamps the count to 0..MaxCombinazioni, so a negative or oversized NumCombinazioni reads no
    // entry outside the array.
    const int nc = std::min<int>(std::max(s.NumCombinazioni, 0), MaxCombinazioni);
    for (int i = 0; i < nc; ++i) {
        const Combinazione& comb = s.Combinazioni[i];
        // Keeps only type-1 combinations whose N lies within the axial limits. Outside them
        // CalcolaDominio is not even called.
        if (comb.Tipo != 1 || !lim.Contiene(comb.N)) continue;
        const Dominio snerv = CalcolaDominio(s, c.P, comb.N, Snervamento, c.Fili);
        const Dominio rott = CalcolaDominio(s, c.P, comb.N, Rottura, c.Fili);
        // Both domains are needed for the page; if either is missing, the combination gets no
        // page. The coefficient uses the rupture domain only.
        if (!snerv.Esiste() || !rott.Esiste()) continue;
        const EsitoCoefficiente cs = CoefficienteSicurezza(rott, comb.Mx, comb.My);

        f.IniziaBlocco(290);
        f.Carattere(8);
        // The number i + 1 is the combination's position in the table, including skipped ones, so
        // pages can jump, e.g. 2, 5, 6.
        f.TitoloCapitolo(
            290, QString("Verifica SLU a Presso/Tenso-Flessione deviata - Combinazione [%1]").arg(i + 1));
        GraficoDomini(f, par, comb, snerv, rott, cs);
        BoxSLU(f, par, comb, cs);
        const float ultima = TabellaDominio(
            f, par, rott, "Caratteristiche per singolo punto del dominio di rottura", "Mrx (%s)",
            "Mry (%s)", 1645);
        // Starts at the larger of 2495 (850 below the first table's start) and 50 below the first
        // table's last row. A last row at 2600 gives 2650.
        const float ultima2 = TabellaDominio(
            f, par, snerv, "Caratteristiche per singolo punto del dominio di snervamento",
            "Msx (%s)", "Msy (%s)", std::max(1645.0f + 850, ultima + 35 + 15));
        LegendaSimboli(
            f,
            {"SIMBOLOGIA:",
             "Mrx,Mry,Msx,Msy: Momenti di rottura (r) o di primo snervamento (s) rispettivamente "
             "con asse momento X ed Y;",
             "Nc: Sforzo normale di compressione agente nella sola parte compressa della sezione "
             "nella configurazione di rottura o di primo nervamento;",
             "xc,yc: Coordinate della risultante dello sforzo di compressione nella sezione;",
             "Nt: Sforzo normale di trazione agente nella sola parte tesa della sezione nella "
             "configurazione di rottura o di primo snervamento;",
             "xt,yt: Coordinate della risultante dello sforzo di trazione nella sezione;",
             "epsc: Deformazione limite massima del calcestruzzo in configurazione di rottura o "
             "di primo snervamento;",
             "epss: Deformazione limite massima delle barre d'acciaio tese in configurazione di "
             "rottura o di primo snervamento;"},
            ultima2 + 35 + 15, YTopSLU, 35);
    }
    // Puts back the size-8 font after the last page, as it was before the chapter.
    f.Carattere(8);
}

}  // namespace tef
