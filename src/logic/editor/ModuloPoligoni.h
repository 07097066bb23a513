// What the "Caratteristiche poligoni" window shows and stores, without the window: the
// fields of the current polygon, the reactions of the steel box, the class list and the
// "Automatico"/"Automatici" boxes, and which controls are enabled.
#pragma once

#include <string>

#include "editor/Casella.h"
#include "model/Sezione.h"
#include "model/Unita.h"

namespace tef {

extern const char* const EtichettaLegameCls;      // "Legame costitutivo calcestruzzo"
extern const char* const EtichettaLegameAcciaio;  // "Legame costitutivo elasto-plastico"

class ModuloPoligoni {
public:
    // Boxes and lists of the current polygon.
    Casella Omog;  // "%.2f"
    bool Traz = false;
    std::string Classe;  // the class list's text
    Casella Fd;          // display stress units
    bool AutomFd = true;
    int Legame = 0;        // index of the law list
    Casella Epsc0, Epscu;  // "%.5f"
    bool AutomEps = true;
    // The steel box: ticked when the polygon shown is steel; ticking it makes the polygon
    // steel when stored.
    bool Prof = false;

    // Enabled controls and the law caption.
    bool ClasseAbilitata = true;
    bool FdAbilitato = false;
    bool LegameAbilitato = true;
    bool DeformazioniAbilitate = false;
    std::string EtichettaLegame = EtichettaLegameCls;

    // Shows a polygon's own fields; the enabled controls follow the check boxes, the
    // values are not recomputed (a polygon shown and stored again stays as it was).
    void Mostra(const Poligono& p, const Parametri& par);
    // What the steel box, the class list and the two automatic boxes do when the user
    // changes them: automatic fd from the class; with the steel box the values of the
    // structural steel and law 8, without it law 0; automatic strains from the class.
    void Reazione(const Sezione& s, const Parametri& par);
    // A law chosen from the list: law 8 only through the steel box, otherwise law 0.
    void SceltaLegame(int legame);
    // The polygon as the boxes would store it.
    Poligono Letto(const Poligono& p, const Parametri& par) const;
    // Stores into polygon `indice`; false (polygon untouched) with the message when a strain
    // is refused. Modificato when anything changed.
    bool Memorizza(Sezione& s, int indice, const Parametri& par, std::string& errore) const;

private:
    void Abilitazioni();
};

}  // namespace tef
