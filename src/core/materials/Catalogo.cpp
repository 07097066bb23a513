#include "materials/Catalogo.h"

#include "materials/Legami.h"

#include <cmath>

namespace tef {

float FdCls(const ParametriCls& par, const char* classe) {
    int i = IndiceClasseCls(classe);
    if (i < 0 || par.GammaCls == 0) return 0.0f;
    return par.RFck * ClassiCls[i].Rck * par.LunghDurata / par.GammaCls;
}

float FckCls(const ParametriCls& par, const char* classe) {
    int i = IndiceClasseCls(classe);
    if (i < 0) return 0.0f;
    return par.RFck * ClassiCls[i].Rck / 10.0f;
}

DeformazioniCalcestruzzo DeformazioniCls(const ParametriCls& par, const char* classe) {
    float fck = FckCls(par, classe);
    if (!(fck > 49.8f)) return {0.002f, 0.0035f};
    // Between 49.8 and 50 MPa (an RFck a little above 0.83 on "C50/60") fck - 50 is
    // negative and its power 0.53 has no value: the peak strain stays at 0.002 there.
    float sopra = fck - 50.0f;
    if (sopra < 0) sopra = 0;
    float t = (90.0f - fck) * 0.01f;
    float t2 = t * t;
    return {0.002f + 0.000085f * std::pow(sopra, 0.53f), 0.0026f + 0.035f * (t2 * t2)};
}

float FydAcciaio(float fyk, float gamma, float fc) {
    float den = gamma * fc;
    return den != 0 ? fyk / den : 0.0f;
}

void RicalcolaFyd(Acciaio& a) {
    a.Fyd = FydAcciaio(a.Fyk, a.Gamma, a.FC);
    DerivaEpsYd(a);
}

void AggiornaFdPoligoni(Sezione& s) {
    for (Poligono& p : s.Poligoni) {
        if (p.AutomFd != 1) continue;
        if (p.Legame == LegameAcciaio) {
            p.Fd = s.AccProf.Fyd;
        } else if (p.Legame < LegameAcciaio && IndiceClasseCls(p.Classe) >= 0) {
            p.Fd = FdCls(s.ParCls, p.Classe);
        }
    }
}

}  // namespace tef
