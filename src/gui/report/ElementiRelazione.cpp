/*
 * Draws the report pieces that several chapters share on a FoglioRelazione, always in report units
 * that the sheet turns into device pixels. The section drawing reuses the editor's painter code on
 * a trimmed copy of the section, under a painter transform that makes one editor pixel four report
 * units. Tables and legends ask the sheet for room (Spazio, DividiTabella, NuovaPagina) before
 * drawing, so they can go on across pages. The label placer keeps the boxes it has taken between
 * calls, so labels drawn later give way to earlier ones.
 */
#include "report/ElementiRelazione.h"

#include <algorithm>
#include <cmath>

#include <QPolygonF>

#include "editor/DisegnoSezione.h"
#include "editor/Vista.h"
#include "materials/Legami.h"

namespace tef {

namespace C = ColoriStampa;

namespace {
// The editor's drawing is laid out in screen pixels (a bar's cross is ±4 pixels); on the
// report one such pixel is 4 units, so that the cross is the report's ±16 units.
constexpr float UnitaPerPixelSezione = 4;
}  // namespace

QColor ColorePoligono(const Poligono& q) {
    // The void test comes first, so a polygon with Omog <= 0 is white even when Traz is 1.
    if (q.Omog <= 0) return C::Bianco;
    if (q.Traz == 1) return C::Trazione;
    return C::Pieno;
}

void DisegnaSezioneStampa(FoglioRelazione& f, const Sezione& s, const ScalaDisegno& d,
                          bool poligoni, bool acciai) {
    // Without a valid scale nothing is drawn, not even an empty frame.
    if (!d.Valida) return;
    // The editor's routine is given a copy, so clearing selections and links never touches the
    // section the caller owns.
    Sezione copia;
    if (poligoni) {
        copia.Poligoni.reserve(s.Poligoni.size());
        for (const Poligono& q : s.Poligoni) {
            copia.Poligoni.push_back(q);
            Poligono& c = copia.Poligoni.back();
            // The count is clamped to 0 … MaxVertici so that drawing a polygon with a bad count
            // never reads past its arrays.
            c.NumVertici = std::clamp<int>(c.NumVertici, 0, MaxVertici);
            for (int i = 0; i < MaxVertici; ++i) {
                // Cleared selections and links (-1) make the editor draw no highlight and no rigid
                // link.
                c.SelVert[i] = 0;
                c.LinkVert[i] = -1;
            }
        }
    }
    if (acciai) {
        // Frozen bars and bolts never reach the copy, so they are not drawn; copied ones lose
        // their selection mark.
        for (const Armatura& a : s.Armature)
            if (!a.Congelata) {
                copia.Armature.push_back(a);
                copia.Armature.back().Selezionata = 0;
            }
        for (const Bullone& b : s.Bulloni)
            if (!b.Congelato) {
                copia.Bulloni.push_back(b);
                copia.Bulloni.back().Selezionato = 0;
            }
    }
    Vista v;
    // The view's origin and scale are given in editor pixels: the report origin X0 divided by 4,
    // and a scale of 4 / K.
    v.OrigineX = d.X0 / UnitaPerPixelSezione;
    v.OrigineY = d.Y0 / UnitaPerPixelSezione;
    v.Scala = UnitaPerPixelSezione / d.K;
    OpzioniDisegno o;
    o.SfondoVuoti = C::Bianco;
    QPainter& p = f.Painter();
    // save/restore keeps the translation and scaling inside the section drawing, so later report
    // drawing still uses plain device pixels.
    p.save();
    const QPointF origine = f.PF(0, 0);
    p.translate(origine);
    // One editor pixel becomes 4 report units, that is 4 × Unita() device pixels.
    p.scale(UnitaPerPixelSezione * f.Unita(), UnitaPerPixelSezione * f.Unita());
    DisegnaSezione(p, copia, v, o);
    p.restore();
}

float RaggioBarra(const ScalaDisegno& d, float diametro) {
    // Example: diametro 16 with K = 12 gives 16 / 20 × 12 = 9.6 units; with K = 5 it would be 4,
    // so the floor of 8 units applies.
    return std::max(2 * UnitaPerPixelSezione, diametro / 20 * d.K);
}

bool EtichetteSenzaSovrapposizioni::Prendi(float x, float y, float larghezza, float altezza) {
    // Boxes touching only along an edge do not count as overlapping, since every test is strict.
    for (const auto& r : prese_)
        if (x < r[0] + r[2] && r[0] < x + larghezza && y < r[1] + r[3] && r[1] < y + altezza)
            return false;
    prese_.push_back({x, y, larghezza, altezza});
    return true;
}

float EtichetteSenzaSovrapposizioni::Sposta(float x, float y, float larghezza, float altezza) {
    // Tries the given y, then one height below, one above, two below, two above and three below,
    // in that order.
    for (float k : {0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 3.0f})
        if (Prendi(x, y + k * altezza, larghezza, altezza)) return y + k * altezza;
    // When all six tries fail the box is still recorded at y, so it may cover another label and
    // later labels avoid it.
    prese_.push_back({x, y, larghezza, altezza});
    return y;
}

void GrigliaStampa(FoglioRelazione& f, const ScalaDisegno& d, float passo, float x1, float y1,
                   float x2, float y2) {
    // The !(passo > 0) test also rejects a NaN step.
    if (!d.Valida || !(passo > 0)) return;
    while (d.K * passo < 15) passo *= 10;
    f.Penna(C::Argento, 1, Qt::DotLine);
    // The rectangle's edges are turned back into model coordinates, and the first line sits on the
    // first multiple of the step at or past the left edge.
    const double xa = (x1 - d.X0) / d.K, xb = (x2 - d.X0) / d.K;
    for (double x = std::ceil(xa / passo) * passo; x <= xb; x += passo) {
        const float px = d.X(static_cast<float>(x));
        // Lines that fall exactly on the rectangle's edges are skipped, since the test is strict.
        if (px > x1 && px < x2) f.Linea(px, y1, px, y2);
    }
    // Model y grows upward while report y grows downward, so the bottom edge y2 gives the lower
    // model bound.
    const double ya = (d.Y0 - y2) / d.K, yb = (d.Y0 - y1) / d.K;
    for (double y = std::ceil(ya / passo) * passo; y <= yb; y += passo) {
        const float py = d.Y(static_cast<float>(y));
        if (py > y1 && py < y2) f.Linea(x1, py, x2, py);
    }
}

void ScriviConvenzioni(FoglioRelazione& f, float x) {
    // Each line has its own fixed y, 40 units apart within a paragraph and 60 between paragraphs.
    static const std::pair<float, const char*> righe[] = {
        {690, "N=sforzo normale con punto di applica-"},
        {730, "zione nel baricentro della sezione omo-"},
        {770, "genea (determinato senza tenere conto"},
        {810, "della armatura)"},
        {850, "Positivo se di compressione"},
        {890, "Negativo se di trazione"},
        {950, "Mx=momento flettente con asse X"},
        {990, "positivo se comprime le fibre +Y della"},
        {1030, "sezione"},
        {1090, "My=momento flettente con asse Y"},
        {1130, "positivo se comprime le fibre +X della"},
        {1170, "sezione"},
    };
    f.Carattere(6);
    f.ColoreTesto(C::Nero);
    for (const auto& [y, t] : righe) f.Scrivi(x, y, QString::fromUtf8(t));
}

void IntestazioneBox(FoglioRelazione& f, float y, const QString& titolo) {
    f.Penna(C::Nero, 3);
    f.Pennello(C::Argento);
    // The band is 50 units high and spans the box column at x 1950 … 2500.
    f.Rettangolo(1950, y, 2500, y + 50);
    f.Pennello(Qt::NoBrush);
    f.ColoreTesto(C::Nero);
    f.Scrivi(1970, y + 4, titolo);
}

void BoxRisultati(FoglioRelazione& f, const QString& titolo, float yFine) {
    f.Penna(C::Nero, 3);
    f.Pennello(C::Bianco);
    // The white body is drawn before the heading, so the heading band at 1220 … 1270 stays on top
    // of the box's edge.
    f.Rettangolo(1950, 1270, 2500, yFine);
    f.Pennello(Qt::NoBrush);
    f.Carattere(8);
    IntestazioneBox(f, 1220, titolo);
}

void BoxSollecitazioni(FoglioRelazione& f, const QString& titolo, const Parametri& par,
                       const Combinazione& c, float yFine, float punti) {
    f.Penna(C::Nero, 3);
    f.Pennello(C::Bianco);
    f.Rettangolo(1950, 450, 2500, yFine);
    // A solid line at 675 closes the three action rows; the dotted lines at 525 and 600 split
    // them, and the line at 2200 parts label from value.
    f.Linea(1950, 675, 2500, 675);
    f.Pennello(Qt::NoBrush);
    f.Carattere(punti);
    IntestazioneBox(f, 400, titolo);
    f.Penna(C::Nero, 1);
    f.Linea(2200, 450, 2200, 675);
    f.Penna(C::Nero, 1, Qt::DotLine);
    f.Linea(1950, 525, 2500, 525);
    f.Linea(1950, 600, 2500, 600);
    f.Penna(C::Nero, 1);
    const struct {
        float y;
        QString etichetta, valore;
    } righe[] = {
        {465, QString::fromStdString(ConUnita("N (%s):", par, GrForze)),
         QString::fromStdString(TestoUnita(par, GrForze, c.N))},
        {540, QString::fromStdString(ConUnita("Mx (%s):", par, GrMomenti)),
         QString::fromStdString(TestoUnita(par, GrMomenti, c.Mx))},
        {615, QString::fromStdString(ConUnita("My (%s):", par, GrMomenti)),
         QString::fromStdString(TestoUnita(par, GrMomenti, c.My))},
    };
    for (const auto& r : righe) {
        f.Scrivi(1960, r.y, r.etichetta);
        f.ScriviDestra(2480, r.y, r.valore);
    }
    // The conventions leave font size 6 behind, so the size `punti` is set again for the caller.
    ScriviConvenzioni(f, 1960);
    f.Carattere(punti);
}

// ------------------------------------------------------------------ tables

float DisegnaTabella(FoglioRelazione& f, const SchemaTabella& t, const std::vector<VoceTabella>& v,
                     float y, float yTop) {
    // The number of rows needed for v.size() entries laid Gruppi to a row.
    const int righe = RigheGruppi(static_cast<int>(v.size()), t.Gruppi);
    const std::vector<PezzoTabella> pezzi =
        DividiTabella(y, t.HBanda, t.HRiga, righe, yTop, f.Pagine().Limite());
    // The value returned when there are no rows: the bottom of the heading band.
    float ultima = y + t.HBanda;
    const float punti = f.Punti();
    for (const PezzoTabella& pz : pezzi) {
        if (pz.NuovaPagina) f.NuovaPagina(yTop);
        // The font size in force on entry is set again for every piece, whatever was drawn before
        // it.
        f.Carattere(punti);
        const float yb = pz.YIntestazione;
        const float fondo = yb + t.HBanda + t.HRiga * static_cast<float>(pz.Righe);
        // Heading band.
        f.Penna(C::Nero, 2);
        f.Pennello(C::Argento);
        f.Rettangolo(XSinistraStampa, yb, XDestraStampa, yb + t.HBanda);
        f.Pennello(Qt::NoBrush);
        f.ColoreTesto(C::Nero);
        const float hTesto = f.AltezzaRiga();
        for (const auto& [x, testo] : t.Intestazioni)
            f.Scrivi(x, yb + std::max(0.0f, (t.HBanda - hTesto) / 2), testo);
        // Rows.
        const float dyTesto = std::max(0.0f, (t.HRiga - hTesto) / 2);
        for (int r = 0; r < pz.Righe; ++r) {
            const float yr = yb + t.HBanda + t.HRiga * static_cast<float>(r);
            for (int g = 0; g < t.Gruppi; ++g) {
                // Entries run across the groups of a row before moving to the next row: with 5
                // groups, row 2 group 3 is entry 13.
                const std::size_t k = static_cast<std::size_t>(pz.PrimaRiga + r) * t.Gruppi +
                                      static_cast<std::size_t>(g);
                // The last row may be short; its later groups stay empty.
                if (k >= v.size()) break;
                const std::vector<QString>& valori = v[k].Valori;
                // Values beyond the right edges listed for the group are not drawn.
                for (std::size_t c = 0; c < valori.size() && c < t.Destra[g].size(); ++c) {
                    if (c == 0 && t.NumeroDa > 0) {
                        f.ColoreTesto(C::Nero);
                        f.Scrivi(t.NumeroDa, yr + dyTesto, valori[c]);
                        continue;
                    }
                    f.ColoreTesto(c == 0 ? C::Verde : C::Nero);
                    f.ScriviDestra(t.Destra[g][c], yr + dyTesto, valori[c]);
                }
            }
            f.ColoreTesto(C::Nero);
            // Dotted lines only between rows; the last row is closed by the solid line drawn after
            // the column lines.
            if (r + 1 < pz.Righe) {
                f.Penna(C::Nero, 1, Qt::DotLine);
                f.Linea(XSinistraStampa, yr + t.HRiga, XDestraStampa, yr + t.HRiga);
            }
            ultima = yr;
        }
        // Column lines over the band and the body, then the closing line.
        f.Penna(C::Nero, 1);
        // The column lines are drawn after the text, from the top of the band to the bottom of the
        // piece.
        for (float x : t.Sottili) f.Linea(x, yb, x, fondo);
        f.Penna(C::Nero, 2);
        for (float x : t.Spesse) f.Linea(x, yb, x, fondo);
        f.Linea(XSinistraStampa, fondo, XDestraStampa, fondo);
    }
    f.Penna(C::Nero, 1);
    return ultima;
}

float LegendaSimboli(FoglioRelazione& f, const std::vector<QString>& righe, float y, float yTop,
                     float passo) {
    f.Carattere(6);
    // The whole legend is kept together: when its height does not fit, all of it moves to a new
    // page at yTop.
    y = f.Spazio(y, passo * static_cast<float>(righe.size()), yTop);
    for (const QString& r : righe) {
        f.Scrivi(250, y, r);
        y += passo;
    }
    return y;
}

// ------------------------------------------------------------------ small pictures

void SchizzoLegame(FoglioRelazione& f, float x1, float y1, float x2, float y2, int legame,
                   float eps0, float epsu, float fd, float k) {
    f.Penna(C::Nero, 3);
    f.Pennello(C::Bianco);
    f.RettangoloArrotondato(x1, y1, x2, y2);
    f.Pennello(Qt::NoBrush);
    // The axes' origin is 35 units in from the frame's left and bottom sides; the plotted area is
    // the frame less 60 units each way.
    const float ox = x1 + 35, oy = y2 - 35;
    const float w = x2 - x1 - 60, h = y2 - y1 - 60;
    f.Penna(C::Nero, 1);
    f.Linea(ox - 10, oy, ox + w + 10, oy);
    f.Linea(ox, oy + 10, ox, oy - h - 10);
    f.Carattere(4);
    f.ColoreTesto(C::Nero);
    // With no usable ultimate strain only the frame and axes are drawn.
    if (!(epsu > 0) || !std::isfinite(epsu)) return;

    QPolygonF curva;
    float xSnerv = ox, ySnerv = oy;  // the point labelled "ec0" and "fyd"
    if (legame == LegameAcciaio) {
        // Schematic: yield at a quarter of the width, the ultimate strain at the end.
        const float kk = std::isfinite(k) && k > 1 ? std::min(k, 2.0f) : 1.0f;
        const float hs = h / kk;  // the design strength's height
        xSnerv = ox + w * 0.25f;
        ySnerv = oy - hs;
        // Example: k = 1.5 gives hs = h / 1.5 at yield, rising to h at the end; k = 3 is held at
        // 2, so yield is at h / 2.
        curva << f.PF(ox, oy) << f.PF(xSnerv, ySnerv) << f.PF(ox + w, oy - hs * kk);
        f.Penna(C::Grigio, 1, Qt::DotLine);
        f.Linea(xSnerv, oy, xSnerv, kk > 1 ? oy - h : ySnerv);
    } else {
        // Other laws are sampled at 49 evenly spaced strains from 0 to epsu and scaled so their
        // highest value reaches the top of the plot.
        const int n = 48;
        float amax = 0;
        std::vector<float> a(n + 1);
        for (int i = 0; i <= n; ++i) {
            a[i] = AlfaLegame(legame, epsu * static_cast<float>(i) / static_cast<float>(n), eps0,
                              epsu, fd, k);
            // Non-finite values are drawn as 0; if no value is positive the divisor is 1, so the
            // curve stays on the axis instead of dividing by zero.
            if (!std::isfinite(a[i])) a[i] = 0;
            amax = std::max(amax, a[i]);
        }
        if (!(amax > 0)) amax = 1;
        for (int i = 0; i <= n; ++i)
            curva << f.PF(ox + w * static_cast<float>(i) / static_cast<float>(n),
                          oy - h * a[i] / amax);
        // The strain ratio is clamped, so eps0 beyond epsu places the marker at the plot's right
        // end.
        const float r0 = std::clamp(eps0 / epsu, 0.0f, 1.0f);
        xSnerv = ox + w * r0;
        ySnerv = oy - h * AlfaLegame(legame, eps0, eps0, epsu, fd, k) / amax;
        f.Penna(C::Grigio, 1, Qt::DotLine);
        f.Linea(xSnerv, oy, xSnerv, ySnerv);
    }
    f.Penna(C::Rosso, 3);
    f.Painter().drawPolyline(curva);
    f.Penna(C::Grigio, 1, Qt::DotLine);
    // Only the steel law gets a vertical dotted line at the ultimate strain; for the other laws
    // this line has no length.
    f.Linea(ox + w, oy, ox + w, oy - (legame == LegameAcciaio ? h : 0));
    f.Linea(ox, ySnerv, xSnerv, ySnerv);
    f.ColoreTesto(C::Blu);
    const float hT = f.AltezzaRiga();
    f.Scrivi(ox + 4, ySnerv - hT, "fyd");
    // The "ec0" label is centred under the yield marker and "ecu" ends 8 units past the plot's
    // right end.
    f.ScriviDestra(xSnerv + f.LarghezzaTesto("ec0") / 2, oy + 2, "ec0");
    f.ScriviDestra(ox + w + 8, oy + 2, "ecu");
    f.ColoreTesto(C::Nero);
    f.Penna(C::Nero, 1);
}

void MiniaturaPoligono(FoglioRelazione& f, const Poligono& q, float larghezza, float altezza,
                       float xCentro, float yBasso) {
    const int n = std::clamp<int>(q.NumVertici, 0, MaxVertici);
    Scatola b;
    for (int i = 0; i < n; ++i) b.Aggiungi(q.X[i], q.Y[i]);
    // A polygon with no vertices gives an empty box and nothing is drawn.
    if (b.Vuota) return;
    const ScalaDisegno d =
        AdattaDisegno(b.XMin, b.XMax, b.YMin, b.YMax, larghezza, altezza, xCentro, yBasso);
    if (!d.Valida) return;
    QPolygonF poly;
    for (int i = 0; i < n; ++i) poly << f.PF(d.X(q.X[i]), d.Y(q.Y[i]));
    f.Penna(C::Nero, 1.5f);
    f.Pennello(ColorePoligono(q));
    f.Painter().drawPolygon(poly);
    f.Pennello(Qt::NoBrush);
}

void ScriviValoriGeometrici(FoglioRelazione& f, const Parametri& par, const ValoriGeometrici& g,
                            float y) {
    auto Q = [](const std::string& t) { return QString::fromStdString(t); };
    auto L = [&](float v) { return Q(TestoUnita(par, GrLunghezze, v)); };
    auto F2 = [&](double v) { return Q(TestoNumero(v, 2)); };
    f.ColoreTesto(C::Nero);
    f.Scrivi(250, y + 120, Q(ConUnita("Coordinate baricentro (%s):", par, GrLunghezze)));
    f.ScriviDestra(1000, y + 120, "xg=" + L(g.Xg));
    f.ScriviDestra(1325, y + 120, "yg=" + L(g.Yg));
    f.Scrivi(1700, y + 120, QString::fromUtf8("Area sezione (cm²):"));
    f.ScriviDestra(2500, y + 120, F2(g.Area));
    f.Scrivi(250, y + 160, "Momenti di inerzia (cm4):");
    f.ScriviDestra(1000, y + 160, "Jx=" + F2(g.Jx));
    f.ScriviDestra(1325, y + 160, "Jy=" + F2(g.Jy));
    f.ScriviDestra(1650, y + 160, "Jxy=" + F2(g.Jxy));
    f.Scrivi(1700, y + 160, "Inclinazione assi principali (rad):");
    f.ScriviDestra(2500, y + 160, Q(Testo5(g.Alfa)));
    f.Scrivi(250, y + 200, "Momenti principali (cm4):");
    f.ScriviDestra(1000, y + 200, "Ja=" + F2(g.Ja));
    f.ScriviDestra(1325, y + 200, QString::fromUtf8("Jß=") + F2(g.Jb));
    // The polar moment is added in double, and equals Ja + Jb.
    f.ScriviDestra(1650, y + 200, "Jp=" + F2(static_cast<double>(g.Ja) + g.Jb));
    f.Scrivi(250, y + 240, Q(ConUnita("Raggi giratori d'inerzia (%s):", par, GrLunghezze)));
    f.ScriviDestra(1000, y + 240, "ra=" + L(g.Ra));
    f.ScriviDestra(1325, y + 240, QString::fromUtf8("rß=") + L(g.Rb));
    f.Scrivi(250, y + 280,
             "Coordinate baricentro sezione omogenea senza tenere conto delle armature");
    f.Scrivi(250, y + 320, "(polo applicazione sollecitazioni)");
    f.ScriviDestra(1000, y + 320, "xg=" + L(static_cast<float>(g.Xs)));
    f.ScriviDestra(1325, y + 320, "yg=" + L(static_cast<float>(g.Ys)));
}

}  // namespace tef
