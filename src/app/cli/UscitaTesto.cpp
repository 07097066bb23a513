// The human-readable table of tef-calc: the summary of every combination in the display units.
#include <cstdio>
#include <vector>

#include "cli/RisultatiCalc.h"
#include "verify/TabellaVerifiche.h"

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

// Why a cell of the summary reads "n.d.", or "" when none does.
std::string MotivoND(const RisultatiCalc& r, const RigaRiepilogo& g) {
    if (g.Tipo == 0) {
        if (g.EsitoTensioni == EsitoSLE::FuoriCampo) return "tensioni: valori fuori campo";
        if (g.EsitoTensioni != EsitoSLE::Risolto) return "tensioni: nessuna soluzione";
        return "";
    }
    switch (g.Stato) {
    case StatoCoefficiente::FuoriLimiti:
        return "Mr/M: " + (r.SenzaDominio.empty() ? std::string("N fuori limiti") : r.SenzaDominio);
    case StatoCoefficiente::NonTrovato:
        return g.OrigineEsterna ? "Mr/M: non verificata" : "Mr/M: non trovato";
    default: return "";
    }
}

}  // namespace

TabellaTesti TabellaRiepilogo(const RisultatiCalc& r, const Parametri& u) {
    // The rows the summary window and the report show, cell for cell.
    TabellaTesti tab;
    const RigaTabVer intestazioni = IntestazioniTabVer(u);
    tab.Intestazioni.assign(intestazioni.begin(), intestazioni.end());
    for (const RigaTabVer& riga : RigheTabVer(r.Riepilogo, u))
        tab.Righe.emplace_back(riga.begin(), riga.end());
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
    std::vector<std::size_t> larg(ColonneTabVer, 0);
    for (const auto& riga : righe)
        for (std::size_t k = 0; k < riga.size(); ++k)
            if (Larghezza(riga[k]) > larg[k]) larg[k] = Larghezza(riga[k]);
    for (const auto& riga : righe) {
        std::string linea;
        for (std::size_t k = 0; k < riga.size(); ++k) {
            if (k > 0) linea += "  ";
            const std::string pad(larg[k] - Larghezza(riga[k]), ' ');
            // Numbers to the right.
            linea += k == ColTipoTabVer || k >= ColEvidTabVer ? riga[k] + pad : pad + riga[k];
        }
        while (!linea.empty() && linea.back() == ' ') linea.pop_back();
        out += linea + "\n";
    }
    if (r.Riepilogo.Righe.empty()) out += Formato("%s\n", "Nessuna combinazione di carico.");
    // What each "n.d." stands for.
    for (std::size_t i = 0; i < r.Riepilogo.Righe.size(); ++i) {
        const std::string motivo = MotivoND(r, r.Riepilogo.Righe[i]);
        if (!motivo.empty())
            out += "n.d. Comb. " + std::to_string(static_cast<int>(i) + 1) + ": " + motivo + "\n";
    }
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
