// tef-calc --report: the calculation report written as PDF by the report's own drawing
// routines, without any display.
#pragma once

#include <string>

#include "cli/Calcolo.h"
#include "model/Sezione.h"
#include "model/Unita.h"

namespace tef {
class Avanzamento;
}

namespace tef::cli {

// The reason a --capitoli list is refused (empty: accepted). A build without Qt refuses
// every report option.
std::string ControllaCapitoli(const std::string& lista);
std::string ControllaRelazione(const std::string& percorso);

// Writes the report of o.Report with the chapters of o.Capitoli (empty: input, SLE, SLU and
// the moment–curvature diagrams as far as the combinations allow, like "Tutto"), in the
// display units `unita`. False, with exit status 4 and the reason in e, when the PDF
// cannot be written. `av` follows the computations of the report.
bool ScriviRelazioneCalc(const OpzioniCalc& o, const Sezione& s, const Parametri& unita,
                         const std::string& cartellaProgramma, Esecuzione& e,
                         Avanzamento* av = nullptr);

}  // namespace tef::cli
