// The drop-down lists of the verification windows: one item "Comb. %d" per combination of
// a type, with its number in the table.
#pragma once

#include <string>
#include <vector>

#include "model/Sezione.h"

namespace tef {

// 1-based numbers of the combinations of type tipo (0 SLE, 1 SLU), in table order.
std::vector<int> NumeriCombinazioni(const Sezione& s, int tipo);
// "Comb. %d".
std::string VoceCombinazione(int numero);
// The number that follows "Comb. " in an item; 0 when there is none.
int NumeroDaVoce(const std::string& voce);

}  // namespace tef
