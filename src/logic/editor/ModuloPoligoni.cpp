/*
 * Holds the editable state of one polygon for its window. Mostra copies a polygon into the boxes.
 * Reazione recomputes the derived boxes after the steel box, the class or an automatic box
 * changes. SceltaLegame filters law choices, and Letto builds a polygon from the boxes. Memorizza
 * checks it with ControllaPoligono and writes back only when a field differs. Mostra and Reazione
 * both end with Abilitazioni so the enabled flags match the check boxes.
 */
#include "editor/ModuloPoligoni.h"

#include <cstring>

#include "editor/ControlliMateriali.h"
#include "materials/Catalogo.h"
#include "materials/Legami.h"

namespace tef {

const char* const EtichettaLegameCls = "Legame costitutivo calcestruzzo";
const char* const EtichettaLegameAcciaio = "Legame costitutivo elasto-plastico";

// The fd box is editable only without automatic fd; the class and the law are locked for a steel
// polygon.
void ModuloPoligoni::Abilitazioni() {
    FdAbilitato = !AutomFd;
    ClasseAbilitata = !Prof;
    LegameAbilitato = !Prof;
    EtichettaLegame = Prof ? EtichettaLegameAcciaio : EtichettaLegameCls;
    DeformazioniAbilitate = !AutomEps;
}

void ModuloPoligoni::Mostra(const Poligono& p, const Parametri& par) {
    ScriviNumero(Omog, p.Omog, 2);
    Traz = p.Traz != 0;
    Classe = p.Classe;
    ScriviInUnita(Fd, par, GrTensioni, p.Fd);
    AutomFd = p.AutomFd != 0;
    Legame = p.Legame;
    ScriviNumero(Epsc0, p.Epsc0, 5);
    ScriviNumero(Epscu, p.Epscu, 5);
    AutomEps = p.AutomEps != 0;
    // The steel box shows what the polygon is: ticked for a steel polygon (the
    // elastic-plastic law) only.
    Prof = p.Legame == LegameAcciaio;
    // Prof is derived from the law, not from a stored flag, so a polygon with law LegameAcciaio
    // always shows as steel.
    Abilitazioni();
}

void ModuloPoligoni::Reazione(const Sezione& s, const Parametri& par) {
    // Any automatic fd written here is overwritten below for a steel polygon. A steel polygon's fd
    // is therefore always the structural steel's Fyd.
    if (AutomFd) ScriviInUnita(Fd, par, GrTensioni, FdCls(s.ParCls, Classe.c_str()));
    if (Prof) {
        ScriviNumero(Omog, s.AccProf.Omog, 2);
        Traz = true;
        ScriviInUnita(Fd, par, GrTensioni, s.AccProf.Fyd);
        Legame = LegameAcciaio;
        // eps0 = fyd/E, for example 338/210000 = 0.0016095, shown as "0.00161". E = 0 gives 0
        // instead of dividing by zero.
        const float eps0 = s.AccProf.E != 0 ? s.AccProf.Fyd / s.AccProf.E : 0.0f;
        ScriviNumero(Epsc0, eps0, 5);
        ScriviNumero(Epscu, -s.AccProf.Epsud, 5);
    } else {
        // Without the steel box, every reaction sets the law back to 0.
        Legame = 0;
    }
    // Automatic strains apply to concrete only; for steel the values set above stay.
    if (AutomEps && !Prof) {
        const DeformazioniCalcestruzzo d = DeformazioniCls(s.ParCls, Classe.c_str());
        ScriviNumero(Epsc0, d.Epsc0, 5);
        ScriviNumero(Epscu, d.Epscu, 5);
    }
    Abilitazioni();
}

void ModuloPoligoni::SceltaLegame(int legame) {
    // Out-of-range choices are ignored; LegameAcciaio is accepted only while the steel box is
    // ticked.
    if (legame < 0 || legame >= NumLegami) return;
    Legame = (legame == LegameAcciaio && !Prof) ? 0 : legame;
}

Poligono ModuloPoligoni::Letto(const Poligono& p, const Parametri& par) const {
    Poligono n = p;
    n.Omog = Omog.Numero();
    n.Traz = Traz ? 1 : 0;
    n.Legame = Legame;
    CopiaNome(n.Classe, Classe);
    n.Fd = Fd.InUnita(par, GrTensioni);
    n.AutomFd = AutomFd ? 1 : 0;
    n.AutomEps = AutomEps ? 1 : 0;
    n.Epsc0 = Epsc0.Numero();
    n.Epscu = Epscu.Numero();
    return n;
}

bool ModuloPoligoni::Memorizza(Sezione& s, int indice, const Parametri& par,
                               std::string& errore) const {
    errore.clear();
    // An index outside the list stores nothing and reports success with an empty message.
    if (indice < 0 || indice >= s.NumPoligoni()) return true;
    Poligono& p = s.Poligoni[indice];
    const Poligono n = Letto(p, par);
    // Polygons are numbered from 1 in the message.
    errore = ControllaPoligono(indice + 1, n);
    if (!errore.empty()) return false;
    // Classe is compared only up to LunghClasse characters.
    const bool cambiato = n.Omog != p.Omog || n.Traz != p.Traz || n.Legame != p.Legame ||
                          std::strncmp(n.Classe, p.Classe, LunghClasse) != 0 || n.Fd != p.Fd ||
                          n.AutomFd != p.AutomFd || n.AutomEps != p.AutomEps ||
                          n.Epsc0 != p.Epsc0 || n.Epscu != p.Epscu;
    if (!cambiato) return true;
    // Only the fields backed by boxes are written; the rest of the polygon is left as it is.
    p.Omog = n.Omog;
    p.Traz = n.Traz;
    p.Legame = n.Legame;
    std::memcpy(p.Classe, n.Classe, sizeof p.Classe);
    p.Fd = n.Fd;
    p.AutomFd = n.AutomFd;
    p.AutomEps = n.AutomEps;
    p.Epsc0 = n.Epsc0;
    p.Epscu = n.Epscu;
    s.Modificato = 1;
    return true;
}

}  // namespace tef
