// The drop-down lists of the verification windows: one item "Comb. %d" per combination of
// a type, with its number in the table.
#pragma once

#include <string>
#include <vector>

#include "model/Sezione.h"
#include "model/Unita.h"

namespace tef {

// 1-based numbers of the combinations of type tipo (0 SLE, 1 SLU), in table order.
std::vector<int> NumeriCombinazioni(const Sezione& s, int tipo);
// "Comb. %d".
std::string VoceCombinazione(int numero);
// The items of the numbers, in their order.
std::vector<std::string> VociCombinazioni(const std::vector<int>& numeri);
// The number that follows "Comb. " in an item; 0 when there is none.
int NumeroDaVoce(const std::string& voce);

// The actions of a combination on one line in the user's units:
// "<nomeN>=%.*f (%s) - Mx=%.*f (%s) - My=%.*f (%s)".
std::string TestoAzioni(const Parametri& par, const Combinazione& c, const char* nomeN);

}  // namespace tef
