// What the "Unità di misura" window shows and stores, without the window: per group the
// chosen entry of the unit table, its factor text and the decimals.
#pragma once

#include <array>
#include <string>

#include "model/Unita.h"

namespace tef {

struct ModuloUnita {
    std::array<int, 4> Indice{};              // entry of TabellaUnita(g); -1: none fits
    std::array<std::string, 4> TestoFattore;  // panel text
    std::array<int, 4> Decimali{};

    // Each group selects the entry whose factor is the current one (within the bands; the
    // label decides between "daN/mm²" and "kN/cm²"). A factor that no entry has (a
    // parameters file written by hand) selects nothing and its panel shows it ("%g").
    void Carica(const Parametri& p);
    // A new selection shows its factor as the table writes it.
    void Scegli(int gruppo, int indice);
    // OK: factor = the number in the panel, label = the entry's, decimals = the spin value.
    // A group with no entry selected keeps its factor and label.
    void Applica(Parametri& p) const;
};

}  // namespace tef
