// The one place where the editor's commands and actions are registered with the machine.
// A new command adds one line here (see MacchinaComandi.h).
#include "editor/ComandiArmature.h"
#include "editor/ComandiBase.h"
#include "editor/ComandiForme.h"
#include "editor/ComandiTrasformazioni.h"
#include "editor/MacchinaComandi.h"
#include "editor/StrumentiMisura.h"
#include "editor/Vista.h"

namespace tef {

namespace {

void Interruttore(MacchinaComandi& m, int& valore, bool ridisegna) {
    valore = valore ? 0 : 1;
    m.Finestra().AggiornaInterruttori();
    if (ridisegna) m.Finestra().Ridisegna();
}

void RegistraVista(MacchinaComandi& m) {
    m.Registra(std::make_unique<ComandoZoomFinestra>(), {"SpZoomWindow"});
    m.RegistraAzione("SpZoomTutto", [](MacchinaComandi& c) {
        const Vista vecchia = c.VistaCorrente();
        if (!ZoomTutto(c.Sez(), c.VistaCorrente(), c.Precedenti(), c.Finestra().Larghezza(),
                       c.Finestra().Altezza()))
            return;
        c.VistaCambiata(vecchia);
        if (c.StatoComando == StatoMacchina::Libero) c.Finestra().AbilitaComandi();
        c.Finestra().Ridisegna();
    });
    m.RegistraAzione("SpZoomPrec", [](MacchinaComandi& c) {
        const Vista vecchia = c.VistaCorrente();
        if (!c.Precedenti().Precedente(c.VistaCorrente())) return;
        c.VistaCambiata(vecchia);
        if (c.StatoComando == StatoMacchina::Libero) c.Finestra().AbilitaComandi();
        c.Finestra().Ridisegna();
    });
    m.RegistraAzione("SpOrtho", [](MacchinaComandi& c) { Interruttore(c, c.Ortho, false); });
    m.RegistraAzione("SpGrid", [](MacchinaComandi& c) { Interruttore(c, c.Griglia, true); });
    m.RegistraAzione("SpNum", [](MacchinaComandi& c) { Interruttore(c, c.Numerazione, true); });
}

void RegistraSelezione(MacchinaComandi& m) {
    m.RegistraAzione("SpSeleziona", [](MacchinaComandi& c) {
        if (c.StatoComando != StatoMacchina::Libero) return;
        SelezionaTutto(c.Sez(), 1);
        c.Finestra().Ridisegna();
    });
    m.RegistraAzione("SpDeseleziona", [](MacchinaComandi& c) {
        if (c.StatoComando != StatoMacchina::Libero) return;
        SelezionaTutto(c.Sez(), 0);
        c.Finestra().Ridisegna();
    });
    m.RegistraAzione("SelezCong", [](MacchinaComandi& c) {
        for (Armatura& a : c.Sez().Armature)
            if (a.Congelata) a.Selezionata = 1;
        for (Bullone& b : c.Sez().Bulloni)
            if (b.Congelato) b.Selezionato = 1;
        c.Finestra().Ridisegna();
    });
}

}  // namespace

void RegistraComandiEditor(MacchinaComandi& m) {
    RegistraVista(m);
    RegistraSelezione(m);
    m.Registra(std::make_unique<ComandoPoligono>(), {"SpInsertPolig"});
    m.Registra(std::make_unique<ComandoInserisciVertice>(), {"AggiungiVert"});
    RegistraComandiForme(m);
    RegistraComandiArmature(m);
    RegistraComandiTrasformazioni(m);
    RegistraStrumentiMisura(m);
}

}  // namespace tef
