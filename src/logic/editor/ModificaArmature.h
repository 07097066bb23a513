// Changes to the bars and bolts already placed, each pushing its undo records (the caller
// advances the operation group where the operation asks it): diameters of one size, delete
// all, bolts into bars, copy, properties and freezing of the selection.
#pragma once

#include "editor/PilaAnnulla.h"
#include "model/Sezione.h"

namespace tef {

// Every bar of diameter `da` (exactly) becomes `a` mm: one record 38 each (Legato 1).
// Returns how many changed.
int CambiaDiametriBarre(Sezione& s, PilaAnnulla& pila, float da, float a);
// Every bolt of diameter `da` becomes the bolt diameter of index `indice` with the net or
// gross area: one record 39 each (Legato 1). The index must be a bolt-diameter index.
int CambiaDiametriBulloni(Sezione& s, PilaAnnulla& pila, float da, int indice, bool netta);

// One record 29 per bar (bolt) from the last to the first (Legato 1), then the list is
// emptied.
void CancellaTutteArmature(Sezione& s, PilaAnnulla& pila);
void CancellaTuttiBulloni(Sezione& s, PilaAnnulla& pila);

// Every bolt becomes a bar with its position, diameter, frozen and selected flags: records
// 29 for the bolts from the last to the first (Legato 1), then one record 21. False (and
// nothing changed, nothing pushed) when memory for the bars cannot be obtained.
bool BulloniInBarre(Sezione& s, PilaAnnulla& pila);

// Values for the selected bars and bolts (TModifArmDialog). An empty optional leaves that
// kind of item unchanged; `netta` -1 keeps each bolt's own net-area flag.
struct ProprietaSelezione {
    bool CambiaBarre = false;
    float DiametroBarre = 0;
    bool CambiaBulloni = false;
    int IndiceBulloni = -1;
    int Netta = -1;
};
// Records 38 / 39 (Legato 1) for each selected bar / bolt that changes.
void CambiaProprietaSelezione(Sezione& s, PilaAnnulla& pila, const ProprietaSelezione& p);

// Freezes the selected bars and bolts, or releases them when every selected one is already
// frozen. Each one whose flag changes gets a record 45 / 46 (Legato 1; E = its old flag);
// every selected one is deselected.
void CongelaSelezione(Sezione& s, PilaAnnulla& pila);

}  // namespace tef
