#include "model/TestoMostrato.h"

#include "model/Numeri.h"

namespace tef {

std::string TestoMostrato(double valore, int decimali) {
    return SenzaMenoZero(TestoReale(valore, decimali));
}

}  // namespace tef
