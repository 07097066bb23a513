// A value box of a settings window: the text it shows and, when the program wrote that
// text, the exact internal value behind it. A text the user has not touched reads back as
// that exact value, so that a window opened and confirmed without edits changes nothing,
// whatever the display units and decimals; a text the user typed is read as typed (a text
// that does not hold a number reads as 0).
#pragma once

#include <string>

#include "model/Numeri.h"
#include "model/Unita.h"

namespace tef {

class Casella {
public:
    std::string Testo;

    // The program shows `valore` as `testo`.
    void Scrivi(const std::string& testo, float valore) {
        Testo = testo;
        scritto_ = testo;
        valore_ = valore;
        esatto_ = true;
    }
    // Untouched since the program wrote it.
    bool Intatta() const { return esatto_ && Testo == scritto_; }

    // A plain number (factor, strain, coefficient).
    float Numero() const { return Intatta() ? valore_ : LeggiNumero(Testo); }
    // A value of a unit group, typed in display units.
    float InUnita(const Parametri& par, int gruppo) const {
        return Intatta() ? valore_ : Leggi(par, gruppo, Testo);
    }

private:
    std::string scritto_;
    float valore_ = 0;
    bool esatto_ = false;
};

// The box shows a plain value with the given decimals ("%.*f").
inline void ScriviNumero(Casella& c, float valore, int decimali) {
    c.Scrivi(TestoReale(valore, decimali), valore);
}
// The box shows an internal value in the display unit of its group.
inline void ScriviInUnita(Casella& c, const Parametri& par, int gruppo, float valore) {
    c.Scrivi(Mostra(par, gruppo, valore), valore);
}

}  // namespace tef
