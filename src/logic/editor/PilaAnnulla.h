// The undo record stack: 400 fixed records, position 0 the newest, and the operation group.
// Every editing command pushes here, before or while it changes the model, what is needed to
// take the change back; the undo step that consumes the records lives with the editor commands.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "model/Sezione.h"

namespace tef {

// Kinds of recorded change (RecordAnnulla::Operazione).
enum TipoAnnulla : uint32_t {
    AnnVuoto = 0,
    AnnVerticiAggiunti = 4,   // Entita polygon; Indice its NumVertici before
    AnnBarreAggiunte = 21,    // Indice = NumArmature before
    AnnBulloniAggiunti = 22,  // Indice = NumBulloni before
    AnnPoligonoRimosso = 28,  // Entita its index at the removal
    AnnEntitaRimossa = 29,    // Entita >= 0 polygon / -1 bar / -2 bolt; Indice; X, Y; Z, D, E, Aux
    AnnRotazione = 31,        // X, Y centre; Z = -angle
    AnnSpecchio = 32,         // X, Y first axis point; Z, D second
    AnnScala = 34,            // X, Y base point; Z = 1/k
    AnnOrigine = 36,          // X, Y = the (xmin, ymin) subtracted
    AnnDiametroBarra = 38,    // Indice; Z old Diametro; D old Area
    AnnDiametroBullone = 39,  // Indice; Z; D; E old AreaNetta
    AnnSpostamento = 41,      // Entita (polygon, -1, -2); Indice; X, Y old position
    AnnRaccordo = 42,         // Entita; Indice vertex; Aux points; X, Y old position
    AnnLink = 43,             // Entita; Indice; Aux old LinkVert
    AnnVerticeInserito = 44,  // Entita; Indice = vertex after which one was inserted
    AnnCongelaBarra = 45,     // Indice
    AnnCongelaBullone = 46,   // Indice
};

// Eleven 32-bit fields; a kind reads only the fields it names.
struct RecordAnnulla {
    uint32_t Operazione = 0;
    int32_t Entita = 0;
    int32_t Aux = 0;
    int32_t Indice = 0;
    float X = 0, Y = 0, Z = 0, D = 0;
    int32_t E = 0;
    int32_t Legato = 0;  // 1: undone together with the newer records of its group
    int32_t Gruppo = 0;
};

// The polygons and the bar/bolt flags a rotation, mirror or scaling moved (PoligoniScelti,
// AncheArm, AncheBull), so that its undo moves the same ones back.
struct SelezioneTrasformata {
    std::vector<int> Poligoni;
    bool Armature = false;
    bool Bulloni = false;
};

class PilaAnnulla {
public:
    static constexpr int Capacita = 400;

    // Shifts the stack down by one (the record at 399 is lost) and leaves position 0 holding a
    // copy of the former newest record; the caller fills Operazione and the fields of its kind,
    // Legato and Gruppo (= GruppoOperazione()).
    RecordAnnulla& SpingiAnnulla();
    // Shortcut: push and fill kind, Legato and the current group; returns the record to fill.
    RecordAnnulla& Spingi(uint32_t operazione, int32_t legato = 0);
    // Removes position 0: 1..399 move to 0..398, position 399 becomes empty.
    void Estrai();
    void AvanzaGruppo() { ++gruppo_; }
    bool PilaVuota() const { return rec_[0].Operazione == AnnVuoto; }
    // Empties every record (the model was replaced); the group counter is never reset.
    void Svuota();

    int32_t GruppoOperazione() const { return gruppo_; }

    // What a record cannot hold, kept beside the stack under a key (> 0) that the record
    // carries in Aux, a field kinds 28, 31, 32 and 34 do not otherwise use: the whole record
    // of a removed polygon (material, coefficients, law, strains, rigid links) and the
    // selection a transformation moved. An entry lives as long as its record: it goes when
    // the record is popped, falls off the end or the stack is emptied.
    int32_t ConservaPoligono(const Poligono& p);
    int32_t ConservaSelezione(const SelezioneTrasformata& s);
    // The entry of a record of the matching kind; nullptr when it holds none.
    const Poligono* PoligonoConservato(const RecordAnnulla& r) const;
    const SelezioneTrasformata* SelezioneConservata(const RecordAnnulla& r) const;
    // Two polygons exchanged their places in the list (a swap pushes no record): the records
    // and the kept selections that name either polygon follow it to its new place, so that an
    // undo still acts on the polygon it recorded. A removal (kind 28) names a place, not a
    // polygon, and stays as it is.
    void ScambiaPoligoni(int a, int b);
    const RecordAnnulla& operator[](int i) const { return rec_[i]; }
    RecordAnnulla& operator[](int i) { return rec_[i]; }

private:
    void Rilascia(const RecordAnnulla& r);

    std::array<RecordAnnulla, Capacita> rec_{};
    int32_t gruppo_ = 0;
    int32_t chiave_ = 0;
    std::map<int32_t, Poligono> poligoni_;
    std::map<int32_t, SelezioneTrasformata> selezioni_;
};

// Records 29 (Legato 1) of one item about to be removed: vertex i of polygon p, bar i or
// bolt i with all that brings it back.
void SpingiVerticeRimosso(PilaAnnulla& pila, int p, int i, const Poligono& q);
void SpingiBarraRimossa(PilaAnnulla& pila, int i, const Armatura& a);
void SpingiBulloneRimosso(PilaAnnulla& pila, int i, const Bullone& b);

}  // namespace tef
