/*
 * Manages a fixed array of undo records, newest at 0; pushing shifts all of them down by one.
 * Records of kinds 28, 31, 32 and 34 refer through Aux to entries kept in two side maps. Keys come
 * from an ever-increasing counter, and Rilascia erases an entry when its record is popped or falls
 * off the end. ScambiaPoligoni rewrites polygon indices in records and kept selections. The free
 * functions push complete removal records.
 */
#include "editor/PilaAnnulla.h"

namespace tef {

RecordAnnulla& PilaAnnulla::SpingiAnnulla() {
    // The oldest record's side entry must be released before the record is overwritten, or its map
    // entry would never be erased.
    Rilascia(rec_[Capacita - 1]);
    // Position 0 still carries the former newest record's fields, including Aux. A new record of a
    // kind that keeps an entry must therefore set its own Aux.
    for (int i = Capacita - 1; i > 0; --i) rec_[i] = rec_[i - 1];
    return rec_[0];
}

// Only kind, Legato and Gruppo are set; every other field still holds the copied values until the
// caller fills it.
RecordAnnulla& PilaAnnulla::Spingi(uint32_t operazione, int32_t legato) {
    RecordAnnulla& r = SpingiAnnulla();
    r.Operazione = operazione;
    r.Legato = legato;
    r.Gruppo = gruppo_;
    return r;
}

void PilaAnnulla::Estrai() {
    Rilascia(rec_[0]);
    for (int i = 0; i < Capacita - 1; ++i) rec_[i] = rec_[i + 1];
    rec_[Capacita - 1].Operazione = AnnVuoto;
    rec_[Capacita - 1].Legato = 0;
}

void PilaAnnulla::Svuota() {
    // chiave_ is not reset, so keys are never reused after an emptying.
    rec_.fill(RecordAnnulla{});
    poligoni_.clear();
    selezioni_.clear();
}

namespace {

bool ConservaPoligoni(uint32_t op) { return op == AnnPoligonoRimosso; }
bool ConservaSelezioni(uint32_t op) {
    return op == AnnRotazione || op == AnnSpecchio || op == AnnScala;
}

}  // namespace

int32_t PilaAnnulla::ConservaPoligono(const Poligono& p) {
    // Pre-increment makes the first key 1, matching Rilascia's rule that an Aux of 0 or less holds
    // no entry.
    poligoni_[++chiave_] = p;
    return chiave_;
}

int32_t PilaAnnulla::ConservaSelezione(const SelezioneTrasformata& s) {
    selezioni_[++chiave_] = s;
    return chiave_;
}

const Poligono* PilaAnnulla::PoligonoConservato(const RecordAnnulla& r) const {
    if (!ConservaPoligoni(r.Operazione)) return nullptr;
    auto it = poligoni_.find(r.Aux);
    return it == poligoni_.end() ? nullptr : &it->second;
}

const SelezioneTrasformata* PilaAnnulla::SelezioneConservata(const RecordAnnulla& r) const {
    if (!ConservaSelezioni(r.Operazione)) return nullptr;
    auto it = selezioni_.find(r.Aux);
    return it == selezioni_.end() ? nullptr : &it->second;
}

void PilaAnnulla::Rilascia(const RecordAnnulla& r) {
    if (r.Aux <= 0) return;
    // Each record of these kinds is given a key of its own when it is pushed.
    if (ConservaPoligoni(r.Operazione)) poligoni_.erase(r.Aux);
    if (ConservaSelezioni(r.Operazione)) selezioni_.erase(r.Aux);
}

void PilaAnnulla::ScambiaPoligoni(int a, int b) {
    // Exchanges the two indices: a becomes b and b becomes a, anything else is untouched.
    auto segue = [a, b](int32_t& p) {
        if (p == a)
            p = b;
        else if (p == b)
            p = a;
    };
    for (RecordAnnulla& r : rec_) {
        switch (r.Operazione) {
        case AnnVerticiAggiunti:
        case AnnRaccordo:
        case AnnLink:
        case AnnVerticeInserito: segue(r.Entita); break;
        case AnnEntitaRimossa:
        case AnnSpostamento:
            // A negative Entita names a bar (-1) or a bolt (-2), not a polygon, so it must not be
            // swapped.
            if (r.Entita >= 0) segue(r.Entita);
            break;
        default: break;
        }
    }
    for (auto& voce : selezioni_)
        for (int& p : voce.second.Poligoni) {
            // Copied through an int32_t because the lambda takes int32_t&.
            int32_t q = p;
            segue(q);
            p = q;
        }
}

void SpingiVerticeRimosso(PilaAnnulla& pila, int p, int i, const Poligono& q) {
    RecordAnnulla& r = pila.Spingi(AnnEntitaRimossa, 1);
    r.Entita = p;
    r.Indice = i;
    r.X = q.X[i];
    r.Y = q.Y[i];
}

void SpingiBarraRimossa(PilaAnnulla& pila, int i, const Armatura& a) {
    RecordAnnulla& r = pila.Spingi(AnnEntitaRimossa, 1);
    // -1 marks a bar, as -2 marks a bolt below.
    r.Entita = -1;
    r.Indice = i;
    r.X = a.X;
    r.Y = a.Y;
    r.Z = a.Diametro;
    r.D = a.Area;
    r.E = a.Congelata;
}

void SpingiBulloneRimosso(PilaAnnulla& pila, int i, const Bullone& b) {
    RecordAnnulla& r = pila.Spingi(AnnEntitaRimossa, 1);
    r.Entita = -2;
    r.Indice = i;
    r.X = b.X;
    r.Y = b.Y;
    r.Z = b.Diametro;
    r.D = b.Area;
    r.E = b.Congelato;
    r.Aux = b.AreaNetta;
}

}  // namespace tef
