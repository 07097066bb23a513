// The summary table of every combination (the grid TabVer), without the window: headings,
// widths and the fifteen cells of each row from the result of CalcolaRiepilogo.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/Riepilogo.h"
#include "model/Unita.h"

namespace tef {

constexpr int ColonneTabVer = 15;
using RigaTabVer = std::array<std::string, ColonneTabVer>;

// Column widths in pixels.
constexpr std::array<int, ColonneTabVer> LarghezzeTabVer = {35, 65, 65, 65, 30, 30, 71, 30,
                                                            71, 30, 71, 30, 71, 45, 25};

// "Comb.", "N (%s)", "Mx (%s)", "My (%s)", "Tipo", "V/P", "6compr (%s)", "V/P", "6traz (%s)",
// "arm", "6compr (%s)", "arm", "6traz (%s)", "Mr/M", "Evid".
RigaTabVer IntestazioniTabVer(const Parametri& par);

// The row of combination `numero` (from 1). Serviceability: the extremes with their vertex/
// polygon or bar (from 1) where the concrete is compressed / in tension and the bars
// compressed / in tension; "n.d." in the four stress cells when the stresses could not be
// solved. Ultimate: the coefficient "%.4f", "infinito", or "n.d." when none was computed.
// "***" in the last cell for a marked combination.
RigaTabVer RigaTabellaVerifiche(int numero, const RigaRiepilogo& r, const Parametri& par);

// One row per combination, in table order.
std::vector<RigaTabVer> RigheTabVer(const RiepilogoVerifiche& rv, const Parametri& par);

}  // namespace tef
