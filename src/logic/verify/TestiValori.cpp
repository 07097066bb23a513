#include "verify/TestiValori.h"

#include "model/Numeri.h"
#include "model/TestoMostrato.h"

namespace tef {

std::string MostraValore(const Parametri& par, int gruppo, float valore) {
    return Mostra(par, gruppo, valore);
}

std::string TestoValore(double valore, int decimali) { return TestoMostrato(valore, decimali); }

}  // namespace tef
