#include "analysis/Riepilogo.h"

#include <algorithm>

#include "analysis/Avanzamento.h"
#include "analysis/CoefficienteSicurezza.h"
#include "analysis/Dominio.h"

namespace tef {

RiepilogoVerifiche CalcolaRiepilogo(Sezione& s, const Polo& polo, const OpzioniSLU& o,
                                    const ArchivioDomini* noti, Avanzamento* av) {
    const int direzioni = DirezioniValide(o.Direzioni) ? o.Direzioni : NumDirezioni;
    RiepilogoVerifiche r;
    const int nc = std::min<int>(std::max(s.NumCombinazioni, 0), MaxCombinazioni);
    r.Righe.resize(static_cast<std::size_t>(nc));
    // The rupture domains of every ultimate combination within the limits, computed together
    // (one working copy per direction) unless already known.
    const bool haDominio = HaDominio(s);
    bool limitiCalcolati = false;
    LimitiAssiali limiti;
    std::vector<float> daCalcolare;
    for (int i = 0; i < nc; ++i) {
        const Combinazione& c = s.Combinazioni[static_cast<std::size_t>(i)];
        if (c.Tipo != 1 || !haDominio) continue;
        if (!limitiCalcolati) {
            limiti = CalcolaLimitiAssiali(s, polo);
            limitiCalcolati = true;
        }
        if (!limiti.Contiene(c.N) || (noti && noti->Trova(c.N, Rottura, direzioni))) continue;
        if (std::find(daCalcolare.begin(), daCalcolare.end(), c.N) == daCalcolare.end())
            daCalcolare.push_back(c.N);
    }
    if (av) {
        long sle = 0;
        for (int i = 0; i < nc; ++i) sle += s.Combinazioni[static_cast<std::size_t>(i)].Tipo != 1;
        av->Previsti(sle);
    }
    ArchivioDomini calcolati;
    for (const Dominio& d :
         CalcolaDomini(s, polo, daCalcolare, Rottura, FiliAutomatici, false, direzioni, av))
        calcolati.Aggiungi(d, Rottura);
    for (int i = 0; i < nc; ++i) {
        if (Annullato(av)) {
            r.Annullato = true;
            return r;
        }
        const Combinazione& c = s.Combinazioni[i];
        RigaRiepilogo& riga = r.Righe[i];
        riga.Tipo = c.Tipo == 1 ? 1 : 0;
        riga.Verifica.Tipo = c.Sle;
        riga.N = c.N;
        riga.Mx = c.Mx;
        riga.My = c.My;
        if (riga.Tipo == 1) {
            if (!limitiCalcolati) {
                limiti = CalcolaLimitiAssiali(s, polo);
                limitiCalcolati = true;
            }
            riga.Stato = StatoCoefficiente::FuoriLimiti;
            if (!HaDominio(s) || !limiti.Contiene(c.N)) continue;
            const Dominio* trovato = noti ? noti->Trova(c.N, Rottura, direzioni) : nullptr;
            if (!trovato) trovato = calcolati.Trova(c.N, Rottura, direzioni);
            if (!trovato || !trovato->Esiste()) continue;
            const Dominio& d = *trovato;
            const EsitoCoefficiente e = CoefficienteSicurezza(d, c.Mx, c.My);
            riga.Verificata = e.Verificata;
            riga.OrigineEsterna = e.OrigineEsterna;
            riga.RapportoMin = static_cast<float>(e.RapportoMin);
            riga.RapportoMax = static_cast<float>(e.RapportoMax);
            if (e.Infinito) {
                riga.Stato = StatoCoefficiente::Infinito;
                riga.Coefficiente = -1;
            } else if (e.Trovato) {
                riga.Stato = StatoCoefficiente::Finito;
                riga.Coefficiente = static_cast<float>(e.Coefficiente);
                if (o.Esatto) {
                    const EsitoEsatto x = CoefficienteEsatto(s, polo, d, c.Mx, c.My);
                    if (x.HaValore()) {
                        riga.Esatto = true;
                        riga.Coefficiente = static_cast<float>(x.Coefficiente);
                        riga.Verificata = x.Verificata;
                        riga.RapportoMin = static_cast<float>(x.RapportoMin);
                        riga.RapportoMax = static_cast<float>(x.RapportoMax);
                    }
                }
            } else {
                riga.Stato = StatoCoefficiente::NonTrovato;
            }
            continue;
        }
        const PianoTensioni p = RisolviSLE(s, polo, c.N, c.Mx, c.My);
        if (av) av->Fatti();
        r.UltimoPiano = p;
        r.HaPiano = true;
        riga.EsitoTensioni = p.Esito;
        if (!p.Risolto()) continue;
        const EstremiSLE e = CalcolaEstremiSLE(s, p);
        riga.ClsMax = e.ContatoMax.Valore;
        riga.PoligonoMax = e.ContatoMax.Poligono;
        riga.VerticeMax = e.ContatoMax.Vertice;
        riga.ClsMin = e.ContatoMin.Valore;
        riga.PoligonoMin = e.ContatoMin.Poligono;
        riga.VerticeMin = e.ContatoMin.Vertice;
        riga.ArmMax = e.BarraMax.Valore;
        riga.BarraMax = e.BarraMax.Indice;
        riga.ArmMin = e.BarraMin.Valore;
        riga.BarraMin = e.BarraMin.Indice;
        riga.Verifica = CalcolaVerificheSLE(s, polo, c, p);
    }
    AssegnaEvidenze(r.Righe);
    SegnaPeggioriSLE(r.Righe);
    if (av) av->Concluso();
    return r;
}

void AssegnaEvidenze(std::vector<RigaRiepilogo>& righe) {
    for (RigaRiepilogo& r : righe) r.Evidenza = NessunaEvidenza;
    const int n = static_cast<int>(righe.size());
    // 1: highest concrete compression; the first combination with the greatest value.
    float corrente = -100000;
    for (int i = 0; i < n; ++i) {
        if (righe[i].Tipo != 0 || !(righe[i].ClsMax > corrente)) continue;
        corrente = righe[i].ClsMax;
        for (int j = 0; j < i; ++j)
            if (righe[j].Evidenza == EvidenzaCls) righe[j].Evidenza = NessunaEvidenza;
        righe[i].Evidenza = EvidenzaCls;
    }
    // 2: highest bar tension (lowest bar stress); a combination holding mark 1 keeps it.
    corrente = 100000;
    for (int i = 0; i < n; ++i) {
        if (righe[i].Tipo != 0 || !(righe[i].ArmMin < corrente)) continue;
        corrente = righe[i].ArmMin;
        for (int j = 0; j < i; ++j)
            if (righe[j].Evidenza == EvidenzaBarre) righe[j].Evidenza = NessunaEvidenza;
        if (righe[i].Evidenza != EvidenzaCls) righe[i].Evidenza = EvidenzaBarre;
    }
    // 3: lowest safety coefficient; infinite and missing coefficients never take part.
    corrente = 100000;
    for (int i = 0; i < n; ++i) {
        if (righe[i].Tipo != 1) continue;
        // A load outside a domain that the ray misses fails with no ratio: it counts as 0.
        const bool fuori = righe[i].Stato == StatoCoefficiente::NonTrovato &&
                           righe[i].OrigineEsterna && !righe[i].Verificata;
        if (!righe[i].HaCoefficiente() && !fuori) continue;
        const float v = fuori ? 0.0f : righe[i].Coefficiente;
        if (!(v < corrente)) continue;
        corrente = v;
        for (int j = 0; j < i; ++j)
            if (righe[j].Evidenza == EvidenzaSicurezza) righe[j].Evidenza = NessunaEvidenza;
        righe[i].Evidenza = EvidenzaSicurezza;
    }
}

void SegnaPeggioriSLE(std::vector<RigaRiepilogo>& righe) {
    RigaRiepilogo* wk = nullptr;
    RigaRiepilogo* rapporto = nullptr;
    for (RigaRiepilogo& r : righe) {
        r.WkMassima = r.RapportoMassimo = false;
        const VerificheSLE& v = r.Verifica;
        if (r.Tipo != 0 || !v.Calcolata) continue;
        const AperturaFessure& a = v.Fessure.Apertura;
        if (v.Fessure.Richiesto.Stato == StatoLimiteFessure::Apertura && a.Calcolata &&
            (!wk || a.Wk > wk->Verifica.Fessure.Apertura.Wk))
            wk = &r;
        if (!v.Limiti.empty() && (!rapporto || v.RapportoMax > rapporto->Verifica.RapportoMax))
            rapporto = &r;
    }
    if (wk) wk->WkMassima = true;
    if (rapporto) rapporto->RapportoMassimo = true;
}

}  // namespace tef
