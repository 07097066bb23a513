// Reading the dimensions typed in a generator's dialog: each field in the length unit,
// divided by its Fattore; a text that is not a number, or a dimension that makes no shape
// (not positive, or negative where 0 is allowed), is refused with a message and the dialog
// opens again with the texts typed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/RichiesteGeneratori.h"

namespace tef {

class MacchinaComandi;

// The refusal of one field ("Valore non valido ..."), for a label like "Raggio (cm):".
std::string MsgValoreNonValido(const std::string& etichetta, bool nonNegativo);

// Reads one text as a length: value / fattore. False when it is not a number or out of range.
bool LeggiLunghezza(const std::string& testo, float fattore, bool nonNegativo, float& cm);

// Shows the dimension dialog until its fields read (values in cm, in the order of the
// fields) and `verifica` accepts them; false on Cancel.
bool ChiediDimensioni(MacchinaComandi& m, RichiestaDimensioni& r, std::vector<float>& valori,
                      const std::function<const char*(const std::vector<float>&)>& verifica = {});

}  // namespace tef
