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

}  // namespace

std::string TabellaTesto(const RisultatiCalc& r, const Parametri& u) {
    const std::string f = EtichettaTra(u, GrForze), l = EtichettaTra(u, GrLunghezze);
    std::string out = "File: " + r.File + (r.Versione.empty() ? "" : " (" + r.Versione + ")") + "\n";
    out += "Polo " + l + ": Xs=" + Mostra(u, GrLunghezze, r.Geometria.Xs) +
           " Ys=" + Mostra(u, GrLunghezze, r.Geometria.Ys) + "\n";
    out += "Limiti di Nd " + f + ": compressione " + Mostra(u, GrForze, r.Limiti.NmaxCompr) +
           ", trazione " + Mostra(u, GrForze, r.Limiti.NmaxTraz) + "\n";
    if (r.Controlli.Risultato() != 0)
        for (const EsitoControllo& e : r.Controlli.Esiti)
            if (!e.Superato) out += e.Messaggio + "\n";
    out += "\n";

    std::vector<std::vector<std::string>> righe;
    const RigaTabVer testata = IntestazioniTabVer(u);
    righe.emplace_back(testata.begin(), testata.end());
    for (const RigaTabVer& c : RigheTabVer(r.Riepilogo, u)) righe.emplace_back(c.begin(), c.end());
    std::vector<std::size_t> larg(ColonneTabVer, 0);
    for (const auto& riga : righe)
        for (std::size_t k = 0; k < riga.size(); ++k)
            if (Larghezza(riga[k]) > larg[k]) larg[k] = Larghezza(riga[k]);
    for (const auto& riga : righe) {
        std::string linea;
        for (std::size_t k = 0; k < riga.size(); ++k) {
            if (k > 0) linea += "  ";
            const std::string pad(larg[k] - Larghezza(riga[k]), ' ');
            linea += k == 4 || k == 14 ? riga[k] + pad : pad + riga[k];  // numbers to the right
        }
        while (!linea.empty() && linea.back() == ' ') linea.pop_back();
        out += linea + "\n";
    }
    if (r.Riepilogo.Righe.empty()) out += Formato("%s\n", "Nessuna combinazione di carico.");
    return out;
}

}  // namespace tef::cli
