#include "analysis/MarginGlobe.h"

#include <chrono>
#include <cmath>

#include "analysis/Parallelo.h"

namespace tef {

MarginGlobe CalcolaMarginGlobe(const Sezione& s, const Polo& polo, int fili) {
    const auto inizio = std::chrono::steady_clock::now();
    MarginGlobe g;
    g.Limiti = CalcolaLimitiAssiali(s, polo);
    g.Esiste = HaDominio(s);
    if (g.Esiste) {
        const float dn = (g.Limiti.NmaxCompr - g.Limiti.NmaxTraz) * (1.0f / 24);
        g.Sezioni.resize(NumSezioniGlobo);
        for (int f = 0; f < NumSezioniGlobo; ++f) {
            Dominio& d = g.Sezioni[f];
            d.N = g.Limiti.NmaxTraz + static_cast<float>(f + 1) * dn;
            d.Esito = g.Limiti.Contiene(d.N) ? EsitoDominio::Calcolato : EsitoDominio::FuoriLimiti;
        }
        // Direction by direction: one working copy serves the 23 slices, and the slower
        // searches of some slices spread over every thread. Each point is the one that
        // CalcolaDominio gives.
        PerOgniIndice(NumDirezioni, fili, [&](int k) {
            const SezioneRuotata sr = SezioneDirezione(s, k);
            LavoroStrisce lavoro;
            for (Dominio& d : g.Sezioni) {
                if (!d.Esiste()) continue;
                d.Punti[k] =
                    PuntoDaRisultanti(sr, CercaEquilibrio(sr, d.N, Rottura, 0, lavoro), polo);
            }
        });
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
    return g;
}

}  // namespace tef
