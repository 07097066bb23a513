// Redo of what the undo took back, until the next edit. Before each undo step the model's
// entities and the whole undo record stack are kept aside (the records of the step, with
// the polygons and selections kept beside them); redo puts both back, so that the redone
// step can be undone again exactly as before. A step kept aside is valid only while the
// model is the one the undo left: any later edit (a new record, a changed entity) drops
// every step kept aside. Selection flags are not edits.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/PilaAnnulla.h"
#include "model/Sezione.h"

namespace tef {

class PilaRipristina {
public:
    // At most this many undo steps are kept for redo (the oldest goes first).
    static constexpr std::size_t MaxPassi = 100;

    // Just before an undo step: the model and the stack as they are now.
    void PrimaDiAnnullare(const Sezione& s, const PilaAnnulla& pila);
    // Just after it (and after the repaint that orients the polygons): the model as the
    // undo left it. A step that took nothing back keeps nothing.
    void DopoAnnullato(const Sezione& s, const PilaAnnulla& pila, bool cambiato);
    // True when a step can be redone on the model as it is.
    bool Disponibile(const Sezione& s, const PilaAnnulla& pila) const;
    // Redoes the newest step; false (nothing changed) when none is available.
    bool Ripristina(Sezione& s, PilaAnnulla& pila);
    void Svuota() { passi_.clear(); }
    std::size_t Passi() const { return passi_.size(); }

private:
    struct Passo {
        std::vector<Poligono> Poligoni;
        std::vector<Armatura> Armature;
        std::vector<Bullone> Bulloni;
        PilaAnnulla Pila;
        uint64_t ImprontaDopo = 0;  // the model and the stack the undo left
    };
    std::vector<Passo> passi_;
    Passo inCorso_;
};

// A fingerprint of what an edit can change: the entities (not their selection flags nor the
// solver's working flags) and the top of the undo stack.
uint64_t ImprontaModello(const Sezione& s, const PilaAnnulla& pila);

}  // namespace tef
