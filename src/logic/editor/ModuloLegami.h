// What the law windows show and store, without the windows: the 17 rows of the concrete
// law table and the boxes of the steel and bolt law windows.
#pragma once

#include <array>
#include <string>

#include "editor/Casella.h"
#include "model/Sezione.h"
#include "model/Unita.h"

namespace tef {

// ---- "Legami costitutivi del calcestruzzo"

// The values the law window uses: those of the first polygon, or eps0 0.002, epsu 0.0035
// and fd 0 when the section has no polygon.
struct DatiLegameCls {
    float Eps0 = 0.002f, Epsu = 0.0035f, Fd = 0;
};
DatiLegameCls DatiPrimoPoligono(const Sezione& s);

struct RigaLegame {
    float Eps = 0, Alfa = 0;
};
constexpr int RigheTabellaLegame = 17;
// eps = i*eps0/10 for i = 0..10, then eps0 + i*(epsu - eps0)/6 for i = 1..6, with alpha of
// the law.
std::array<RigaLegame, RigheTabellaLegame> TabellaLegame(int legame, const DatiLegameCls& d);

// ---- "Legame costitutivo acciaio" / "Legame costitutivo nulloni"

class ModuloLegameAcciaio {
public:
    Casella Gamma;      // "%.2f"
    Casella Incr;       // "%.2f"
    Casella E;          // display stress units
    Casella Epscu;      // "%.5f", negative
    std::string Epsc0;  // read-only panel: EpsYd, "%.6f"

    void Carica(const Acciaio& a, const Parametri& par);
    // The steel as the boxes would store it: Gamma, Incr (at least 1), E and Epsud, then
    // Fyd = Fyk/(Gamma*FC) and EpsYd = -Fyd/E.
    Acciaio Letto(const Acciaio& a, const Parametri& par) const;
    // Law of the plot from the boxes: yield strain, ultimate strain (both as magnitudes) and
    // the hardening ratio.
    void LeggeGrafico(const Acciaio& a, const Parametri& par, float& epsY, float& epsU,
                      float& k) const;
    // Closing: stores the boxes into `a` (Modificato when anything changed); false (nothing
    // stored) with the message when a value is refused.
    bool Applica(Sezione& s, Acciaio& a, const char* gruppo, const Parametri& par,
                 std::string& errore) const;
};

}  // namespace tef
