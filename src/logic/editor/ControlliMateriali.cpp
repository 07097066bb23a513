#include "editor/ControlliMateriali.h"

#include <cmath>
#include <cstdio>

#include "materials/Catalogo.h"
#include "materials/Legami.h"

namespace tef {

const char* const NomeGruppoArmature = "Armatura in barre";
const char* const NomeGruppoProfili = "Profili metallici";
const char* const NomeGruppoBulloni = "Bulloni";

namespace {

bool Positivo(float v) { return std::isfinite(v) && v > 0; }

std::string Testo(const char* formato, const char* a) {
    char buf[256];
    std::snprintf(buf, sizeof buf, formato, a);
    return buf;
}

}  // namespace

std::string ControllaAcciaio(const char* gruppo, const Acciaio& a, bool conFC) {
    if (!Positivo(a.Gamma))
        return Testo("%s: il fattore gamma deve essere maggiore di zero.", gruppo);
    if (conFC && !Positivo(a.FC))
        return Testo("%s: il fattore di confidenza FC deve essere maggiore di zero.", gruppo);
    if (!Positivo(a.E))
        return Testo("%s: il modulo di elasticità deve essere maggiore di zero.", gruppo);
    if (!(std::isfinite(a.Epsud) && a.Epsud < 0))
        return Testo("%s: Epscu deve essere negativo (deformazione ultima a trazione).", gruppo);
    const float epsY = FydAcciaio(a.Fyk, a.Gamma, a.FC) / a.E;
    if (!(std::fabs(a.Epsud) > std::fabs(epsY))) {
        char buf[256];
        std::snprintf(buf, sizeof buf,
                      "%s: Epscu (%.5f) deve superare in valore assoluto la deformazione di "
                      "snervamento fyd/E (%.5f).",
                      gruppo, static_cast<double>(a.Epsud), static_cast<double>(epsY));
        return buf;
    }
    return {};
}

std::string ControllaCalcestruzzo(const ParametriCls& p) {
    if (!Positivo(p.GammaCls))
        return "Calcestruzzo: il fattore gamma deve essere maggiore di zero.";
    if (!Positivo(p.FC_cls))
        return "Calcestruzzo: il fattore di confidenza FC deve essere maggiore di zero.";
    return {};
}

std::string ControllaSLE(const ParametriSLE& p) {
    // The negated test also refuses a NaN.
    if (!(p.KtQuasiPermanente > 0 && p.KtQuasiPermanente <= 1))
        return "Verifiche SLE: kt quasi permanente deve essere maggiore di zero e non superiore "
               "a 1.";
    if (!(p.KtFrequente > 0 && p.KtFrequente <= 1))
        return "Verifiche SLE: kt frequente deve essere maggiore di zero e non superiore a 1.";
    return {};
}

std::string ControllaPoligono(int numero, const Poligono& p) {
    char buf[160];
    if (!Positivo(p.Epsc0)) {
        std::snprintf(buf, sizeof buf, "Poligono %d: ec0 deve essere maggiore di zero.", numero);
        return buf;
    }
    if (!Positivo(p.Epscu)) {
        std::snprintf(buf, sizeof buf, "Poligono %d: ecu deve essere maggiore di zero.", numero);
        return buf;
    }
    if (p.Legame == LegameAcciaio && !(p.Epscu > p.Epsc0)) {
        std::snprintf(buf, sizeof buf,
                      "Poligono %d: con il legame elasto-plastico ecu deve essere maggiore di ec0.",
                      numero);
        return buf;
    }
    return {};
}

}  // namespace tef
