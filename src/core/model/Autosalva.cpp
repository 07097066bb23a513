// Autosave: the project written, as a save would, beside itself with ".ats" appended.
#include "model/Progetto.h"

namespace tef {

std::string PercorsoAutosalva(const Sezione& s) { return s.NomeFile + ".ats"; }

EsitoFile Autosalva(const Sezione& s) { return ScriviProgetto(s, PercorsoAutosalva(s)); }

}  // namespace tef
