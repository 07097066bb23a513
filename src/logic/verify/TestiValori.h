// Values as the analysis windows write them: in the user's units, without the sign of a
// value that rounds to zero, and "n.d." where a value cannot be computed.
#pragma once

#include <string>

#include "model/Unita.h"

namespace tef {

// Text shown where a value cannot be computed.
constexpr const char* NonDisponibile = "n.d.";

// Mostra, with "-0" (a tiny negative rounded away, "-0.00"...) written without its sign.
std::string MostraValore(const Parametri& par, int gruppo, float valore);
// "%.*f" of a plain number, likewise without the sign of a rounded zero.
std::string TestoValore(double valore, int decimali);

}  // namespace tef
