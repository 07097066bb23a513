// The windows that compute per combination (SLU domains, moment–curvature) work on a copy of
// their state: the copy is computed and becomes the window's state only when the computation
// completes. A cancelled computation leaves the window, and the combination it shows, as it
// was.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QComboBox>

#include "editor/TestoQt.h"
#include "model/Sezione.h"
#include "verify/VociCombinazioni.h"

namespace tef {

// Opening: the copy is prepared for the section and computed for its first combination;
// when that completes the box lists the combinations, the first chosen, and the copy becomes
// `stato`. `calcola(copia, numero)` returns false when the user cancelled.
template <class Stato, class Calcolo>
bool ApriSuCopia(QComboBox* comb, Stato& stato, const Sezione& s, Calcolo calcola) {
    Stato nuovo = stato;
    nuovo.Apri(s);
    const std::vector<std::string> voci = nuovo.Voci();
    if (!calcola(nuovo, voci.empty() ? 0 : NumeroDaVoce(voci.front()))) return false;
    comb->clear();
    for (const std::string& v : voci) comb->addItem(Q(v));
    comb->setCurrentIndex(comb->count() > 0 ? 0 : -1);
    stato = std::move(nuovo);
    return true;
}

// A new combination chosen in the box: computed on a copy; when cancelled the box goes back
// to the combination the window still shows.
template <class Stato, class Calcolo>
bool CambiaSuCopia(QComboBox* comb, Stato& stato, Calcolo calcola) {
    Stato nuovo = stato;
    if (!calcola(nuovo, NumeroDaVoce(comb->currentText().toStdString()))) {
        const int prima = comb->findText(Q(VoceCombinazione(stato.Scelta())));
        if (prima >= 0) comb->setCurrentIndex(prima);
        return false;
    }
    stato = std::move(nuovo);
    return true;
}

}  // namespace tef
