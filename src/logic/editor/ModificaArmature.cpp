/*
 * Edits the bars and bolts already placed in a section, and every change first pushes undo records
 * onto `pila` that hold the old values. `CambiaBarra` and `CambiaBullone` each save one item's
 * diameter and area and then rewrite them. The public functions scan the lists and decide which
 * items go to those helpers. Deletions push one removal record per item, from the last index to
 * the first, before the list is emptied. Every function that changes something sets `Modificato`.
 */
#include "editor/ModificaArmature.h"

#include <new>

namespace tef {

namespace {

// The record keeps the bar's index, its old diameter in Z and its old area in D. The new area is
// always recomputed from `d` by `AreaBarra`, never taken from the caller.
void CambiaBarra(PilaAnnulla& pila, Armatura& a, int i, float d) {
    RecordAnnulla& r = pila.Spingi(AnnDiametroBarra, 1);
    r.Indice = i;
    r.Z = a.Diametro;
    r.D = a.Area;
    a.Diametro = d;
    a.Area = AreaBarra(d);
}

// E keeps the old net-area flag. The new diameter and area come from row `indice` of
// `AreeBulloni`, net or gross as `netta` asks, so the caller must already have checked `indice`
// against `NumDiametriBulloni`.
void CambiaBullone(PilaAnnulla& pila, Bullone& b, int i, int indice, bool netta) {
    RecordAnnulla& r = pila.Spingi(AnnDiametroBullone, 1);
    r.Indice = i;
    r.Z = b.Diametro;
    r.D = b.Area;
    r.E = b.AreaNetta;
    b.Diametro = AreeBulloni[indice].Diametro;
    b.AreaNetta = netta ? 1 : 0;
    b.Area = netta ? AreeBulloni[indice].Netta : AreeBulloni[indice].Lorda;
}

}  // namespace

int CambiaDiametriBarre(Sezione& s, PilaAnnulla& pila, float da, float a) {
    int n = 0;
    for (int i = 0; i < s.NumArmature(); ++i)
        if (s.Armature[i].Diametro == da) {
            CambiaBarra(pila, s.Armature[i], i, a);
            ++n;
        }
    if (n > 0) s.Modificato = 1;
    return n;
}

int CambiaDiametriBulloni(Sezione& s, PilaAnnulla& pila, float da, int indice, bool netta) {
    // An out-of-range index changes nothing, pushes nothing and returns 0.
    if (indice < 0 || indice >= NumDiametriBulloni) return 0;
    int n = 0;
    for (int i = 0; i < s.NumBulloni(); ++i)
        if (s.Bulloni[i].Diametro == da) {
            CambiaBullone(pila, s.Bulloni[i], i, indice, netta);
            ++n;
        }
    if (n > 0) s.Modificato = 1;
    return n;
}

void CancellaTutteArmature(Sezione& s, PilaAnnulla& pila) {
    // Going from the last index down means each record's index is the bar's position while all the
    // bars before it are still in place.
    for (int i = s.NumArmature() - 1; i >= 0; --i) SpingiBarraRimossa(pila, i, s.Armature[i]);
    s.Armature.clear();
    s.Modificato = 1;
}

void CancellaTuttiBulloni(Sezione& s, PilaAnnulla& pila) {
    for (int i = s.NumBulloni() - 1; i >= 0; --i) SpingiBulloneRimosso(pila, i, s.Bulloni[i]);
    s.Bulloni.clear();
    s.Modificato = 1;
}

bool BulloniInBarre(Sezione& s, PilaAnnulla& pila) {
    // Room first: the records must not describe a change that did not happen.
    std::vector<Armatura> nuove;
    // The copy and the reserve both happen before any record is pushed. Because the capacity
    // covers bars plus bolts, the `push_back` calls below cannot reallocate and so cannot throw
    // after this point.
    try {
        nuove = s.Armature;
        nuove.reserve(s.Armature.size() + s.Bulloni.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (const Bullone& b : s.Bulloni) {
        Armatura a;
        a.X = b.X;
        a.Y = b.Y;
        a.Diametro = b.Diametro;
        // The area is the bar area for the bolt's diameter; the bolt's own net or gross area is
        // not carried over.
        a.Area = AreaBarra(b.Diametro);
        a.Congelata = b.Congelato;
        a.Selezionata = b.Selezionato;
        nuove.push_back(a);
    }
    for (int i = s.NumBulloni() - 1; i >= 0; --i) SpingiBulloneRimosso(pila, i, s.Bulloni[i]);
    RecordAnnulla& r = pila.Spingi(AnnBarreAggiunte, 0);
    // Indice is the old bar count, which is the index of the first added bar. For example, 3 bars
    // and 2 bolts give Indice 3, and the new bars land at 3 and 4.
    r.Indice = s.NumArmature();
    // `swap` installs the prepared list without any further allocation once the records are on the
    // stack.
    s.Armature.swap(nuove);
    s.Bulloni.clear();
    s.Modificato = 1;
    return true;
}

void CambiaProprietaSelezione(Sezione& s, PilaAnnulla& pila, const ProprietaSelezione& p) {
    if (p.CambiaBarre)
        for (int i = 0; i < s.NumArmature(); ++i) {
            Armatura& a = s.Armature[i];
            // A selected bar that already has the diameter gets no record.
            if (a.Selezionata && a.Diametro != p.DiametroBarre)
                CambiaBarra(pila, a, i, p.DiametroBarre);
        }
    // An out-of-range bolt index skips only the bolts; the bars are still changed and `Modificato`
    // is still set.
    if (p.CambiaBulloni && p.IndiceBulloni >= 0 && p.IndiceBulloni < NumDiametriBulloni) {
        const float d = AreeBulloni[p.IndiceBulloni].Diametro;
        for (int i = 0; i < s.NumBulloni(); ++i) {
            Bullone& b = s.Bulloni[i];
            if (!b.Selezionato) continue;
            // A `Netta` of -1 keeps each bolt's own flag. Comparing both the diameter and the flag
            // means only a bolt that really changes gets a record.
            const int netta = p.Netta < 0 ? b.AreaNetta : p.Netta;
            if (b.Diametro != d || b.AreaNetta != netta)
                CambiaBullone(pila, b, i, p.IndiceBulloni, netta != 0);
        }
    }
    // This is set even when no selected item changed.
    s.Modificato = 1;
}

void CongelaSelezione(Sezione& s, PilaAnnulla& pila) {
    // `tutti` stays true when no selected item is unfrozen, and that includes having nothing
    // selected. For example, two selected bars with one frozen give `tutti` false, so both end up
    // frozen and only the unfrozen one gets a record.
    bool tutti = true;
    for (const Armatura& a : s.Armature)
        if (a.Selezionata && !a.Congelata) tutti = false;
    for (const Bullone& b : s.Bulloni)
        if (b.Selezionato && !b.Congelato) tutti = false;
    const int nuovo = tutti ? 0 : 1;
    for (int i = 0; i < s.NumArmature(); ++i) {
        Armatura& a = s.Armature[i];
        if (!a.Selezionata) continue;
        // Only a flag that actually changes is recorded, but every selected item is deselected,
        // and the deselection has no record.
        if (a.Congelata != nuovo) {
            RecordAnnulla& r = pila.Spingi(AnnCongelaBarra, 1);
            r.Indice = i;
            r.E = a.Congelata;
        }
        a.Congelata = nuovo;
        a.Selezionata = 0;
    }
    for (int i = 0; i < s.NumBulloni(); ++i) {
        Bullone& b = s.Bulloni[i];
        if (!b.Selezionato) continue;
        if (b.Congelato != nuovo) {
            RecordAnnulla& r = pila.Spingi(AnnCongelaBullone, 1);
            r.Indice = i;
            r.E = b.Congelato;
        }
        b.Congelato = nuovo;
        b.Selezionato = 0;
    }
    s.Modificato = 1;
}

}  // namespace tef
