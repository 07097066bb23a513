#include "editor/Annulla.h"

#include <new>
#include <vector>

#include "editor/PuliziaPoligoni.h"
#include "editor/Trasformazioni.h"

namespace tef {

namespace {

enum class Esito { Applicato, Scartato, Ignorato };

// A polygon brought back by record 28 in this step, with the record it had when it went.
struct Ripristino {
    int Indice;
    Poligono Prima;
};

bool PoligonoValido(const Sezione& s, int p) { return p >= 0 && p < s.NumPoligoni(); }
bool VerticeValido(const Sezione& s, int p, int v) {
    return PoligonoValido(s, p) && v >= 0 && v < s.Poligoni[p].NumVertici;
}
bool BarraValida(const Sezione& s, int i) { return i >= 0 && i < s.NumArmature(); }
bool BulloneValido(const Sezione& s, int i) { return i >= 0 && i < s.NumBulloni(); }

void DimenticaCoda(Poligono& q) {
    for (int i = q.NumVertici; i < MaxVertici; ++i) {
        q.SelVert[i] = 0;
        q.LinkVert[i] = -1;
    }
}

Esito AnnullaAggiuntaVertici(Sezione& s, const RecordAnnulla& r, std::vector<Ripristino>& rip) {
    if (!PoligonoValido(s, r.Entita) || r.Indice < 0 || r.Indice > s.Poligoni[r.Entita].NumVertici)
        return Esito::Scartato;
    if (r.Indice > 0) {
        Poligono& q = s.Poligoni[r.Entita];
        q.NumVertici = r.Indice;
        DimenticaCoda(q);
        return Esito::Applicato;
    }
    s.Poligoni.erase(s.Poligoni.begin() + r.Entita);
    for (auto it = rip.begin(); it != rip.end();) {
        if (it->Indice == r.Entita) {
            it = rip.erase(it);
            continue;
        }
        if (it->Indice > r.Entita) --it->Indice;
        ++it;
    }
    return Esito::Applicato;
}

Esito AnnullaRimozionePoligono(Sezione& s, PilaAnnulla& pila, const RecordAnnulla& r,
                               std::vector<Ripristino>& rip) {
    if (r.Entita < 0 || r.Entita > s.NumPoligoni()) return Esito::Scartato;
    const Poligono* prima = pila.PoligonoConservato(r);
    try {
        Poligono vuoto = prima ? *prima : NuovoPoligono(TipoPoligono::Calcestruzzo, s.AccProf);
        vuoto.NumVertici = 0;
        DimenticaCoda(vuoto);
        s.Poligoni.insert(s.Poligoni.begin() + r.Entita, vuoto);
        for (Ripristino& x : rip)
            if (x.Indice >= r.Entita) ++x.Indice;
        if (prima && prima->NumVertici > 0) rip.push_back({r.Entita, *prima});
    } catch (const std::bad_alloc&) {
        return Esito::Scartato;
    }
    return Esito::Applicato;
}

Esito AnnullaRimozioneEntita(Sezione& s, const RecordAnnulla& r) {
    if (r.Entita >= 0) {
        if (!PoligonoValido(s, r.Entita)) return Esito::Scartato;
        Poligono& q = s.Poligoni[r.Entita];
        if (r.Indice < 0 || r.Indice > q.NumVertici || q.NumVertici >= MaxVertici)
            return Esito::Scartato;
        InserisciVerticeDopo(q, r.Indice - 1, r.X, r.Y);
        return Esito::Applicato;
    }
    try {
        if (r.Entita == -1) {
            if (r.Indice < 0 || r.Indice > s.NumArmature()) return Esito::Scartato;
            Armatura a;
            a.X = r.X;
            a.Y = r.Y;
            a.Diametro = r.Z;
            a.Area = r.D;
            a.Congelata = r.E;
            s.Armature.insert(s.Armature.begin() + r.Indice, a);
            return Esito::Applicato;
        }
        if (r.Entita == -2) {
            if (r.Indice < 0 || r.Indice > s.NumBulloni()) return Esito::Scartato;
            Bullone b;
            b.X = r.X;
            b.Y = r.Y;
            b.Diametro = r.Z;
            b.Area = r.D;
            b.AreaNetta = r.Aux;
            b.Congelato = r.E;
            s.Bulloni.insert(s.Bulloni.begin() + r.Indice, b);
            return Esito::Applicato;
        }
    } catch (const std::bad_alloc&) {}
    return Esito::Scartato;
}

// The point a record 41 names, nullptr when it does not exist.
bool PuntoEntita(Sezione& s, int entita, int indice, float*& x, float*& y) {
    if (entita >= 0) {
        if (!VerticeValido(s, entita, indice)) return false;
        x = &s.Poligoni[entita].X[indice];
        y = &s.Poligoni[entita].Y[indice];
        return true;
    }
    if (entita == -1 && BarraValida(s, indice)) {
        x = &s.Armature[indice].X;
        y = &s.Armature[indice].Y;
        return true;
    }
    if (entita == -2 && BulloneValido(s, indice)) {
        x = &s.Bulloni[indice].X;
        y = &s.Bulloni[indice].Y;
        return true;
    }
    return false;
}

// The selection of a transformation record, nullptr when it is not kept or names a polygon
// that is no longer there.
const SelezioneTrasformata* Selezione(const Sezione& s, const PilaAnnulla& pila,
                                      const RecordAnnulla& r) {
    const SelezioneTrasformata* sel = pila.SelezioneConservata(r);
    if (sel == nullptr) return nullptr;
    for (int p : sel->Poligoni)
        if (!PoligonoValido(s, p)) return nullptr;
    return sel;
}

Esito Applica(Sezione& s, PilaAnnulla& pila, const RecordAnnulla& r, std::vector<Ripristino>& rip) {
    switch (r.Operazione) {
    case AnnVerticiAggiunti: return AnnullaAggiuntaVertici(s, r, rip);
    case AnnBarreAggiunte:
        if (r.Indice < 0 || r.Indice > s.NumArmature()) return Esito::Scartato;
        s.Armature.resize(static_cast<std::size_t>(r.Indice));
        return Esito::Applicato;
    case AnnBulloniAggiunti:
        if (r.Indice < 0 || r.Indice > s.NumBulloni()) return Esito::Scartato;
        s.Bulloni.resize(static_cast<std::size_t>(r.Indice));
        return Esito::Applicato;
    case AnnPoligonoRimosso: return AnnullaRimozionePoligono(s, pila, r, rip);
    case AnnEntitaRimossa: return AnnullaRimozioneEntita(s, r);
    case AnnRotazione:
    case AnnSpecchio:
    case AnnScala: {
        const SelezioneTrasformata* sel = Selezione(s, pila, r);
        if (sel == nullptr) return Esito::Scartato;
        if (r.Operazione == AnnRotazione)
            RuotaSelezione(s, *sel, r.Z, r.X, r.Y);
        else if (r.Operazione == AnnSpecchio)
            SpecchiaSelezione(s, *sel, {r.X, r.Y}, {r.Z, r.D});
        else
            ScalaSelezione(s, *sel, r.Z, r.X, r.Y);
        return Esito::Applicato;
    }
    case AnnOrigine:
        for (Poligono& q : s.Poligoni)
            for (int i = 0; i < q.NumVertici; ++i) {
                q.X[i] += r.X;
                q.Y[i] += r.Y;
            }
        for (Armatura& a : s.Armature) {
            a.X += r.X;
            a.Y += r.Y;
        }
        for (Bullone& b : s.Bulloni) {
            b.X += r.X;
            b.Y += r.Y;
        }
        return Esito::Applicato;
    case AnnDiametroBarra:
        if (!BarraValida(s, r.Indice)) return Esito::Scartato;
        s.Armature[r.Indice].Diametro = r.Z;
        s.Armature[r.Indice].Area = r.D;
        return Esito::Applicato;
    case AnnDiametroBullone:
        if (!BulloneValido(s, r.Indice)) return Esito::Scartato;
        s.Bulloni[r.Indice].Diametro = r.Z;
        s.Bulloni[r.Indice].Area = r.D;
        s.Bulloni[r.Indice].AreaNetta = r.E;
        return Esito::Applicato;
    case AnnSpostamento: {
        float *x = nullptr, *y = nullptr;
        if (!PuntoEntita(s, r.Entita, r.Indice, x, y)) return Esito::Scartato;
        *x = r.X;
        *y = r.Y;
        return Esito::Applicato;
    }
    case AnnRaccordo: {
        // Vertex k and the m - 1 points that follow it.
        if (r.Aux < 1 || !VerticeValido(s, r.Entita, r.Indice) ||
            r.Indice + r.Aux - 1 >= s.Poligoni[r.Entita].NumVertici)
            return Esito::Scartato;
        Poligono& q = s.Poligoni[r.Entita];
        q.X[r.Indice] = r.X;
        q.Y[r.Indice] = r.Y;
        for (int i = 1; i < r.Aux; ++i) CancellaVertice(q, r.Indice + 1);
        return Esito::Applicato;
    }
    case AnnLink:
        if (!VerticeValido(s, r.Entita, r.Indice)) return Esito::Scartato;
        s.Poligoni[r.Entita].LinkVert[r.Indice] = r.Aux;
        return Esito::Applicato;
    case AnnVerticeInserito:
        if (!VerticeValido(s, r.Entita, r.Indice + 1) || r.Indice < 0) return Esito::Scartato;
        CancellaVertice(s.Poligoni[r.Entita], r.Indice + 1);
        return Esito::Applicato;
    case AnnCongelaBarra:
        if (!BarraValida(s, r.Indice)) return Esito::Scartato;
        s.Armature[r.Indice].Congelata = s.Armature[r.Indice].Congelata == 1 ? 0 : 1;
        return Esito::Applicato;
    case AnnCongelaBullone:
        if (!BulloneValido(s, r.Indice)) return Esito::Scartato;
        s.Bulloni[r.Indice].Congelato = s.Bulloni[r.Indice].Congelato == 1 ? 0 : 1;
        return Esito::Applicato;
    default: return Esito::Ignorato;
    }
}

// A polygon given back whole by this step takes the rigid links it had.
void RipristinaLink(Sezione& s, const Ripristino& r) {
    if (!PoligonoValido(s, r.Indice)) return;
    Poligono& q = s.Poligoni[r.Indice];
    if (q.NumVertici != r.Prima.NumVertici) return;
    for (int i = 0; i < q.NumVertici; ++i)
        if (q.X[i] != r.Prima.X[i] || q.Y[i] != r.Prima.Y[i]) return;
    for (int i = 0; i < q.NumVertici; ++i) q.LinkVert[i] = r.Prima.LinkVert[i];
}

}  // namespace

EsitoAnnulla AnnullaPasso(Sezione& s, PilaAnnulla& pila) {
    EsitoAnnulla e;
    if (pila.PilaVuota()) return e;
    std::vector<Ripristino> rip;
    const int32_t gruppo = pila[0].Gruppo;
    do {
        const RecordAnnulla r = pila[0];
        switch (Applica(s, pila, r, rip)) {
        case Esito::Applicato: ++e.Applicati; break;
        case Esito::Scartato: ++e.Scartati; break;
        case Esito::Ignorato: break;
        }
        pila.Estrai();
    } while (pila[0].Operazione != AnnVuoto && pila[0].Legato == 1 && pila[0].Gruppo == gruppo);
    for (const Ripristino& r : rip) RipristinaLink(s, r);
    return e;
}

}  // namespace tef
