#include "cli/RisultatiCalc.h"

#include "analysis/Dominio.h"

namespace tef::cli {

void CalcolaRisultati(RisultatiCalc& r, bool completi, bool globo) {
    Sezione& s = r.S;
    r.Geometria = CalcolaProprietaGeometriche(s);  // orients the polygons first
    const Polo polo = PoloDi(r.Geometria);
    r.Nocciolo = CalcolaNocciolo(s);  // bolts by Attivo, none active before any SLE solution
    r.Controlli = ControlloInput(s);
    r.Limiti = CalcolaLimitiAssiali(s, polo);
    r.Combinazioni.clear();
    if (completi) {
        const bool haDominio = HaDominio(s);
        for (int i = 0; i < s.NumCombinazioni && i < MaxCombinazioni; ++i) {
            RisultatoCombinazione c;
            c.Numero = i + 1;
            c.C = s.Combinazioni[i];
            c.C.Tipo = c.C.Tipo == 1 ? 1 : 0;  // as the summary reads it
            if (c.C.Tipo == 0) {
                c.Piano = RisolviSLE(s, polo, c.C.N, c.C.Mx, c.C.My);
                if (c.Piano.Risolto()) {
                    c.Estremi = CalcolaEstremiSLE(s, c.Piano);
                    c.Reali = CalcolaEstremiReali(s, c.Piano);
                }
            } else if (haDominio && r.Limiti.Contiene(c.C.N)) {
                c.MC = CalcolaMomentoCurvatura(s, polo, c.C.N);
                c.Dominio = c.MC.Esiste();
                if (c.Dominio) {
                    c.Coefficiente = CoefficienteSicurezza(c.MC.Livelli[11], c.C.Mx, c.C.My);
                    c.Diagramma = DiagrammaMomentoCurvatura(c.MC, c.C.Mx, c.C.My);
                    c.Duttilita = DuttilitaCurvatura(c.Diagramma);
                }
            }
            r.Combinazioni.push_back(std::move(c));
        }
    }
    r.Riepilogo = CalcolaRiepilogo(s, polo);
    r.ConGlobo = globo;
    if (globo) r.Globo = CalcolaMarginGlobe(s, polo);
}

}  // namespace tef::cli
