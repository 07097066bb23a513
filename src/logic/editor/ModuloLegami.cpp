/*
 * Fills the stress–strain law window. It takes the concrete strain limits and design strength from
 * the first polygon to tabulate α against strain. It also moves the steel law values between an
 * `Acciaio` and the window's fields. `Carica` writes the fields. `Letto` builds a copy from them
 * and recomputes the design yield through `RicalcolaFyd`. Both `LeggeGrafico` and `Applica` go
 * through `Letto`, and `Applica` checks the copy with `ControllaAcciaio` before writing it into
 * the material.
 */
#include "editor/ModuloLegami.h"

#include <cmath>
#include <cstring>

#include "editor/ControlliMateriali.h"
#include "materials/Catalogo.h"
#include "materials/Legami.h"

namespace tef {

DatiLegameCls DatiPrimoPoligono(const Sezione& s) {
    DatiLegameCls d;
    // With no polygons, the defaults of `DatiLegameCls` are returned.
    if (s.Poligoni.empty()) return d;
    const Poligono& p = s.Poligoni.front();
    d.Eps0 = p.Epsc0;
    d.Epsu = p.Epscu;
    d.Fd = p.Fd;
    return d;
}

std::array<RigaLegame, RigheTabellaLegame> TabellaLegame(int legame, const DatiLegameCls& d) {
    std::array<RigaLegame, RigheTabellaLegame> t{};
    // Rows 0–10 split 0..Eps0 into tenths, ending exactly at Eps0. Rows 11–16 split Eps0..Epsu
    // into sixths; for example, Eps0 2 and Epsu 3.5 put row 11 at 2.25 and row 16 at 3.5.
    for (int i = 0; i <= 10; ++i) t[i].Eps = static_cast<float>(i) * d.Eps0 / 10.0f;
    for (int i = 1; i <= 6; ++i)
        t[10 + i].Eps = d.Eps0 + static_cast<float>(i) * (d.Epsu - d.Eps0) / 6.0f;
    for (RigaLegame& r : t) r.Alfa = AlfaLegame(legame, r.Eps, d.Eps0, d.Epsu, d.Fd, 1.0f);
    return t;
}

void ModuloLegameAcciaio::Carica(const Acciaio& a, const Parametri& par) {
    ScriviNumero(Gamma, a.Gamma, 2);
    ScriviNumero(Incr, a.Incr, 2);
    ScriviInUnita(E, par, GrTensioni, a.E);
    ScriviNumero(Epscu, a.Epsud, 5);
    // Epsc0 only shows the stored yield strain, and `Letto` never reads it back.
    Epsc0 = TestoReale(a.EpsYd, 6);
}

Acciaio ModuloLegameAcciaio::Letto(const Acciaio& a, const Parametri& par) const {
    Acciaio n = a;
    n.Gamma = Gamma.Numero();
    n.Incr = Incr.Numero();
    // An increment below 1 is raised to 1.
    if (n.Incr < 1) n.Incr = 1;
    n.E = E.InUnita(par, GrTensioni);
    n.Epsud = Epscu.Numero();
    RicalcolaFyd(n);
    return n;
}

void ModuloLegameAcciaio::LeggeGrafico(const Acciaio& a, const Parametri& par, float& epsY,
                                       float& epsU, float& k) const {
    const Acciaio n = Letto(a, par);
    // The graph takes absolute values, so the sign of the stored strains does not matter.
    epsY = std::fabs(n.EpsYd);
    epsU = std::fabs(n.Epsud);
    k = n.Incr;
}

bool ModuloLegameAcciaio::Applica(Sezione& s, Acciaio& a, const char* gruppo, const Parametri& par,
                                  std::string& errore) const {
    const Acciaio n = Letto(a, par);
    // The confidence factor is not edited here: a window without "Annulla" must not refuse
    // what it cannot change.
    errore = ControllaAcciaio(gruppo, n, false);
    if (!errore.empty()) return false;
    // `a` is overwritten in any case, but `Modificato` is set only when one of these fields,
    // including the recomputed Fyd and EpsYd, differs.
    const bool cambiato = n.Gamma != a.Gamma || n.Incr != a.Incr || n.E != a.E ||
                          n.Epsud != a.Epsud || n.Fyd != a.Fyd || n.EpsYd != a.EpsYd;
    a = n;
    if (cambiato) s.Modificato = 1;
    return true;
}

}  // namespace tef
