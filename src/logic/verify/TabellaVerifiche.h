// The summary table of every combination (the grid TabVer), without the window: headings,
// widths and the fifteen cells of each row from the result of CalcolaRiepilogo.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/Riepilogo.h"
#include "model/Unita.h"

namespace tef {

constexpr int ColonneTabVer = 16;
constexpr int ColTipoTabVer = 4, ColEvidTabVer = 14, ColEsitoTabVer = 15;
using RigaTabVer = std::array<std::string, ColonneTabVer>;

// The coefficient of a load outside a domain that does not hold the origin, when the load
// ray misses the domain (or the load has no moments).
constexpr const char* NonVerificataBreve = "non verif.";

// Column widths in pixels.
constexpr std::array<int, ColonneTabVer> LarghezzeTabVer = {35, 65, 65, 65, 30, 30, 71, 30,
                                                            71, 30, 71, 30, 71, 45, 25, 90};

// Marks of the serviceability outcome: the largest crack width and the largest stress ratio.
constexpr const char* SegnoWkMassima = " (wk max)";
constexpr const char* SegnoRapportoMassimo = " (rapporto max)";

// "Comb.", "N (%s)", "Mx (%s)", "My (%s)", "Tipo", "V/P", "6compr (%s)", "V/P", "6traz (%s)",
// "arm", "6compr (%s)", "arm", "6traz (%s)", "Mr/M", "Evid", "Esito".
RigaTabVer IntestazioniTabVer(const Parametri& par);

// How a value of a unit group is written in a cell (the window's Mostra by default).
using FormatoValore = std::string (*)(const Parametri& par, int gruppo, float valore);

// The row of combination `numero` (from 1), the one row of the window, the report and
// tef-calc; an empty cell is a value that does not apply. The type is "SLU" or the code of
// the serviceability kind ("SLE-R", "SLE-F", "SLE-QP"). Serviceability: the extremes with
// their vertex/polygon or bar (from 1) where the concrete is compressed / in tension and the
// bars compressed / in tension; "n.d." in the four stress cells when the stresses could not be
// solved. Ultimate: the coefficient "%.4f", "infinito", "non verif." for a load outside a
// domain that does not hold the origin and whose ray misses it, or "n.d." when none was
// computed. "***" in the mark cell for a marked combination. The outcome of a serviceability
// combination against the DM 2018 limits of its kind: "OK" or "NON VERIFICATO", followed by
// " (wk max)" and " (rapporto max)" on the combinations of the largest crack width and of the
// largest stress ratio, "n.d." without a solution; empty for an ultimate one (and for a
// row whose verification was not run).
RigaTabVer RigaTabellaVerifiche(int numero, const RigaRiepilogo& r, const Parametri& par,
                                FormatoValore valore = Mostra);

// The verdict of an ultimate load on a domain that does not hold the origin: "Dominio senza
// l'origine: Mr,min/M=%.4f  Mr,max/M=%.4f - verificata" ("non verificata"); without the
// ratios (the load ray misses the domain, or the load has no moments) "Dominio senza
// l'origine: il raggio del carico non lo incontra - non verificata".
std::string TestoVerdettoSLU(bool rapporti, bool verificata, double rMin, double rMax);
// The same for a row of the summary; empty when the row's domain holds the origin.
std::string VerdettoRiga(const RigaRiepilogo& r);

// One row per combination, in table order.
std::vector<RigaTabVer> RigheTabVer(const RiepilogoVerifiche& rv, const Parametri& par,
                                    FormatoValore valore = Mostra);

}  // namespace tef
