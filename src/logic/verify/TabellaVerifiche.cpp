#include "verify/TabellaVerifiche.h"

#include "analysis/TestiVerificheSLE.h"
#include "model/CodiciSLE.h"
#include "model/Numeri.h"

namespace tef {

namespace {

std::string ConUnita(const char* testo, const Parametri& par, int gruppo) {
    return std::string(testo) + " " + EtichettaTra(par, gruppo);
}

std::string VerticePoligono(int vertice, int poligono) {
    return TestoIntero(vertice + 1) + "/" + TestoIntero(poligono + 1);
}

std::string Coefficiente(const RigaRiepilogo& r) {
    switch (r.Stato) {
    case StatoCoefficiente::Finito: return TestoReale(r.Coefficiente, 4);
    case StatoCoefficiente::Infinito: return "infinito";
    case StatoCoefficiente::NonTrovato:
        if (r.OrigineEsterna && !r.Verificata) return NonVerificataBreve;
        return "n.d.";
    case StatoCoefficiente::FuoriLimiti: return "n.d.";
    case StatoCoefficiente::NonCalcolato: break;
    }
    return std::string();
}

}  // namespace

RigaTabVer IntestazioniTabVer(const Parametri& par) {
    return {"Comb.",
            ConUnita("N", par, GrForze),
            ConUnita("Mx", par, GrMomenti),
            ConUnita("My", par, GrMomenti),
            "Tipo",
            "V/P",
            ConUnita("6compr", par, GrTensioni),
            "V/P",
            ConUnita("6traz", par, GrTensioni),
            "arm",
            ConUnita("6compr", par, GrTensioni),
            "arm",
            ConUnita("6traz", par, GrTensioni),
            "Mr/M",
            "Evid",
            "Esito"};
}

RigaTabVer RigaTabellaVerifiche(int numero, const RigaRiepilogo& r, const Parametri& par,
                                FormatoValore valore) {
    RigaTabVer c;
    c[0] = TestoIntero(numero);
    c[1] = valore(par, GrForze, r.N);
    c[2] = valore(par, GrMomenti, r.Mx);
    c[3] = valore(par, GrMomenti, r.My);
    if (r.Tipo == 1) {
        c[ColTipoTabVer] = CodiceSLU;
        c[13] = Coefficiente(r);
    } else {
        c[ColTipoTabVer] = CodiceTipoSLE(r.Verifica.Tipo);
        if (r.EsitoTensioni != EsitoSLE::Risolto) {
            c[ColEsitoTabVer] = "n.d.";
        } else if (r.Verifica.Calcolata) {
            c[ColEsitoTabVer] = r.Verifica.Ok ? TestoOK : TestoNonVerificato;
            if (r.WkMassima) c[ColEsitoTabVer] += SegnoWkMassima;
            if (r.RapportoMassimo) c[ColEsitoTabVer] += SegnoRapportoMassimo;
        }
        if (r.EsitoTensioni != EsitoSLE::Risolto) {
            c[6] = c[8] = c[10] = c[12] = "n.d.";
        } else {
            if (r.ClsMax > 0 && r.PoligonoMax >= 0) {
                c[5] = VerticePoligono(r.VerticeMax, r.PoligonoMax);
                c[6] = valore(par, GrTensioni, r.ClsMax);
            }
            if (r.ClsMin < 0 && r.PoligonoMin >= 0) {
                c[7] = VerticePoligono(r.VerticeMin, r.PoligonoMin);
                c[8] = valore(par, GrTensioni, r.ClsMin);
            }
            if (r.ArmMax > 0 && r.BarraMax >= 0) {
                c[9] = TestoIntero(r.BarraMax + 1);
                c[10] = valore(par, GrTensioni, r.ArmMax);
            }
            if (r.ArmMin < 0 && r.BarraMin >= 0) {
                c[11] = TestoIntero(r.BarraMin + 1);
                c[12] = valore(par, GrTensioni, r.ArmMin);
            }
        }
    }
    if (r.Evidenza != NessunaEvidenza) c[ColEvidTabVer] = "***";
    return c;
}

std::string TestoVerdettoSLU(bool rapporti, bool verificata, double rMin, double rMax) {
    const std::string esito = verificata ? "verificata" : "non verificata";
    const std::string inizio = "Dominio senza l'origine: ";
    if (rapporti)
        return inizio + "Mr,min/M=" + TestoReale(rMin, 4) + "  Mr,max/M=" + TestoReale(rMax, 4) +
               " - " + esito;
    return inizio + "il raggio del carico non lo incontra - " + esito;
}

std::string VerdettoRiga(const RigaRiepilogo& r) {
    if (r.Tipo != 1 || !r.OrigineEsterna) return "";
    if (r.Stato != StatoCoefficiente::Finito && r.Stato != StatoCoefficiente::NonTrovato) return "";
    return TestoVerdettoSLU(r.Stato == StatoCoefficiente::Finito, r.Verificata, r.RapportoMin,
                            r.RapportoMax);
}

std::vector<RigaTabVer> RigheTabVer(const RiepilogoVerifiche& rv, const Parametri& par,
                                    FormatoValore valore) {
    std::vector<RigaTabVer> v;
    v.reserve(rv.Righe.size());
    for (std::size_t i = 0; i < rv.Righe.size(); ++i)
        v.push_back(RigaTabellaVerifiche(static_cast<int>(i) + 1, rv.Righe[i], par, valore));
    return v;
}

}  // namespace tef
