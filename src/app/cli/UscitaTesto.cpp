// The human-readable table of tef-calc: the summary of every combination in the display units.
#include <cstdio>
#include <vector>

#include "cli/RisultatiCalc.h"

namespace tef::cli {

namespace {

// Characters shown by a UTF-8 text (continuation bytes take no column).
std::size_t Larghezza(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Formato(const char* f, const std::string& a) {
    char b[128];
    std::snprintf(b, sizeof b, f, a.c_str());
    return b;
}

std::string Intero(int v) { return std::to_string(v); }

std::string Coppia(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

std::string Coefficiente(const RigaRiepilogo& r) {
    switch (r.Stato) {
    case StatoCoefficiente::Finito: {
        char b[32];
        std::snprintf(b, sizeof b, "%.4f", r.Coefficiente);
        return b;
    }
    case StatoCoefficiente::Infinito: return "infinito";
    case StatoCoefficiente::FuoriLimiti: return "N fuori limiti";
    case StatoCoefficiente::NonTrovato: return r.OrigineEsterna ? "non verificata" : "non trovato";
    case StatoCoefficiente::NonCalcolato: break;
    }
    return "";
}

}  // namespace

TabellaTesti TabellaRiepilogo(const RisultatiCalc& r, const Parametri& u) {
    const std::string f = EtichettaTra(u, GrForze), m = EtichettaTra(u, GrMomenti);
    const std::string t = EtichettaTra(u, GrTensioni);
    TabellaTesti tab;
    tab.Intestazioni = {"Comb.",       "N " + f, "Mx " + m,    "My " + m, "Tipo",        "V/P",
                        "6compr " + t, "V/P",    "6traz " + t, "arm",     "6compr " + t, "arm",
                        "6traz " + t,  "Mr/M",   "Evid",       "Esito"};
    for (std::size_t i = 0; i < r.Riepilogo.Righe.size(); ++i) {
        const RigaRiepilogo& g = r.Riepilogo.Righe[i];
        std::vector<std::string> c(16);
        c[0] = Intero(static_cast<int>(i) + 1);
        c[1] = Mostra(u, GrForze, g.N);
        c[2] = Mostra(u, GrMomenti, g.Mx);
        c[3] = Mostra(u, GrMomenti, g.My);
        c[4] = g.Tipo == 0 ? CodiceTipoSLE(g.Verifica.Tipo) : "SLU";
        if (g.Tipo == 0) {
            if (g.EsitoTensioni == EsitoSLE::FuoriCampo) {
                c[5] = "valori fuori campo";
            } else if (g.EsitoTensioni != EsitoSLE::Risolto) {
                c[5] = "nessuna soluzione";
            } else {
                if (g.ClsMax > 0) {
                    c[5] = Coppia(g.VerticeMax + 1, g.PoligonoMax + 1);
                    c[6] = Mostra(u, GrTensioni, g.ClsMax);
                }
                if (g.ClsMin < 0) {
                    c[7] = Coppia(g.VerticeMin + 1, g.PoligonoMin + 1);
                    c[8] = Mostra(u, GrTensioni, g.ClsMin);
                }
                if (g.ArmMax > 0) {
                    c[9] = Intero(g.BarraMax + 1);
                    c[10] = Mostra(u, GrTensioni, g.ArmMax);
                }
                if (g.ArmMin < 0) {
                    c[11] = Intero(g.BarraMin + 1);
                    c[12] = Mostra(u, GrTensioni, g.ArmMin);
                }
            }
        } else if (g.Stato == StatoCoefficiente::FuoriLimiti && !r.SenzaDominio.empty()) {
            c[13] = r.SenzaDominio;
        } else {
            c[13] = Coefficiente(g);
        }
        c[14] = g.Evidenza != NessunaEvidenza ? "***" : "";
        if (g.Tipo == 0 && g.Verifica.Calcolata) {
            c[15] = g.Verifica.Ok ? "OK" : "NON VERIFICATO";
            if (g.WkMassima) c[15] += " (wk max)";
            if (g.RapportoMassimo) c[15] += " (rapporto max)";
        }
        tab.Righe.push_back(c);
    }
    return tab;
}

std::string TabellaTesto(const RisultatiCalc& r, const Parametri& u) {
    const std::string f = EtichettaTra(u, GrForze);
    const std::string l = EtichettaTra(u, GrLunghezze);
    std::string out =
        "File: " + r.File + (r.Versione.empty() ? "" : " (" + r.Versione + ")") + "\n";
    out += "Polo " + l + ": Xs=" + Mostra(u, GrLunghezze, static_cast<float>(r.Geometria.Xs)) +
           " Ys=" + Mostra(u, GrLunghezze, static_cast<float>(r.Geometria.Ys)) + "\n";
    out += "Limiti di Nd " + f + ": compressione " + Mostra(u, GrForze, r.Limiti.NmaxCompr) +
           ", trazione " + Mostra(u, GrForze, r.Limiti.NmaxTraz) + "\n";
    if (r.Controlli.Risultato() != 0)
        for (const EsitoControllo& e : r.Controlli.Esiti)
            if (!e.Superato) out += e.Messaggio + "\n";
    out += "\n";

    const TabellaTesti tab = TabellaRiepilogo(r, u);
    std::vector<std::vector<std::string>> righe = tab.Righe;
    righe.insert(righe.begin(), tab.Intestazioni);
    std::vector<std::size_t> larg(16, 0);
    for (const auto& riga : righe)
        for (std::size_t k = 0; k < riga.size(); ++k)
            if (Larghezza(riga[k]) > larg[k]) larg[k] = Larghezza(riga[k]);
    for (const auto& riga : righe) {
        std::string linea;
        for (std::size_t k = 0; k < riga.size(); ++k) {
            if (k > 0) linea += "  ";
            const std::string pad(larg[k] - Larghezza(riga[k]), ' ');
            linea += k == 4 || k >= 14 ? riga[k] + pad : pad + riga[k];  // numbers to the right
        }
        while (!linea.empty() && linea.back() == ' ') linea.pop_back();
        out += linea + "\n";
    }
    if (r.Riepilogo.Righe.empty()) out += Formato("%s\n", "Nessuna combinazione di carico.");
    // How Mr/M was found, and the ultimate loads whose domain does not hold the origin.
    bool slu = false;
    for (const RigaRiepilogo& g : r.Riepilogo.Righe) slu = slu || g.Tipo == 1;
    if (slu) {
        out += "\nMr/M: " +
               (r.Opzioni.Esatto ? std::string("lungo la retta d'azione")
                                 : std::to_string(r.Opzioni.Direzioni) + " direzioni") +
               "\n";
        for (std::size_t i = 0; i < r.Riepilogo.Righe.size(); ++i) {
            const RigaRiepilogo& g = r.Riepilogo.Righe[i];
            if (g.Tipo != 1 || !g.OrigineEsterna) continue;
            char b[256];
            if (g.Stato == StatoCoefficiente::Finito)
                std::snprintf(b, sizeof b,
                              "Comb. %d: il dominio non contiene l'origine; Mr,min/M=%.4f "
                              "Mr,max/M=%.4f; %s\n",
                              static_cast<int>(i) + 1, g.RapportoMin, g.RapportoMax,
                              g.Verificata ? "verificata" : "non verificata");
            else
                std::snprintf(b, sizeof b,
                              "Comb. %d: il dominio non contiene l'origine e il raggio del "
                              "carico non lo incontra; non verificata\n",
                              static_cast<int>(i) + 1);
            out += b;
        }
    }
    return out;
}

}  // namespace tef::cli
