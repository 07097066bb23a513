// Limits of the serviceability checks (DM 2018 §4.1.2.2.4, §4.1.2.2.5): the concrete's
// mean values, the stress limits of each combination kind and the cracking state that the
// environment, the combination and the reinforcement's sensitivity require.
// Stresses and moduli in daN/cm², crack widths in cm.
#pragma once

#include "model/CodiciSLE.h"
#include "model/Sezione.h"

namespace tef {

// Mean values of a concrete of characteristic strength fck (daN/cm²): fcm = fck + 8 MPa,
// fctm = 0.30 fck^(2/3) up to 50 MPa and 2.12 ln(1 + fcm/10) above (MPa),
// Ecm = 22000 (fcm/10)^0.3 MPa. All zero for fck <= 0 (a class that is not known).
struct ValoriMediCls {
    float Fck = 0, Fcm = 0, Fctm = 0, Ecm = 0;
};
ValoriMediCls CalcolaValoriMediCls(float fck);

// Ratio of fck that the largest concrete compression may reach: 0.60 (caratteristica),
// 0.45 (quasi permanente); 0 when the kind sets no concrete limit (frequente).
float RapportoLimiteCls(TipoSLE tipo);
// Ratio of fyk that the bar stress may reach: 0.80 (caratteristica), 0 otherwise.
float RapportoLimiteAcciaio(TipoSLE tipo);

enum class StatoLimiteFessure {
    Nessuno,            // the combination sets no cracking requirement (caratteristica)
    Decompressione,     // no tension in the uncracked homogenised section
    FormazioneFessure,  // largest tension of the uncracked section <= fctm / 1.2
    Apertura,           // crack width wk <= Wlim
};

// Nominal crack widths w1, w2, w3, cm.
constexpr float W1 = 0.02f, W2 = 0.03f, W3 = 0.04f;

struct StatoFessureRichiesto {
    StatoLimiteFessure Stato = StatoLimiteFessure::Nessuno;
    float Wlim = 0;  // cm, only for Apertura
};
StatoFessureRichiesto StatoRichiesto(Ambiente amb, TipoSLE tipo, Sensibilita sens);

// Kt of a combination kind: the frequent one is short-term, the others long-term.
float FattoreKt(const ParametriSLE& par, TipoSLE tipo);

// The state as the engineer reads it: "nessuno", "decompressione", "formazione fessure",
// "apertura fessure".
const char* NomeStatoFessure(StatoLimiteFessure s);

}  // namespace tef
