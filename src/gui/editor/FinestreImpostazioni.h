// The settings and material windows: created once, as children of the main window, and
// reused for the whole run; the buttons of the main window that open them.
//   SpUnitaMisura      "Unità di misura"                 TUnitaDialog
//   SpAutoSalvataggio  "Autosalvataggio"                 TAutosalvaDialog
//   SpControlInput,    "Controllo sui dati di input"     TControlloInputDialog
//     Semaforo
//   SpStatistiche      "Statistiche"                     TStatisticheDialog
//   SpMaterialiArm,    "Materiali"                       TMaterialiDialog
//     SpMaterialiBull
//   SpLegameCls        "Legami costitutivi del calcestruzzo"  TLegamiClsDialog
//   SpLegameAcc        "Legame costitutivo acciaio"      TLegameAcciaioDialog (bars)
//   SpLegameBull       "Legame costitutivo nulloni"      TLegameAcciaioDialog (bolts)
//   SpOmogPoli         "Caratteristiche poligoni"        TOmogDialog
//   SpGeom             "Caratteristiche geometriche sezione"  TVisualGeoDialog
#pragma once

namespace tef {

class FinestraPrincipale;

void RegistraFinestreImpostazioni(FinestraPrincipale& fin);

}  // namespace tef
