#include "editor/PilaAnnulla.h"

namespace tef {

RecordAnnulla& PilaAnnulla::SpingiAnnulla() {
    for (int i = Capacita - 1; i > 0; --i) rec_[i] = rec_[i - 1];
    return rec_[0];
}

RecordAnnulla& PilaAnnulla::Spingi(uint32_t operazione, int32_t legato) {
    RecordAnnulla& r = SpingiAnnulla();
    r.Operazione = operazione;
    r.Legato = legato;
    r.Gruppo = gruppo_;
    return r;
}

void PilaAnnulla::Estrai() {
    for (int i = 0; i < Capacita - 1; ++i) rec_[i] = rec_[i + 1];
    rec_[Capacita - 1].Operazione = AnnVuoto;
    rec_[Capacita - 1].Legato = 0;
}

void PilaAnnulla::Svuota() { rec_.fill(RecordAnnulla{}); }

}  // namespace tef
