#include "verify/VociCombinazioni.h"

#include "model/Numeri.h"

namespace tef {

std::vector<int> NumeriCombinazioni(const Sezione& s, int tipo) {
    std::vector<int> v;
    const int n = s.NumCombinazioni < MaxCombinazioni ? s.NumCombinazioni : MaxCombinazioni;
    for (int i = 0; i < n; ++i)
        if (s.Combinazioni[i].Tipo == tipo) v.push_back(i + 1);
    return v;
}

std::string VoceCombinazione(int numero) { return "Comb. " + TestoIntero(numero); }

std::vector<std::string> VociCombinazioni(const std::vector<int>& numeri) {
    std::vector<std::string> v;
    for (int k : numeri) v.push_back(VoceCombinazione(k));
    return v;
}

std::string TestoAzioni(const Parametri& par, const Combinazione& c, const char* nomeN) {
    const std::string f = EtichettaTra(par, GrForze), m = EtichettaTra(par, GrMomenti);
    return std::string(nomeN) + "=" + Mostra(par, GrForze, c.N) + " " + f +
           " - Mx=" + Mostra(par, GrMomenti, c.Mx) + " " + m +
           " - My=" + Mostra(par, GrMomenti, c.My) + " " + m;
}

int NumeroDaVoce(const std::string& voce) {
    const std::string prefisso = "Comb. ";
    if (voce.compare(0, prefisso.size(), prefisso) != 0) return 0;
    int32_t n = 0;
    return LeggiInteroEsatto(voce.substr(prefisso.size()), n) ? n : 0;
}

}  // namespace tef
