// What the "Unità di misura" window shows and stores, without the window: per group the
// chosen entry of the unit table, its factor text and the decimals; and the ultimate
// checks' settings kept in the same parameters file, "Direzioni del dominio" and "Mr/M lungo
// la retta d'azione".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Unita.h"

namespace tef {

struct ModuloUnita {
    std::array<int, 4> Indice{};              // entry of TabellaUnita(g); -1: none fits
    std::array<std::string, 4> TestoFattore;  // panel text
    std::array<int, 4> Decimali{};
    int Direzioni = 24;  // one of DirezioniAmmesse
    bool Esatto = false;

    // Each group selects the entry whose factor is the current one (within the bands; the
    // label decides between "daN/mm²" and "kN/cm²"). A factor that no entry has (a
    // parameters file written by hand) selects nothing and its panel shows it ("%g").
    void Carica(const Parametri& p);
    // A new selection shows its factor as the table writes it.
    void Scegli(int gruppo, int indice);
    // OK: factor = the number in the panel, label = the entry's, decimals = the spin value.
    // A group with no entry selected keeps its factor and label. A number of directions
    // that is not offered keeps the parameters' own.
    void Applica(Parametri& p) const;

    // The numbers of directions offered, in the list's order, and the entry of one (-1).
    static std::vector<int> DirezioniOfferte();
    static int IndiceDirezioni(int direzioni);
};

}  // namespace tef
