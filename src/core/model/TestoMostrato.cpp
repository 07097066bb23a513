#include "model/TestoMostrato.h"

#include "model/Numeri.h"

namespace tef {

std::string TestoMostrato(double valore, int decimali) {
    std::string t = TestoReale(valore, decimali);
    if (t.size() > 1 && t[0] == '-' && t.find_first_not_of("0.", 1) == std::string::npos)
        t.erase(0, 1);
    return t;
}

}  // namespace tef
