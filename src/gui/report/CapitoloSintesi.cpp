// The summary chapter: one table of every combination, each row in the colour of its mark,
// and the legend of its columns and colours.
#include <algorithm>

#include "analysis/Riepilogo.h"
#include "report/Capitoli.h"
#include "report/ElementiRelazione.h"

namespace tef {

namespace C = ColoriStampa;

namespace {

const float Spesse[] = {990, 1330, 1670, 2010, 2350};
const float Sottili[] = {350, 530, 710, 890, 1080, 1420, 1760, 2100};

void Separatori(FoglioRelazione& f, float y1, float y2) {
    f.Penna(C::Nero, 1);
    for (float x : Sottili) f.Linea(x, y1, x, y2);
    f.Penna(C::Nero, 2);
    for (float x : Spesse) f.Linea(x, y1, x, y2);
}

QColor ColoreEvidenza(int evidenza) {
    switch (evidenza) {
    case EvidenzaCls: return C::Marrone;
    case EvidenzaBarre: return C::Blu;
    case EvidenzaSicurezza: return C::Rosso;
    default: return C::Nero;
    }
}

QString CoefficienteTesto(const RigaRiepilogo& r) {
    switch (r.Stato) {
    case StatoCoefficiente::Finito: return Q(TestoNumero(r.Coefficiente, 4));
    case StatoCoefficiente::Infinito: return "infinito";
    case StatoCoefficiente::FuoriLimiti:
    case StatoCoefficiente::NonTrovato: return "n.d.";
    default: return "--.--";
    }
}

}  // namespace

void CapitoloSintesi(FoglioRelazione& f, ContestoRelazione& c) {
    const Parametri& par = c.Unita;
    const RiepilogoVerifiche rv = CalcolaRiepilogo(c.S, c.P);
    f.IniziaBlocco(400);
    f.Carattere(8);
    f.TitoloCapitolo(
        400, "Tabella riassuntiva verifiche svolte con tutte le combinazioni di carico (SLE/SLU)");

    // Heading band.
    f.Penna(C::Nero, 2);
    f.Pennello(C::Argento);
    f.Rettangolo(250, 500, 2500, 550);
    f.Pennello(Qt::NoBrush);
    Separatori(f, 500, 550);
    f.Carattere(6);
    f.ColoreTesto(C::Nero);
    const QString forze = Q(ConUnita("N (%s)", par, GrForze));
    const QString tens = Q(ConUnita("6compr (%s)", par, GrTensioni));
    const QString traz = Q(ConUnita("6traz (%s)", par, GrTensioni));
    const std::pair<float, QString> titoli[] = {
        {260, "Comb."}, {360, forze}, {540, Q(ConUnita("Mx (%s)", par, GrMomenti))},
        {720, Q(ConUnita("My (%s)", par, GrMomenti))}, {900, "Tipo"}, {1000, "V/P"},
        {1090, tens}, {1340, "V/P"}, {1430, traz}, {1680, "arm"}, {1770, tens}, {2020, "arm"},
        {2110, traz}, {2360, "Mr/M"},
    };
    for (const auto& [x, t] : titoli) f.Scrivi(x, 510, t);

    float y = 550;
    const float dy = std::max(0.0f, (35 - f.AltezzaRiga()) / 2);
    for (std::size_t i = 0; i < rv.Righe.size(); ++i) {
        const RigaRiepilogo& r = rv.Righe[i];
        y = f.Spazio(y, 35, 240);
        f.ColoreTesto(ColoreEvidenza(r.Evidenza));
        const float yt = y + dy;
        f.ScriviDestra(340, yt, QString::number(static_cast<int>(i) + 1));
        f.ScriviDestra(520, yt, Q(TestoUnita(par, GrForze, r.N)));
        f.ScriviDestra(700, yt, Q(TestoUnita(par, GrMomenti, r.Mx)));
        f.ScriviDestra(880, yt, Q(TestoUnita(par, GrMomenti, r.My)));
        f.Scrivi(910, yt, r.Tipo == 1 ? "SLU" : "SLE");
        QString vpC = "--/--", sC = "--.--", vpT = "--/--", sT = "--.--";
        QString aC = "--", sAC = "--.--", aT = "--", sAT = "--.--";
        if (r.Tipo != 1 && r.EsitoTensioni != EsitoSLE::Risolto) {
            vpC = vpT = "n.d.";
            sC = sT = sAC = sAT = "n.d.";
            aC = aT = "n.d.";
        } else if (r.Tipo != 1) {
            auto S = [&](float v) { return Q(TestoUnita(par, GrTensioni, v)); };
            if (r.ClsMax > 0 && r.PoligonoMax >= 0) {
                vpC = QString("%1/%2").arg(r.VerticeMax + 1).arg(r.PoligonoMax + 1);
                sC = S(r.ClsMax);
            }
            if (r.ClsMin < 0 && r.PoligonoMin >= 0) {
                vpT = QString("%1/%2").arg(r.VerticeMin + 1).arg(r.PoligonoMin + 1);
                sT = S(r.ClsMin);
            }
            if (r.ArmMax > 0 && r.BarraMax >= 0) {
                aC = QString::number(r.BarraMax + 1);
                sAC = S(r.ArmMax);
            }
            if (r.ArmMin < 0 && r.BarraMin >= 0) {
                aT = QString::number(r.BarraMin + 1);
                sAT = S(r.ArmMin);
            }
        }
        f.ScriviDestra(1070, yt, vpC);
        f.ScriviDestra(1320, yt, sC);
        f.ScriviDestra(1410, yt, vpT);
        f.ScriviDestra(1660, yt, sT);
        f.ScriviDestra(1750, yt, aC);
        f.ScriviDestra(2000, yt, sAC);
        f.ScriviDestra(2090, yt, aT);
        f.ScriviDestra(2340, yt, sAT);
        f.ScriviDestra(2490, yt, r.Tipo == 1 ? CoefficienteTesto(r) : QString("--.--"));
        Separatori(f, y, y + 35);
        f.Penna(C::Nero, 1);
        f.Linea(250, y + 35, 2500, y + 35);
        f.Penna(C::Nero, 2);
        f.Linea(250, y, 250, y + 35);
        f.Linea(2500, y, 2500, y + 35);
        y += 35;
    }
    f.Penna(C::Nero, 2);
    f.Linea(250, y, 2500, y);
    f.Penna(C::Nero, 1);

    f.ColoreTesto(C::Nero);
    y = LegendaSimboli(
        f,
        {"SIMBOLOGIA:", "N: Sforzo normale. Positivo se di compressione; Negativo se di trazione;",
         "Mx: Momento flettente con asse momento X. Positivo se comprime le fibre +Y;",
         "My: Momento flettente con asse momento Y. Positivo se comprime le fibre +X;",
         "V/P: Numero del vertice e numero del poligono dove si riscontra la massima tensione di "
         "compressione (+) e/o trazione (-) nel calcestruzzo (SLE);",
         "arm: Numero della barra di armatura dove si riscontra la massima tensione di trazione "
         "(-) e/o compressione (+) (SLE);",
         "Mr/M: Coefficiente di sicurezza a rottura (>1.0: esito positivo) (per sole "
         "combinazioni SLU);",
         "n.d.: non determinabile (N fuori dai limiti della sezione, dominio di rottura che non "
         "contiene l'origine o che il raggio del carico non incontra, tensioni senza soluzione);"},
        y + 70, 240);
    const std::pair<QColor, const char*> colori[] = {
        {C::Marrone,
         "Colore dei caratteri della combinazione che genera la massima tensione di "
         "compressione (+) nel calcestruzzo (SLE);"},
        {C::Blu,
         "Colore dei caratteri della combinazione che genera la massima tensione di trazione "
         "(-) nelle barre di armatura (SLE);"},
        {C::Rosso,
         "Colore dei caratteri della combinazione che genera il minimo coefficiente di "
         "sicurezza a rottura (SLU);"},
    };
    for (const auto& [colore, testo] : colori) {
        f.ColoreTesto(colore);
        y = LegendaSimboli(f, {QString::fromUtf8(testo)}, y, 240);
    }
    f.ColoreTesto(C::Nero);
    f.Carattere(8);
}

}  // namespace tef
