#include "model/Unita.h"

#include <cmath>

#include "model/Codifica.h"
#include "model/FileTesto.h"
#include "model/LettoreTesto.h"
#include "model/Limiti.h"
#include "model/Numeri.h"
#include "model/TestoMostrato.h"

namespace tef {

static const std::vector<SceltaUnita> TabLunghezze = {
    {"mm", 10.0f, "10.00"},
    {"cm", 1.0f, "1.00"},
    {"m", 0.01f, "0.01"},
};
static const std::vector<SceltaUnita> TabForze = {
    {"kg", 1.02f, "1.02"}, {"t", 0.00102f, "0.00102"}, {"N", 10.0f, "10.00"},
    {"daN", 1.0f, "1.00"}, {"kN", 0.01f, "0.01"},
};
static const std::vector<SceltaUnita> TabMomenti = {
    {"kgcm", 1.02f, "1.02"},    {"kgm", 0.0102f, "0.0102"}, {"tm", 0.0000102f, "0.0000102"},
    {"Ncm", 10.0f, "10.00"},    {"daNcm", 1.0f, "1.00"},    {"daNm", 0.01f, "0.01"},
    {"kNm", 0.0001f, "0.0001"},
};
static const std::vector<SceltaUnita> TabTensioni = {
    {"kg/cm²", 1.02f, "1.02"}, {"t/m²", 10.2f, "10.20"},         {"N/mm²", 0.1f, "0.10"},
    {"N/cm²", 10.0f, "10.00"}, {"N/m²", 100000.0f, "100000.00"}, {"daN/mm²", 0.01f, "0.01"},
    {"daN/cm²", 1.0f, "1.00"}, {"daN/m²", 10000.0f, "10000.00"}, {"kN/cm²", 0.01f, "0.01"},
};

static bool GruppoValido(int gruppo) { return gruppo >= GrLunghezze && gruppo <= GrTensioni; }

const std::vector<SceltaUnita>& TabellaUnita(int gruppo) {
    static const std::vector<SceltaUnita> vuota;
    switch (gruppo) {
    case GrLunghezze: return TabLunghezze;
    case GrForze: return TabForze;
    case GrMomenti: return TabMomenti;
    case GrTensioni: return TabTensioni;
    default: return vuota;
    }
}

static UnitaMisura Unita(const char* etichetta, int decimali) {
    UnitaMisura u;
    u.Fattore = 1.0f;
    CopiaNomeUtf8(u.Etichetta, etichetta);
    u.Decimali = decimali;
    return u;
}

Parametri ParametriDefault() {
    Parametri p;
    p.Unita[GrLunghezze] = Unita("cm", 1);
    p.Unita[GrForze] = Unita("daN", 0);
    p.Unita[GrMomenti] = Unita("daNcm", 0);
    p.Unita[GrTensioni] = Unita("daN/cm²", 2);
    p.IntervalloAutosalva = 5;
    return p;
}

// A field holds one number: a lone decimal comma ("30,5") is its decimal point.
float LeggiNumero(const std::string& testo) { return LeggiPrefissoReale(PuntoDecimale(testo)); }

static int DecimaliValidi(int d) { return d < 0 ? 0 : (d > MaxDecimali ? MaxDecimali : d); }

std::string Mostra(const Parametri& p, int gruppo, float valore) {
    if (!GruppoValido(gruppo)) return TestoMostrato(valore, 2);
    const UnitaMisura& u = p.Unita[gruppo];
    float mostrato = valore * u.Fattore;
    return TestoMostrato(mostrato, DecimaliValidi(u.Decimali));
}

float Leggi(const Parametri& p, int gruppo, const std::string& testo) {
    float v = LeggiNumero(testo);
    if (!GruppoValido(gruppo)) return v;
    float f = p.Unita[gruppo].Fattore;
    return f != 0.0f ? v / f : 0.0f;
}

std::string EtichettaTra(const Parametri& p, int gruppo) {
    if (!GruppoValido(gruppo)) return "()";
    return std::string("(") + p.Unita[gruppo].Etichetta + ")";
}

// Bands of each group: a factor inside [min, max] is the exact factor of the band.
struct Banda {
    double Min, Max;
    float Esatto;
};
static const std::vector<Banda>& Bande(int gruppo) {
    static const std::vector<Banda> lunghezze = {
        {9.99, 10.01, 10.0f}, {0.99, 1.01, 1.0f}, {0.009, 0.011, 0.01f}};
    static const std::vector<Banda> forze = {{1.019, 1.021, 1.02f},
                                             {0.001019, 0.001021, 0.00102f},
                                             {9.99, 10.01, 10.0f},
                                             {0.99, 1.01, 1.0f},
                                             {0.009, 0.011, 0.01f}};
    static const std::vector<Banda> momenti = {{1.019, 1.021, 1.02f},
                                               {0.01019, 0.01021, 0.0102f},
                                               {0.00001019, 0.00001021, 0.0000102f},
                                               {9.99, 10.01, 10.0f},
                                               {0.99, 1.01, 1.0f},
                                               {0.009, 0.011, 0.01f},
                                               {0.00009, 0.00011, 0.0001f}};
    static const std::vector<Banda> tensioni = {
        {1.019, 1.021, 1.02f}, {10.19, 10.21, 10.2f},      {0.09, 0.11, 0.1f},
        {9.99, 10.01, 10.0f},  {99999, 100001, 100000.0f}, {0.009, 0.011, 0.01f},
        {0.99, 1.01, 1.0f},    {9999, 10001, 10000.0f}};
    static const std::vector<Banda> nessuna;
    switch (gruppo) {
    case GrLunghezze: return lunghezze;
    case GrForze: return forze;
    case GrMomenti: return momenti;
    case GrTensioni: return tensioni;
    default: return nessuna;
    }
}

float SnapFattore(int gruppo, float fattore) {
    double f = fattore;
    for (const Banda& b : Bande(gruppo))
        if (f >= b.Min && f <= b.Max) return b.Esatto;
    return fattore;
}

int IndiceUnita(int gruppo, const UnitaMisura& u) {
    const std::vector<SceltaUnita>& tab = TabellaUnita(gruppo);
    float f = SnapFattore(gruppo, u.Fattore);
    int primo = -1;
    for (int i = 0; i < static_cast<int>(tab.size()); ++i) {
        if (tab[i].Fattore != f) continue;
        if (std::string(tab[i].Etichetta) == u.Etichetta) return i;
        if (primo < 0) primo = i;
    }
    return primo;
}

bool LeggiParametri(const std::string& percorso, Parametri& p) {
    std::string testo;
    if (!LeggiFile(percorso, testo)) return false;
    LettoreTesto t(testo);
    std::string_view parola;
    if (!t.Parola(parola)) return true;  // header only read, its content is not checked
    // The file is read in order; where it breaks off or holds text in place of a number,
    // the rest keeps what was in force. A group is taken whole or not at all, so that a
    // label never goes with another unit's factor.
    for (int g = GrLunghezze; g <= GrTensioni; ++g) {
        float fattore = 0;
        std::string etichetta;
        int32_t decimali = 0;
        if (!t.Parola(parola) || !LeggiRealeEsatto(parola, fattore)) return true;
        if (!t.Riga(etichetta)) return true;
        if (!t.Parola(parola) || !LeggiInteroEsatto(parola, decimali)) return true;
        // A zero, negative or absurd factor would break every value: the group keeps its unit.
        if (!(fattore >= MinFattoreUnita && fattore <= MaxFattoreUnita)) continue;
        UnitaMisura& u = p.Unita[g];
        u.Fattore = SnapFattore(g, fattore);
        // At most 11 characters in the file; in memory the UTF-8 text fits the field.
        CopiaNomeUtf8(u.Etichetta, Utf8DaWin1252(etichetta.substr(0, 11)));
        u.Decimali = DecimaliValidi(decimali);
    }
    int32_t intervallo = 0;
    if (!t.Parola(parola) || !LeggiInteroEsatto(parola, intervallo)) return true;
    p.IntervalloAutosalva =
        intervallo < 0 ? 0 : (intervallo > MaxIntervallo ? MaxIntervallo : intervallo);
    // The domain settings, when the file has them; a number not offered keeps the default.
    int32_t direzioni = 0, esatto = 0;
    if (!t.Parola(parola) || !LeggiInteroEsatto(parola, direzioni)) return true;
    if (direzioni == 24 || direzioni == 36 || direzioni == 72 || direzioni == 144)
        p.DirezioniDominio = direzioni;
    if (t.Parola(parola) && LeggiInteroEsatto(parola, esatto) && (esatto == 0 || esatto == 1))
        p.CoefficienteEsatto = esatto == 1;
    return true;
}

bool ScriviParametri(const std::string& percorso, const Parametri& p) {
    const char* fineRiga = "\r\n";
    std::string testo = std::string("TEF_4.0_IMP") + fineRiga;
    for (const UnitaMisura& u : p.Unita) {
        testo += TestoG(u.Fattore) + fineRiga;
        testo += Win1252DaUtf8(u.Etichetta) + fineRiga;
        testo += TestoIntero(u.Decimali) + fineRiga;
    }
    testo += TestoIntero(p.IntervalloAutosalva) + fineRiga;
    testo += TestoIntero(p.DirezioniDominio) + fineRiga;
    testo += TestoIntero(p.CoefficienteEsatto ? 1 : 0) + fineRiga;
    return ScriviFileSicuro(percorso, testo);
}

}  // namespace tef
