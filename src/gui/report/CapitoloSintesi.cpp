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

// Column lines: thick ones around the groups (type, concrete compression, concrete tension,
// bar compression, bar tension, coefficient, outcome), thin ones inside them.
const float Spesse[] = {890, 1170, 1450, 1720, 1990, 2140};
const float Sottili[] = {330, 480, 630, 780, 970, 1250, 1520, 1790};
constexpr float XTipo = 790, XEsito = 2150, LarghezzaEsito = 340;
constexpr float YIntestazione = 500, AltezzaIntestazione = 75;
constexpr float AltezzaRigaSintesi = 35;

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
    {0, 320, ""},         {1, 470, ""},        {2, 620, ""},          {3, 770, ""},
    {5, 960, "--/--", 6}, {6, 1160, "--.--"},  {7, 1240, "--/--", 8}, {8, 1440, "--.--"},
    {9, 1510, "--", 10},  {10, 1710, "--.--"}, {11, 1780, "--", 12},  {12, 1980, "--.--"},
    {13, 2130, "--.--"},
};

// The outcome cell in lines that fit its column: the verdict, then each mark of the worst
// width and ratio on the same line while it fits, else on a line of its own.
QStringList RigheEsito(FoglioRelazione& f, const std::string& esito) {
    if (esito.empty()) return {"--"};
    QStringList parti;
    std::string resto = esito;
    for (const char* segno : {SegnoRapportoMassimo, SegnoWkMassima}) {
        const std::size_t k = resto.find(segno);
        if (k == std::string::npos) continue;
        parti.prepend(Q(resto.substr(k + 1)));
        resto.erase(k);
    }
    parti.prepend(Q(resto));
    QStringList righe;
    for (const QString& p : parti) {
        if (!righe.isEmpty() && f.LarghezzaTesto(righe.back() + " " + p) <= LarghezzaEsito)
            righe.back() += " " + p;
        else
            righe << p;
    }
    return righe;
}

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
    const RiepilogoVerifiche rv = CalcolaRiepilogo(c.S, c.P, o, &c.Domini, c.Av);
    if (rv.Annullato) return;
    f.IniziaBlocco(400);
    f.Carattere(8);
    f.TitoloCapitolo(
        400, "Tabella riassuntiva verifiche svolte con tutte le combinazioni di carico (SLE/SLU)");

    // Heading band: two lines, the name above its unit, so that each heading fits its
    // column.
    const float yFine = YIntestazione + AltezzaIntestazione;
    f.Penna(C::Nero, 2);
    f.Pennello(C::Argento);
    f.Rettangolo(250, YIntestazione, 2500, yFine);
    f.Pennello(Qt::NoBrush);
    Separatori(f, YIntestazione, yFine);
    f.Carattere(6);
    f.ColoreTesto(C::Nero);
    const RigaTabVer intestazioni = IntestazioniTabVer(par);
    const std::pair<float, int> titoli[] = {
        {260, 0},   {340, 1},   {490, 2},   {640, 3},   {XTipo, 4},
        {900, 5},   {980, 6},   {1180, 7},  {1260, 8},  {1460, 9},
        {1530, 10}, {1730, 11}, {1800, 12}, {2000, 13}, {XEsito, 15},
    };
    for (const auto& [x, k] : titoli) {
        const std::string& t = intestazioni[static_cast<std::size_t>(k)];
        const std::size_t spazio = t.find(' ');
        f.Scrivi(x, YIntestazione + 8, Q(t.substr(0, spazio)));
        if (spazio != std::string::npos) f.Scrivi(x, YIntestazione + 38, Q(t.substr(spazio + 1)));
    }

    float y = yFine;
    const float dy = std::max(0.0f, (AltezzaRigaSintesi - f.AltezzaRiga()) / 2);
    const float passo = std::max(f.AltezzaRiga(), 25.0f);
    for (std::size_t i = 0; i < rv.Righe.size(); ++i) {
        const RigaRiepilogo& r = rv.Righe[i];
        const RigaTabVer celle = RigaTabellaVerifiche(static_cast<int>(i) + 1, r, par, TestoUnita);
        const QStringList esito = RigheEsito(f, celle[ColEsitoTabVer]);
        const float h = AltezzaRigaSintesi + passo * static_cast<float>(esito.size() - 1);
        y = f.Spazio(y, h, 240);
        f.ColoreTesto(ColoreEvidenza(r.Evidenza));
        const float yt = y + dy;
        for (const CellaSintesi& k : Celle) f.ScriviDestra(k.Destra, yt, TestoCella(celle, k));
        f.Scrivi(XTipo, yt, Q(celle[ColTipoTabVer]));
        // A combination that fails its serviceability limits: its outcome in red.
        if (r.Tipo == 0 && r.Verifica.Calcolata && !r.Verifica.Ok) f.ColoreTesto(C::Rosso);
        for (int k = 0; k < esito.size(); ++k)
            f.Scrivi(XEsito, yt + passo * static_cast<float>(k), esito[k]);
        Separatori(f, y, y + h);
        f.Penna(C::Nero, 1);
        f.Linea(250, y + h, 2500, y + h);
        f.Penna(C::Nero, 2);
        f.Linea(250, y, 250, y + h);
        f.Linea(2500, y, 2500, y + h);
        y += h;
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
         "Tipo: SLU, oppure SLE-R (caratteristica), SLE-F (frequente), SLE-QP (quasi "
         "permanente);",
         "Esito: verifica SLE con i limiti DM 2018 del tipo di combinazione (tensioni e "
         "fessurazione);",
         "(wk max): massima apertura delle fessure; (rapporto max): massimo rapporto "
         "tensione/limite (SLE);",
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
