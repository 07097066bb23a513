#include "analysis/LimitiSLE.h"

#include <cmath>

namespace tef {

ValoriMediCls CalcolaValoriMediCls(float fck) {
    ValoriMediCls v;
    if (!(fck > 0)) return v;
    // The code's formulas are in MPa; 1 MPa = 10 daN/cm².
    const double fckMPa = fck / 10.0;
    const double fcmMPa = fckMPa + 8.0;
    const double fctmMPa =
        fckMPa <= 50.0 ? 0.30 * std::pow(fckMPa, 2.0 / 3.0) : 2.12 * std::log(1.0 + fcmMPa / 10.0);
    const double ecmMPa = 22000.0 * std::pow(fcmMPa / 10.0, 0.3);
    v.Fck = fck;
    v.Fcm = static_cast<float>(fcmMPa * 10.0);
    v.Fctm = static_cast<float>(fctmMPa * 10.0);
    v.Ecm = static_cast<float>(ecmMPa * 10.0);
    return v;
}

float RapportoLimiteCls(TipoSLE tipo) {
    switch (tipo) {
    case TipoSLE::Caratteristica: return 0.60f;
    case TipoSLE::QuasiPermanente: return 0.45f;
    case TipoSLE::Frequente: break;
    }
    return 0;
}

float RapportoLimiteAcciaio(TipoSLE tipo) { return tipo == TipoSLE::Caratteristica ? 0.80f : 0; }

StatoFessureRichiesto StatoRichiesto(Ambiente amb, TipoSLE tipo, Sensibilita sens) {
    using S = StatoLimiteFessure;
    if (tipo == TipoSLE::Caratteristica) return {};
    const bool qp = tipo == TipoSLE::QuasiPermanente;
    const bool sensibile = sens == Sensibilita::Sensibile;
    const StatoFessureRichiesto w1{S::Apertura, W1}, w2{S::Apertura, W2}, w3{S::Apertura, W3};
    const StatoFessureRichiesto dec{S::Decompressione, 0}, form{S::FormazioneFessure, 0};
    switch (amb) {
    case Ambiente::Ordinarie:
        if (qp) return sensibile ? w1 : w2;
        return sensibile ? w2 : w3;
    case Ambiente::Aggressive:
        if (qp) return sensibile ? dec : w1;
        return sensibile ? w1 : w2;
    case Ambiente::MoltoAggressive:
        if (qp) return sensibile ? dec : w1;
        return sensibile ? form : w1;
    }
    return {};
}

float FattoreKt(const ParametriSLE& par, TipoSLE tipo) {
    return tipo == TipoSLE::Frequente ? par.KtFrequente : par.KtQuasiPermanente;
}

const char* NomeStatoFessure(StatoLimiteFessure s) {
    switch (s) {
    case StatoLimiteFessure::Nessuno: return "nessuno";
    case StatoLimiteFessure::Decompressione: return "decompressione";
    case StatoLimiteFessure::FormazioneFessure: return "formazione fessure";
    case StatoLimiteFessure::Apertura: return "apertura fessure";
    }
    return "";
}

}  // namespace tef
