// The SLU chapter: for every ultimate combination within the section's axial limits, the
// rupture and first-yield domains in the plane of the moments with the load point and the
// resisting point, the actions and the safety coefficient with the method that gave it, and
// the points of each domain (one per direction).
#include <algorithm>
#include <cmath>

#include "analysis/CoefficienteSicurezza.h"
#include "analysis/Dominio.h"
#include "report/Capitoli.h"
#include "report/ElementiRelazione.h"
#include "verify/DisegnoDominio.h"
#include "verify/VerificaSLU.h"

namespace tef {

namespace C = ColoriStampa;

namespace {

constexpr float YTopSLU = 290;
constexpr float OX = 1075, OY = 1010;  // origin of the plane of the moments

QString M(const Parametri& par, double v) {
    return Q(TestoUnita(par, GrMomenti, static_cast<float>(v)));
}

// The plot of the SLU window drawn on the page: frame (250, 400)–(1900, 1620), origin
// (1075, 1010), the frame R at 600 units; one window pixel is 2.8 units, so that the axes'
// labels come out in size 8, the grid values in size 6 and the rupture domain's pen 6 units
// wide.
void GraficoDomini(FoglioRelazione& f, const VerificaSLU& v, const Parametri& par) {
    constexpr double UnitaPerPixel = 2.8;
    const double u = UnitaPerPixel * f.Unita();
    CornicePiano c;
    c.Riquadro = QRectF(f.PF(250, 400), f.PF(1900, 1620));
    c.Angolo = 15 / UnitaPerPixel;
    c.Linee = QRectF(f.PF(260, 410), f.PF(1890, 1610));
    c.Origine = f.PF(OX, OY);
    c.Semilato = 600 * f.Unita();
    c.Unita = u;
    c.SpessoreRottura = 6 / UnitaPerPixel;
    c.SpessoreSnervamento = 1 / UnitaPerPixel;
    // The lower-left corner, which a domain around the origin leaves free.
    c.LegendaRottura = f.PF(280, 1505);
    c.LegendaSnervamento = f.PF(280, 1543);
    c.Famiglia = FamigliaArial();
    f.Ritaglia(250, 400, 1900, 1620);
    DisegnaPianoSLU(f.Painter(), v, par, c);
    f.FineRitaglio();
}

void BoxSLU(FoglioRelazione& f, const Parametri& par, const VerificaSLU& v) {
    const Combinazione& comb = v.Comb();
    const EsitoCoefficiente& cs = v.Coefficiente();
    BoxSollecitazioni(f, "Sollecitazioni - SLU", par, comb, 1220, 8);
    BoxRisultati(f, "Coefficiente di sicurezza", 1620);
    f.Penna(C::Nero, 3);
    f.Linea(1950, 1510, 2500, 1510);
    f.Penna(C::Nero, 1);
    f.Linea(2200, 1270, 2200, 1510);
    f.Penna(C::Nero, 1, Qt::DotLine);
    for (float y : {1330.0f, 1390.0f, 1450.0f}) f.Linea(1950, y, 2500, y);
    f.Penna(C::Nero, 1);

    const QString nd = "n.d.";
    f.ColoreTesto(C::Nero);
    f.Scrivi(1960, 1285, Q(ConUnita("Nr (%s):", par, GrForze)));
    f.ScriviDestra(2480, 1285, Q(TestoUnita(par, GrForze, comb.N)));
    f.Scrivi(1960, 1345, Q(ConUnita("Mrx (%s):", par, GrMomenti)));
    // Without moments there is no load ray and no resisting point.
    const QString senza = cs.Infinito ? QString("--") : nd;
    f.ScriviDestra(2480, 1345, cs.HaValore() ? M(par, cs.Mrx) : senza);
    f.Scrivi(1960, 1405, Q(ConUnita("Mry (%s):", par, GrMomenti)));
    f.ScriviDestra(2480, 1405, cs.HaValore() ? M(par, cs.Mry) : senza);
    f.Scrivi(1960, 1465, "Coeff. Sicur.");
    if (cs.Infinito) {
        f.ColoreTesto(C::Verde);
        f.ScriviDestra(2480, 1465, "infinito");
    } else if (cs.Trovato) {
        f.ColoreTesto(cs.Coefficiente > 1 ? C::Verde : C::Rosso);
        f.ScriviDestra(2480, 1465, Q(TestoNumero(cs.Coefficiente, 4)));
    } else if (cs.OrigineEsterna) {
        // No crossing of the load ray with a domain that does not hold the origin: the load
        // lies outside it.
        f.ColoreTesto(C::Rosso);
        f.ScriviDestra(2480, 1465, "non verificata");
    } else {
        f.ScriviDestra(2480, 1465, nd);
    }
    f.ColoreTesto(C::Nero);
    f.Carattere(6);
    // Below the legend, how Mr/M was found; where the domain does not hold the origin also
    // the verdict and the two ratios along the load ray, the four lines closer together.
    const float passo = cs.OrigineEsterna ? 24 : 26;
    const float y0 = cs.OrigineEsterna ? 1518 : 1525;
    f.Scrivi(1960, y0, "Coeff. Sicur.=Mr/M (verifica OK se >1.0)");
    f.Scrivi(1960, y0 + passo, Q(v.TestoMetodo()));
    if (cs.OrigineEsterna) {
        f.ColoreTesto(cs.Verificata ? C::Verde : C::Rosso);
        f.Scrivi(
            1960, y0 + 2 * passo,
            "Dominio senza l'origine: " + QString(cs.Verificata ? "verificata" : "non verificata"));
        f.Scrivi(1960, y0 + 3 * passo,
                 cs.Trovato ? "Mr,min/M=" + Q(TestoNumero(cs.RapportoMin, 4)) +
                                  "  Mr,max/M=" + Q(TestoNumero(cs.RapportoMax, 4))
                            : QString("il raggio del carico non lo incontra"));
        f.ColoreTesto(C::Nero);
    } else if (!cs.Trovato && !cs.Infinito) {
        f.ColoreTesto(C::Rosso);
        f.Scrivi(1960, y0 + 2 * passo, "Il raggio del carico non incontra il dominio");
        f.ColoreTesto(C::Nero);
    }
}

SchemaTabella SchemaDominio(const Parametri& par, const char* mx, const char* my) {
    // Num | Mx | My | Nc | xc | yc | Nt | xt | yt | epsc | epss
    static const float bordi[] = {250,  330,  560,  790,  1010, 1190,
                                  1370, 1590, 1770, 1950, 2225, 2500};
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
        Q(ConUnita(mx, par, GrMomenti)),
        Q(ConUnita(my, par, GrMomenti)),
        Q(ConUnita("Nc (%s)", par, GrForze)),
        Q(ConUnita("xc (%s)", par, GrLunghezze)),
        Q(ConUnita("yc (%s)", par, GrLunghezze)),
        Q(ConUnita("Nt (%s)", par, GrForze)),
        Q(ConUnita("xt (%s)", par, GrLunghezze)),
        Q(ConUnita("yt (%s)", par, GrLunghezze)),
        "epsc",
        "epss",
    };
    for (int k = 0; k < 11; ++k) t.Intestazioni.push_back({bordi[k] + 10, titoli[k]});
    return t;
}

std::vector<VoceTabella> VociDominio(const Parametri& par, const Dominio& d) {
    std::vector<VoceTabella> v;
    for (int k = 0; k < d.NumPunti(); ++k) {
        const PuntoDominio& p = d.Punti[static_cast<std::size_t>(k)];
        v.push_back(
            {{QString::number(k + 1), M(par, p.Mx), M(par, p.My), Q(TestoUnita(par, GrForze, p.Nc)),
              Q(TestoUnita(par, GrLunghezze, p.xc)), Q(TestoUnita(par, GrLunghezze, p.yc)),
              Q(TestoUnita(par, GrForze, p.Nt)), Q(TestoUnita(par, GrLunghezze, p.xt)),
              Q(TestoUnita(par, GrLunghezze, p.yt)), Q(Testo5(p.epsc)), Q(Testo5(p.epss))}});
    }
    return v;
}

// A titled table of a domain from y; returns the top of its last row.
float TabellaDominio(FoglioRelazione& f, const Parametri& par, const Dominio& d, const char* titolo,
                     const char* mx, const char* my, float y) {
    f.Carattere(8);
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
    VerificaSLU v;
    v.Apri(s);
    for (int i : v.Numeri()) {
        if (Annullato(c.Av)) return;
        v.Calcola(s, i, c.Fili, OpzioniSLUDi(par), c.Av);
        if (Annullato(c.Av)) return;
        // Outside the section's axial limits a combination has no page.
        if (!v.DominioEsiste()) continue;
        const Dominio& snerv = v.DominioSnervamento();
        const Dominio& rott = v.DominioRottura();
        c.Domini.Aggiungi(snerv, Snervamento);
        c.Domini.Aggiungi(rott, Rottura);

        f.IniziaBlocco(290);
        f.Carattere(8);
        f.TitoloCapitolo(
            290,
            QString("Verifica SLU a Presso/Tenso-Flessione deviata - Combinazione [%1]").arg(i));
        GraficoDomini(f, v, par);
        BoxSLU(f, par, v);
        const float ultima =
            TabellaDominio(f, par, rott, "Caratteristiche per singolo punto del dominio di rottura",
                           "Mrx (%s)", "Mry (%s)", 1645);
        // The first-yield table and the legend below it go together, so that the legend
        // never begins a page of its own: title 40, band 40, one row per direction, 15
        // apart, 8 lines. A table longer than a page asks for the room of 24 rows and goes
        // on over the next pages.
        const float righeLegenda = 8;
        auto altezza = [&](int righe) {
            return 40 + 40 + 35.0f * static_cast<float>(righe) + 15 + 35 * righeLegenda;
        };
        const float y2 = f.Spazio(std::max(1645.0f + 850, ultima + 35 + 15),
                                  altezza(snerv.NumPunti()), YTopSLU, altezza(NumDirezioni));
        const float ultima2 = TabellaDominio(
            f, par, snerv, "Caratteristiche per singolo punto del dominio di snervamento",
            "Msx (%s)", "Msy (%s)", y2);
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
    f.Carattere(8);
}

}  // namespace tef
