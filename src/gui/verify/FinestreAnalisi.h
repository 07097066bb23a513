// The analysis windows created once with the main window and reused for the whole run: the
// moment–curvature diagram, the three-dimensional rupture domain ("MarginGlobe"), the summary
// of every combination ("Verifiche sintetiche") and the DM 2018 minimums, each registered
// on its button.
#pragma once

namespace tef {

class FinestraPrincipale;

void RegistraFinestreAnalisi(FinestraPrincipale& principale);

}  // namespace tef
