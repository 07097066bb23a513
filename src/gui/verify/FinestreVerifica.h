// The verification windows of the "Analisi" tab, created once with the main window and
// reused for the whole run: the load table ("Sollecitazioni"), the SLE panel ("Verifiche
// SLE") and the SLU window ("Verifiche SLU"), each registered on its button.
#pragma once

namespace tef {

class FinestraPrincipale;

void RegistraFinestreVerifica(FinestraPrincipale& principale);

}  // namespace tef
