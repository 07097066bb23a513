#include "editor/Ripristina.h"

#include <cstring>

namespace tef {

namespace {

class Fnv {
public:
    template <typename T>
    void Campo(const T& v) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        for (unsigned char c : b) h_ = (h_ ^ c) * 1099511628211ull;
    }
    void Testo(const char* t, std::size_t max) {
        for (std::size_t i = 0; i < max && t[i] != '\0'; ++i) Campo(t[i]);
        Campo('\0');
    }
    uint64_t Valore() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

}  // namespace

uint64_t ImprontaModello(const Sezione& s, const PilaAnnulla& pila) {
    Fnv f;
    f.Campo(s.Poligoni.size());
    for (const Poligono& q : s.Poligoni) {
        f.Campo(q.NumVertici);
        for (int i = 0; i < q.NumVertici && i < MaxVertici; ++i) {
            f.Campo(q.X[i]);
            f.Campo(q.Y[i]);
            f.Campo(q.LinkVert[i]);
        }
        f.Campo(q.Omog);
        f.Campo(q.Traz);
        f.Testo(q.Classe, LunghClasse);
        f.Campo(q.Fd);
        f.Campo(q.AutomFd);
        f.Campo(q.Legame);
        f.Campo(q.Riservato);
        f.Campo(q.Epsc0);
        f.Campo(q.Epscu);
        f.Campo(q.AutomEps);
        f.Campo(q.Incrudimento);
    }
    f.Campo(s.Armature.size());
    for (const Armatura& a : s.Armature) {
        f.Campo(a.Area);
        f.Campo(a.Diametro);
        f.Campo(a.X);
        f.Campo(a.Y);
        f.Campo(a.Congelata);
    }
    f.Campo(s.Bulloni.size());
    for (const Bullone& b : s.Bulloni) {
        f.Campo(b.Area);
        f.Campo(b.Diametro);
        f.Campo(b.X);
        f.Campo(b.Y);
        f.Campo(b.AreaNetta);
        f.Campo(b.Congelato);
    }
    // A new edit pushes a record or advances the group.
    f.Campo(pila.GruppoOperazione());
    const RecordAnnulla& r = pila[0];
    f.Campo(r.Operazione);
    f.Campo(r.Entita);
    f.Campo(r.Indice);
    f.Campo(r.Gruppo);
    return f.Valore();
}

void PilaRipristina::PrimaDiAnnullare(const Sezione& s, const PilaAnnulla& pila) {
    inCorso_.Poligoni = s.Poligoni;
    inCorso_.Armature = s.Armature;
    inCorso_.Bulloni = s.Bulloni;
    inCorso_.Pila = pila;
}

void PilaRipristina::DopoAnnullato(const Sezione& s, const PilaAnnulla& pila, bool cambiato) {
    if (!cambiato) {
        inCorso_ = Passo{};
        return;
    }
    inCorso_.ImprontaDopo = ImprontaModello(s, pila);
    if (!passi_.empty()) {
        // The step before this one must have left the model this step started from: after
        // an edit in between, the older steps are no longer redoable.
        Passo& ultimo = passi_.back();
        Sezione prima;
        prima.Poligoni = inCorso_.Poligoni;
        prima.Armature = inCorso_.Armature;
        prima.Bulloni = inCorso_.Bulloni;
        if (ultimo.ImprontaDopo != ImprontaModello(prima, inCorso_.Pila)) passi_.clear();
    }
    if (passi_.size() >= MaxPassi) passi_.erase(passi_.begin());
    passi_.push_back(std::move(inCorso_));
    inCorso_ = Passo{};
}

bool PilaRipristina::Disponibile(const Sezione& s, const PilaAnnulla& pila) const {
    return !passi_.empty() && passi_.back().ImprontaDopo == ImprontaModello(s, pila);
}

bool PilaRipristina::Ripristina(Sezione& s, PilaAnnulla& pila) {
    if (!Disponibile(s, pila)) {
        passi_.clear();
        return false;
    }
    Passo& p = passi_.back();
    s.Poligoni = std::move(p.Poligoni);
    s.Armature = std::move(p.Armature);
    s.Bulloni = std::move(p.Bulloni);
    pila = std::move(p.Pila);
    passi_.pop_back();
    return true;
}

}  // namespace tef
