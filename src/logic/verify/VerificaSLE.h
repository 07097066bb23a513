// What the SLE window shows, without the window: the serviceability combinations of the
// table, the stress plane and the extremes of the chosen one, the envelope of all of them,
// and the texts of the panel's labels and of its two tables.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/Polo.h"
#include "analysis/TensioniSLE.h"
#include "analysis/TestiVerificheSLE.h"
#include "analysis/VerificheSLE.h"
#include "model/Sezione.h"
#include "model/Unita.h"

namespace tef {

// Texts of a 5 x 5 extremes table (row 0 and column 0 fixed).
using TabellaEstremi = std::array<std::array<std::string, 5>, 5>;

// The headings: row 0 "", "n.", "compr.", "n.", "traz."; column 0 "Poligono 1",
// "Poligono 2", "Armature", "Bulloni".
TabellaEstremi IntestazioneEstremi();
// The extremes of a record: numbers from 1 ("0" when not found), stresses in the stress
// unit; rows 2 (tensile polygon) and 4 (bolts) left empty where nothing was found.
TabellaEstremi RiempiEstremi(const EstremiSLE& e, const Parametri& par);

// A clear text for a combination whose stresses could not be found; empty when solved.
std::string MessaggioEsitoSLE(const PianoTensioni& p);

class VerificaSLE {
public:
    // Opening: every combination of type 0, in table order, solved once and folded into the
    // envelope (a combination without a solution is left out of it and listed apart).
    void Apri(Sezione& s, const Polo& polo);
    // Change of combination: its plane solved again (which sets the bolts' working flags for
    // it), its extremes collected and its DM 2018 limits checked. False when the number is
    // not one of the list.
    bool Scegli(Sezione& s, const Polo& polo, int numero);

    // "Comb. %d" for each combination of type 0.
    std::vector<std::string> Voci() const;
    const std::vector<int>& Numeri() const { return numeri_; }

    int Scelta() const { return scelta_; }  // 1-based number in the table; 0 none
    const PianoTensioni& Piano() const { return piano_; }
    const EstremiSLE& Estremi() const { return estremi_; }
    const EstremiSLE& Inviluppo() const { return inviluppo_; }
    // The verification of the chosen combination against the limits of its kind.
    const VerificheSLE& Verifica() const { return verifica_; }
    // "SLE-QP (quasi permanente) - condizioni ordinarie, ...": what the combination must meet.
    std::string TestoRequisiti(const Sezione& s) const;
    // One row per check (value, limit, ratio, "OK" / "NON VERIFICATO"); empty without a
    // solution.
    std::vector<RigaVerificaSLE> RigheVerifica(const Parametri& par) const;
    // "Esito: OK", "Esito: NON VERIFICATO" or "Esito: non calcolabile".
    std::string TestoEsito() const;
    // The parameters behind wk, "name = value" joined by "; "; empty when the combination's
    // crack width is not checked or was not computed.
    std::string TestoParametriWk(const Parametri& par) const;
    // Combinations left out of the envelope because their stresses could not be found.
    const std::vector<int>& Escluse() const { return escluse_; }
    // "Escluse dall'inviluppo: Comb. 3, 5" or empty.
    std::string TestoEscluse() const;

    // "N=%.*f (%s)" and "Mx=%.*f (%s) - My=%.*f (%s)" of the chosen combination.
    std::string TestoSoll1(const Sezione& s, const Parametri& par) const;
    std::string TestoSoll2(const Sezione& s, const Parametri& par) const;

private:
    std::vector<int> numeri_;
    std::vector<int> escluse_;
    EstremiSLE inviluppo_;
    int scelta_ = 0;
    PianoTensioni piano_;
    EstremiSLE estremi_;
    VerificheSLE verifica_;
};

}  // namespace tef
