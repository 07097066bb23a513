#include "verify/TestiValori.h"

#include "model/Numeri.h"

namespace tef {

std::string MostraValore(const Parametri& par, int gruppo, float valore) {
    return SenzaMenoZero(Mostra(par, gruppo, valore));
}

std::string TestoValore(double valore, int decimali) {
    return SenzaMenoZero(TestoReale(valore, decimali));
}

}  // namespace tef
