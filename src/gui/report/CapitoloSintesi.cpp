// The summary chapter: one table of every combination, each row in the colour of its mark,
// and the legend of its columns and colours.
#include <algorithm>

#include "analysis/Riepilogo.h"
#include "report/Capitoli.h"
#include "report/ElementiRelazione.h"
#include "verify/TabellaVerifiche.h"
#include "verify/VerificaSLU.h"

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

// The summary row's cells, right edge of each, and what an empty cell prints. A vertex/
// polygon or bar cell prints "n.d." with its stress when the stresses have no solution.
struct CellaSintesi {
    int Colonna;
    float Destra;
    const char* Vuota;
    int Tensione = -1;
};
const CellaSintesi Celle[] = {
    {0, 340, ""},          {1, 520, ""},        {2, 700, ""},          {3, 880, ""},
    {5, 1070, "--/--", 6}, {6, 1320, "--.--"},  {7, 1410, "--/--", 8}, {8, 1660, "--.--"},
    {9, 1750, "--", 10},   {10, 2000, "--.--"}, {11, 2090, "--", 12},  {12, 2340, "--.--"},
    {13, 2490, "--.--"},
};

QString TestoCella(const RigaTabVer& celle, const CellaSintesi& k) {
    const std::string& t = celle[static_cast<std::size_t>(k.Colonna)];
    if (!t.empty()) return Q(t);
    if (k.Tensione >= 0 && celle[static_cast<std::size_t>(k.Tensione)] == "n.d.") return "n.d.";
    return k.Vuota;
}

}  // namespace

void CapitoloSintesi(FoglioRelazione& f, ContestoRelazione& c) {
    const Parametri& par = c.Unita;
    const OpzioniSLU o = OpzioniSLUDi(par);
    const RiepilogoVerifiche rv = CalcolaRiepilogo(c.S, c.P, o, &c.Domini);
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
        {260, "Comb."},
        {360, forze},
        {540, Q(ConUnita("Mx (%s)", par, GrMomenti))},
        {720, Q(ConUnita("My (%s)", par, GrMomenti))},
        {900, "Tipo"},
        {1000, "V/P"},
        {1090, tens},
        {1340, "V/P"},
        {1430, traz},
        {1680, "arm"},
        {1770, tens},
        {2020, "arm"},
        {2110, traz},
        {2360, "Mr/M"},
    };
    for (const auto& [x, t] : titoli) f.Scrivi(x, 510, t);

    float y = 550;
    const float dy = std::max(0.0f, (35 - f.AltezzaRiga()) / 2);
    for (std::size_t i = 0; i < rv.Righe.size(); ++i) {
        const RigaRiepilogo& r = rv.Righe[i];
        y = f.Spazio(y, 35, 240);
        f.ColoreTesto(ColoreEvidenza(r.Evidenza));
        const float yt = y + dy;
        const RigaTabVer celle = RigaTabellaVerifiche(static_cast<int>(i) + 1, r, par, TestoUnita);
        for (const CellaSintesi& k : Celle) f.ScriviDestra(k.Destra, yt, TestoCella(celle, k));
        f.Scrivi(910, yt, Q(celle[4]));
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
         "combinazioni SLU), calcolato " +
             Q(o.Esatto ? MetodoCoefficiente(true, o.Direzioni)
                        : "con " + MetodoCoefficiente(false, o.Direzioni)) +
             ";",
         "n.d.: non determinabile (N fuori dai limiti della sezione, dominio di rottura che il "
         "raggio del carico non incontra, tensioni senza soluzione);",
         "non verif.: carico esterno a un dominio di rottura che non contiene l'origine e che il "
         "raggio del carico non incontra;"},
        y + 70, 240);
    // The ultimate loads whose domain does not hold the origin: both ratios along the load
    // ray (the coefficient is the limiting one) and the verdict.
    for (std::size_t i = 0; i < rv.Righe.size(); ++i) {
        const std::string v = VerdettoRiga(rv.Righe[i]);
        if (v.empty()) continue;
        f.ColoreTesto(rv.Righe[i].Verificata ? C::Nero : C::Rosso);
        y = LegendaSimboli(f, {QString("Comb. %1: ").arg(i + 1) + Q(v) + ";"}, y, 240);
    }
    f.ColoreTesto(C::Nero);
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
