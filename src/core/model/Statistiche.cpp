#include "model/Statistiche.h"

namespace tef {

Statistiche CalcolaStatistiche(const Sezione& s) {
    Statistiche st;
    int entita = 0;
    for (int i = 0; i < PoligoniStatistiche && i < s.NumPoligoni(); ++i) {
        st.VerticiPoligono[i] = s.Poligoni[i].NumVertici;
        entita += s.Poligoni[i].NumVertici;
    }
    st.NumArmature = s.NumArmature();
    entita += st.NumArmature;
    st.Percentuale = static_cast<float>(100.0 * entita * 0.00125);
    return st;
}

}  // namespace tef
