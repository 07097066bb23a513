#include "verify/TestiValori.h"

#include "model/Numeri.h"

namespace tef {

namespace {

std::string SenzaMenoZero(std::string t) {
    if (t.size() > 1 && t[0] == '-' && t.find_first_not_of("0.", 1) == std::string::npos)
        t.erase(0, 1);
    return t;
}

}  // namespace

std::string MostraValore(const Parametri& par, int gruppo, float valore) {
    return SenzaMenoZero(Mostra(par, gruppo, valore));
}

std::string TestoValore(double valore, int decimali) {
    return SenzaMenoZero(TestoReale(valore, decimali));
}

}  // namespace tef
