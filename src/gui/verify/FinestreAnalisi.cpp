#include "verify/FinestreAnalisi.h"

#include "editor/FinestraPrincipale.h"
#include "verify/TMarginGlobeDialog.h"
#include "verify/TMinimiDialog.h"
#include "verify/TMomCurvDialog.h"
#include "verify/TVerSintDialog.h"

namespace tef {

void RegistraFinestreAnalisi(FinestraPrincipale& f) {
    auto* momCurv = new TMomCurvDialog(f);
    auto* globo = new TMarginGlobeDialog(f);
    auto* sintesi = new TVerSintDialog(f);
    auto* minimi = new TMinimiDialog(f);
    f.RegistraAzione("SpDiagmomcurv", [momCurv] { momCurv->Diagrammamomenticurvature1Click(); });
    f.RegistraAzione("SpMarginGlobe", [globo] { globo->MarginGlobe1Click(); });
    f.RegistraAzione("SpVersint", [sintesi] { sintesi->Verifichesintetiche1Click(); });
    f.RegistraAzione("SpMinimi2018", [minimi] { minimi->MinimiDM20081Click(); });
}

}  // namespace tef
