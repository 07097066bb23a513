#include "editor/ValidaDimensioni.h"

#include <cmath>

#include "editor/LeggiPunto.h"
#include "editor/MacchinaComandi.h"

namespace tef {

std::string MsgValoreNonValido(const std::string& etichetta, bool nonNegativo) {
    std::string nome = etichetta;
    while (!nome.empty() && (nome.back() == ':' || nome.back() == ' ')) nome.pop_back();
    return "Valore non valido: " + nome + "\nIntrodurre un numero " +
           (nonNegativo ? "maggiore o uguale a zero." : "maggiore di zero.");
}

bool LeggiLunghezza(const std::string& testo, float fattore, bool nonNegativo, float& cm) {
    double v = 0;
    if (!LeggiReale(testo, v) || !(fattore > 0)) return false;
    const double d = v / fattore;
    if (!std::isfinite(d) || std::fabs(d) > 1e7) return false;
    if (nonNegativo ? d < 0 : d <= 0) return false;
    cm = static_cast<float>(d);
    return true;
}

bool ChiediDimensioni(MacchinaComandi& m, RichiestaDimensioni& r, std::vector<float>& valori,
                      const std::function<const char*(const std::vector<float>&)>& verifica) {
    const float L = m.FattoreLunghezza();
    for (;;) {
        if (!m.Dlg.Gen.Dimensioni || !m.Dlg.Gen.Dimensioni(r)) return false;
        valori.assign(r.Campi.size(), 0.0f);
        bool ok = true;
        for (std::size_t i = 0; i < r.Campi.size() && ok; ++i) {
            const CampoDimensione& c = r.Campi[i];
            if (!LeggiLunghezza(c.Testo, L, c.NonNegativo, valori[i])) {
                m.Finestra().Errore(MsgValoreNonValido(c.Etichetta, c.NonNegativo));
                ok = false;
            }
        }
        if (!ok) continue;
        if (verifica) {
            if (const char* no = verifica(valori)) {
                m.Finestra().Errore(no);
                continue;
            }
        }
        return true;
    }
}

}  // namespace tef
