#include "analysis/Riepilogo.h"

#include <algorithm>

#include "analysis/CoefficienteSicurezza.h"
#include "analysis/Dominio.h"

namespace tef {

RiepilogoVerifiche CalcolaRiepilogo(Sezione& s, const Polo& polo) {
    RiepilogoVerifiche r;
    const int nc = std::min<int>(std::max(s.NumCombinazioni, 0), MaxCombinazioni);
    r.Righe.resize(nc);
    bool limitiCalcolati = false;
    LimitiAssiali limiti;
    for (int i = 0; i < nc; ++i) {
        const Combinazione& c = s.Combinazioni[i];
        RigaRiepilogo& riga = r.Righe[i];
        riga.Tipo = c.Tipo == 1 ? 1 : 0;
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
            const Dominio d = CalcolaDominio(s, polo, c.N, Rottura, FiliDisponibili());
            if (!d.Esiste()) continue;
            const EsitoCoefficiente e = CoefficienteSicurezza(d, c.Mx, c.My);
            if (e.Infinito) {
                riga.Stato = StatoCoefficiente::Infinito;
                riga.Coefficiente = -1;
            } else if (e.Trovato) {
                riga.Stato = StatoCoefficiente::Finito;
                riga.Coefficiente = static_cast<float>(e.Coefficiente);
            } else {
                riga.Stato = StatoCoefficiente::NonTrovato;
            }
            continue;
        }
        const PianoTensioni p = RisolviSLE(s, polo, c.N, c.Mx, c.My);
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
    }
    AssegnaEvidenze(r.Righe);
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
        if (righe[i].Tipo != 1 || !righe[i].HaCoefficiente() ||
            !(righe[i].Coefficiente < corrente))
            continue;
        corrente = righe[i].Coefficiente;
        for (int j = 0; j < i; ++j)
            if (righe[j].Evidenza == EvidenzaSicurezza) righe[j].Evidenza = NessunaEvidenza;
        righe[i].Evidenza = EvidenzaSicurezza;
    }
}

}  // namespace tef
