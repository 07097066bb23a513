/*
 * Creates each settings and material dialog once with the main window. For each main-window button
 * name, it registers an action that runs the matching dialog's Esegui. The input-check and
 * materials dialogs each serve two buttons. The steel constitutive-law dialog is built twice, once
 * for the bars' button and once for the bolts'.
 */
#include "editor/FinestreImpostazioni.h"

#include "editor/FinestraPrincipale.h"
#include "editor/TControlloInputDialog.h"
#include "editor/TLegameAcciaioDialog.h"
#include "editor/TLegamiClsDialog.h"
#include "editor/TMaterialiDialog.h"
#include "editor/TOmogDialog.h"
#include "editor/TUnitaDialog.h"
#include "editor/TVisualGeoDialog.h"

namespace tef {

void RegistraFinestreImpostazioni(FinestraPrincipale& fin) {
    auto* unita = new TUnitaDialog(fin);
    auto* autosalva = new TAutosalvaDialog(fin);
    auto* controllo = new TControlloInputDialog(fin);
    auto* statistiche = new TStatisticheDialog(fin);
    auto* materiali = new TMaterialiDialog(fin);
    auto* legamiCls = new TLegamiClsDialog(fin);
    // These are two separate instances: false goes with the SpLegameAcc button and true with
    // SpLegameBull.
    auto* legameAcciaio = new TLegameAcciaioDialog(fin, false);
    auto* legameBulloni = new TLegameAcciaioDialog(fin, true);
    auto* poligoni = new TOmogDialog(fin);
    auto* geometria = new TVisualGeoDialog(fin);

    fin.RegistraAzione("SpUnitaMisura", [unita] { unita->Esegui(); });
    fin.RegistraAzione("SpAutoSalvataggio", [autosalva] { autosalva->Esegui(); });
    fin.RegistraAzione("SpControlInput", [controllo] { controllo->Esegui(); });
    // The check light runs the same dialog instance as the input-check button.
    fin.RegistraAzione("Semaforo", [controllo] { controllo->Esegui(); });
    fin.RegistraAzione("SpStatistiche", [statistiche] { statistiche->Esegui(); });
    fin.RegistraAzione("SpMaterialiArm", [materiali] { materiali->Esegui(); });
    // Both material buttons open the single materials dialog.
    fin.RegistraAzione("SpMaterialiBull", [materiali] { materiali->Esegui(); });
    fin.RegistraAzione("SpLegameCls", [legamiCls] { legamiCls->Esegui(); });
    fin.RegistraAzione("SpLegameAcc", [legameAcciaio] { legameAcciaio->Esegui(); });
    fin.RegistraAzione("SpLegameBull", [legameBulloni] { legameBulloni->Esegui(); });
    // fin is captured by reference, so the main window must outlive the action. The polygon window
    // opens only when the section has at least one polygon; otherwise the click does nothing.
    fin.RegistraAzione("SpOmogPoli", [poligoni, &fin] {
        if (fin.Sez().NumPoligoni() > 0) poligoni->Esegui();
    });
    fin.RegistraAzione("SpGeom", [geometria] { geometria->Esegui(); });
}

}  // namespace tef
