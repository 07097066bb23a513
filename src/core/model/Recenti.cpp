// The list of the four most recent project files, one full path per line.
#include "model/FileTesto.h"
#include "model/LettoreTesto.h"
#include "model/Progetto.h"

namespace tef {

static const std::size_t NumRecenti = static_cast<std::size_t>(MaxRecenti);

std::vector<std::string> LeggiRecenti(const std::string& percorsoLista) {
    std::vector<std::string> voci;
    std::string testo;
    if (!LeggiFile(percorsoLista, testo)) return voci;
    LettoreTesto t(testo);
    std::string riga;
    // Up to four lines; an empty line names no file.
    for (std::size_t i = 0; i < NumRecenti && t.Riga(riga); ++i)
        if (!riga.empty()) voci.push_back(riga);
    return voci;
}

bool ScriviRecenti(const std::string& percorsoLista, const std::vector<std::string>& voci) {
    std::string testo;
    for (std::size_t i = 0; i < voci.size() && i < NumRecenti; ++i) testo += voci[i] + "\r\n";
    return ScriviFileSicuro(percorsoLista, testo);
}

std::vector<std::string> AggiornaRecenti(const std::string& percorsoLista,
                                         const std::string& nomeFile) {
    std::vector<std::string> voci = LeggiRecenti(percorsoLista);
    // No entry is removed as a duplicate: the same path may stand twice until the older
    // entry falls off the end.
    voci.insert(voci.begin(), nomeFile);
    if (voci.size() > NumRecenti) voci.resize(NumRecenti);
    ScriviRecenti(percorsoLista, voci);
    return voci;
}

void SpostaInCima(std::vector<std::string>& voci, std::size_t k) {
    if (k >= voci.size()) return;
    std::string scelta = voci[k];
    voci.erase(voci.begin() + static_cast<std::ptrdiff_t>(k));
    voci.insert(voci.begin(), scelta);
}

}  // namespace tef
