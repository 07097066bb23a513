// Material values the engine cannot work with (a zero partial or confidence factor, a zero
// modulus, a zero strain, an ultimate strain not beyond the yield strain: each would divide
// by zero or turn a law upside down). The settings windows refuse them with these messages
// before anything reaches the model, and stay open.
#pragma once

#include <string>

#include "model/Sezione.h"

namespace tef {

// Names of the steel groups in the messages.
extern const char* const NomeGruppoArmature;  // "Armatura in barre"
extern const char* const NomeGruppoProfili;   // "Profili metallici"
extern const char* const NomeGruppoBulloni;   // "Bulloni"

// Steel settings as they would be stored: empty when acceptable, else the message.
// Checked in order: gamma > 0, FC > 0 (when the window edits it), E > 0, Epsud < 0 and
// |Epsud| > fyd/E.
std::string ControllaAcciaio(const char* gruppo, const Acciaio& a, bool conFC = true);

// Concrete parameters: GammaCls > 0 and FC_cls > 0.
std::string ControllaCalcestruzzo(const ParametriCls& p);

// Serviceability settings: each kt above 0 and not above 1.
std::string ControllaSLE(const ParametriSLE& p);

// Strains of polygon `numero` (from 1): both > 0; with the steel law (8) the ultimate strain
// beyond the yield strain.
std::string ControllaPoligono(int numero, const Poligono& p);

}  // namespace tef
