#include "analysis/MarginGlobe.h"

#include <chrono>
#include <cmath>

#include "analysis/Avanzamento.h"

namespace tef {

int SezioniGlobo(int direzioni) {
    return direzioni > NumDirezioni ? 2 * (NumSezioniGlobo + 1) - 1 : NumSezioniGlobo;
}

MarginGlobe CalcolaMarginGlobe(const Sezione& s, const Polo& polo, int fili, int direzioni,
                               Avanzamento* av) {
    const auto inizio = std::chrono::steady_clock::now();
    MarginGlobe g;
    if (!DirezioniValide(direzioni)) direzioni = NumDirezioni;
    g.Direzioni = direzioni;
    g.Limiti = CalcolaLimitiAssiali(s, polo);
    g.Esiste = HaDominio(s);
    if (g.Esiste) {
        const int fette = SezioniGlobo(direzioni);
        const float dn =
            (g.Limiti.NmaxCompr - g.Limiti.NmaxTraz) * (1.0f / static_cast<float>(fette + 1));
        std::vector<float> n(static_cast<std::size_t>(fette));
        for (int f = 0; f < fette; ++f)
            n[static_cast<std::size_t>(f)] = g.Limiti.NmaxTraz + static_cast<float>(f + 1) * dn;
        g.Sezioni = CalcolaDomini(s, polo, n, Rottura, fili, true, direzioni, av);
        if (Annullato(av)) {
            g.Annullato = true;
            return g;
        }
        for (const Dominio& d : g.Sezioni) {
            if (!d.Esiste()) continue;
            for (const PuntoDominio& p : d.Punti) {
                if (std::fabs(p.Mx) > std::fabs(g.MrxMax)) {
                    g.MrxMax = p.Mx;
                    g.NrMrxMax = d.N;
                }
                if (std::fabs(p.My) > std::fabs(g.MryMax)) {
                    g.MryMax = p.My;
                    g.NrMryMax = d.N;
                }
            }
        }
    }
    g.Millisecondi =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio)
            .count();
    if (av) av->Concluso();
    return g;
}

}  // namespace tef
