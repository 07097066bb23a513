#include "cli/RisultatiCalc.h"

#include "analysis/Dominio.h"

namespace tef::cli {

void CalcolaRisultati(RisultatiCalc& r, bool completi, bool globo, const OpzioniSLU& o,
                      Avanzamento* av) {
    r.Opzioni = o;
    Sezione& s = r.S;
    r.Geometria = CalcolaProprietaGeometriche(s);  // orients the polygons first
    const Polo polo = PoloDi(r.Geometria);
    r.Nocciolo = CalcolaNocciolo(s);  // bolts by Attivo, none active before any SLE solution
    r.Controlli = ControlloInput(s);
    r.Limiti = CalcolaLimitiAssiali(s, polo);
    r.SenzaDominio.clear();
    if (!HaDominio(s)) {
        bool poligoni = false;
        for (const Poligono& p : s.Poligoni) poligoni = poligoni || p.NumVertici > 0;
        r.SenzaDominio = poligoni ? "manca l'acciaio (armature o bulloni)" : "mancano i poligoni";
    }
    r.Combinazioni.clear();
    ArchivioDomini domini;  // each combination's domains, computed once for every use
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
                c.Verifiche = CalcolaVerificheSLE(s, polo, c.C, c.Piano);
            } else if (haDominio && r.Limiti.Contiene(c.C.N)) {
                c.MC = CalcolaMomentoCurvatura(s, polo, c.C.N, FiliAutomatici, &domini, av);
                c.Dominio = c.MC.Esiste();
                if (c.Dominio) {
                    if (o.Direzioni == NumDirezioni) {
                        c.Rottura = c.MC.Livelli[11];
                        c.Snervamento = c.MC.Livelli[1];
                        domini.Aggiungi(c.Snervamento, Snervamento);
                        domini.Aggiungi(c.Rottura, Rottura);
                    } else {
                        const int fili = FiliDisponibili();
                        c.Snervamento =
                            CalcolaDominio(s, polo, c.C.N, Snervamento, fili, o.Direzioni, av);
                        c.Rottura = CalcolaDominio(s, polo, c.C.N, Rottura, fili, o.Direzioni, av);
                    }
                    c.Coefficiente = CoefficienteSicurezza(c.Rottura, c.C.Mx, c.C.My);
                    c.Esatto = CoefficienteEsatto(s, polo, c.Rottura, c.C.Mx, c.C.My);
                    c.SnervamentoEsatto =
                        CoefficienteEsatto(s, polo, c.Snervamento, c.C.Mx, c.C.My, Snervamento);
                    c.Diagramma = DiagrammaMomentoCurvatura(c.MC, c.C.Mx, c.C.My);
                    c.Duttilita = DuttilitaCurvatura(c.Diagramma);
                }
            }
            r.Combinazioni.push_back(std::move(c));
        }
    }
    r.Riepilogo = CalcolaRiepilogo(s, polo, o, &domini, av);
    r.ConGlobo = globo;
    if (globo) r.Globo = CalcolaMarginGlobe(s, polo, FiliDisponibili(), o.Direzioni, av);
}

}  // namespace tef::cli
