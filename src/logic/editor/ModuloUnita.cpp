/*
 * Keeps per unit group, GrLunghezze..GrTensioni, the selected table entry, its factor text and the
 * decimals, plus the domain directions and the exact-coefficient flag. Carica reads them from
 * Parametri, Scegli changes a selection, and Applica writes them back. Decimals are clamped to
 * 0..MaxDecimali both on loading and on storing.
 */
#include "editor/ModuloUnita.h"

#include <iterator>

#include "analysis/Dominio.h"
#include "model/Codifica.h"
#include "model/Numeri.h"

namespace tef {

void ModuloUnita::Carica(const Parametri& p) {
    for (int g = GrLunghezze; g <= GrTensioni; ++g) {
        const UnitaMisura& u = p.Unita[g];
        Indice[g] = IndiceUnita(g, u);
        // With no matching entry (Indice -1), the panel shows the factor itself as TestoG writes
        // it.
        TestoFattore[g] =
            Indice[g] >= 0 ? TabellaUnita(g)[Indice[g]].TestoFattore : TestoG(u.Fattore);
        Decimali[g] = u.Decimali < 0 ? 0 : (u.Decimali > MaxDecimali ? MaxDecimali : u.Decimali);
    }
    // A count that is not offered is replaced by NumDirezioni.
    Direzioni = IndiceDirezioni(p.DirezioniDominio) >= 0 ? p.DirezioniDominio : NumDirezioni;
    Esatto = p.CoefficienteEsatto;
}

std::vector<int> ModuloUnita::DirezioniOfferte() {
    return std::vector<int>(std::begin(DirezioniAmmesse), std::end(DirezioniAmmesse));
}

int ModuloUnita::IndiceDirezioni(int direzioni) {
    const std::vector<int> d = DirezioniOfferte();
    for (std::size_t i = 0; i < d.size(); ++i)
        if (d[i] == direzioni) return static_cast<int>(i);
    return -1;
}

void ModuloUnita::Scegli(int gruppo, int indice) {
    if (gruppo < GrLunghezze || gruppo > GrTensioni) return;
    const auto& tab = TabellaUnita(gruppo);
    if (indice < 0 || indice >= static_cast<int>(tab.size())) return;
    Indice[gruppo] = indice;
    TestoFattore[gruppo] = tab[indice].TestoFattore;
}

void ModuloUnita::Applica(Parametri& p) const {
    for (int g = GrLunghezze; g <= GrTensioni; ++g) {
        UnitaMisura& u = p.Unita[g];
        const auto& tab = TabellaUnita(g);
        if (Indice[g] >= 0 && Indice[g] < static_cast<int>(tab.size())) {
            // The factor comes from the panel text, not from the table, so an edited panel value
            // is what gets stored.
            u.Fattore = LeggiNumero(TestoFattore[g]);
            CopiaNomeUtf8(u.Etichetta, tab[Indice[g]].Etichetta);
        }
        u.Decimali = Decimali[g] < 0 ? 0 : (Decimali[g] > MaxDecimali ? MaxDecimali : Decimali[g]);
    }
    if (IndiceDirezioni(Direzioni) >= 0) p.DirezioniDominio = Direzioni;
    p.CoefficienteEsatto = Esatto;
}

}  // namespace tef
