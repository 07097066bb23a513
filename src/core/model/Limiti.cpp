/*
 * Maps each Campo to its magnitude bound and checks a word against it. This lets readers tell a
 * word that is no number from a number too large for its field.
 */
#include "model/Limiti.h"

#include "model/Numeri.h"

namespace tef {

float MassimoCampo(Campo c) {
    switch (c) {
    case Campo::Coordinata: return 1e8f;
    case Campo::Diametro: return 1e4f;
    case Campo::Area: return 1e6f;
    case Campo::Tensione: return 1e9f;
    case Campo::Deformazione: return 10.0f;
    case Campo::Coefficiente: return 1e6f;
    case Campo::Forza: return 1e12f;
    case Campo::Momento: return 1e14f;
    }
    return 0.0f;
}

EsitoValore LeggiValore(std::string_view parola, Campo c, float& valore) {
    float v = 0;
    // A word such as "1e50" is numeric but overflows a float, so it counts as out of range rather
    // than as text.
    if (!LeggiRealeEsatto(parola, v))
        return ParolaNumerica(parola) ? EsitoValore::FuoriCampo : EsitoValore::NonNumero;
    // The bound is inclusive, and `valore` is left untouched on any refusal.
    if (!(v >= -MassimoCampo(c) && v <= MassimoCampo(c))) return EsitoValore::FuoriCampo;
    valore = v;
    return EsitoValore::Ok;
}

std::string MsgFuoriCampo(std::string_view valore, Campo c) {
    const std::string m = TestoG(static_cast<double>(MassimoCampo(c)));
    return "valore fuori campo (" + std::string(valore) + ", ammesso da -" + m + " a " + m + ")";
}

}  // namespace tef
