#include "editor/MacchinaComandi.h"

#include <cmath>
#include <cstdio>

#include "editor/LeggiPunto.h"
#include "editor/ModificaLato.h"
#include "editor/PuliziaPoligoni.h"
#include "model/Numeri.h"

namespace tef {

namespace {

constexpr Colore Lime{0, 255, 0};
constexpr Colore Blu{0, 0, 255};
constexpr Colore Rosso{255, 0, 0};
constexpr Colore Celeste{166, 202, 240};  // sky blue

std::string Formato(const char* f, int dec, float a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, dec, static_cast<double>(a));
    return SenzaMenoZero(buf);
}

}  // namespace

std::string TestoLunghezza(const Parametri& p, float cm) {
    const UnitaMisura& u = p.Unita[GrLunghezze];
    return Formato("%.*f", u.Decimali, cm * u.Fattore);
}

// ---------------------------------------------------------------- Comando

void Comando::Avvia(MacchinaComandi& m, const std::string& /*bottone*/) {
    m.AvviaStato(Stati().front(), Prompt(m));
}

void Comando::Elastico(MacchinaComandi& m, int px, int py) {
    m.overlay.Elastico.clear();
    if (CercaSnap()) m.MostraAggancio(px, py, PoligonoDaSaltare(m));
    m.Finestra().AggiornaOverlay();
}

void ComandoDuePunti::Punto(MacchinaComandi& m, Punto2 p, bool digitato) {
    if (m.PassoComando == 0) {
        m.PrimoPunto = m.InFinestra(p);
        m.MarcatoreBlu(p);
        m.PassoComando = 1;
        if (auto pr = Prompt2(m)) m.Finestra().ImpostaPrompt(*pr);
        m.Finestra().AggiornaOverlay();
        return;
    }
    m.PuntoMobile = m.InFinestra(p);
    const Punto2 primo = m.VistaCorrente().Modello(m.PrimoPunto.X, m.PrimoPunto.Y);
    Completa(m, primo, p);
    if (digitato) m.UltimoPunto = Punto2{};
}

bool ComandoDuePunti::Riferimento(const MacchinaComandi& m, Punto2& rif) const {
    if (m.PassoComando != 1) return false;
    rif = m.VistaCorrente().Modello(m.PrimoPunto.X, m.PrimoPunto.Y);
    return true;
}

void ComandoDuePunti::Elastico(MacchinaComandi& m, int px, int py) {
    m.overlay.Elastico.clear();
    if (m.PassoComando == 1) {
        const Punto2 primo = m.VistaCorrente().Modello(m.PrimoPunto.X, m.PrimoPunto.Y);
        const Punto2 c = m.PuntoOrtho(primo, px, py);
        m.TiraBanda(primo, c);
        Anteprima(m, c.X - primo.X, c.Y - primo.Y);
    }
    if (CercaSnap()) m.MostraAggancio(px, py, PoligonoDaSaltare(m));
    m.Finestra().AggiornaOverlay();
}

bool ComandoDuePunti::FraDuePunti(const MacchinaComandi& m) const { return m.PassoComando == 1; }

// ---------------------------------------------------------------- MacchinaComandi

MacchinaComandi::MacchinaComandi(Sezione& s, Vista& v, VistePrecedenti& prec, Parametri& par,
                                 PilaAnnulla& pila)
    : sez_(s), vista_(v), prec_(prec), par_(par), pila_(pila) {}

void MacchinaComandi::Registra(std::unique_ptr<Comando> c,
                               std::initializer_list<const char*> controlli) {
    for (StatoMacchina st : c->Stati()) perStato_[st] = c.get();
    for (const char* n : controlli) perControllo_[n] = c.get();
    comandi_.push_back(std::move(c));
}

void MacchinaComandi::RegistraAzione(const std::string& nome,
                                     std::function<void(MacchinaComandi&)> azione) {
    azioni_[nome] = std::move(azione);
}

bool MacchinaComandi::Disponibile(const std::string& nome) const {
    return azioni_.count(nome) > 0 || perControllo_.count(nome) > 0;
}

bool MacchinaComandi::AbbandonaSelezioneFinestra() {
    if (StatoComando != StatoMacchina::AngoloSelezione) return false;
    StatoComando = StatoMacchina::Libero;
    overlay.Svuota();
    fin_->NascondiEtichette();
    fin_->Ridisegna();
    return true;
}

bool MacchinaComandi::Esegui(const std::string& nome) {
    if (Disponibile(nome)) AbbandonaSelezioneFinestra();
    auto a = azioni_.find(nome);
    if (a != azioni_.end()) {
        a->second(*this);
        return true;
    }
    auto c = perControllo_.find(nome);
    if (c == perControllo_.end() || StatoComando != StatoMacchina::Libero) return false;
    ControlloAvvio = nome;
    c->second->Avvia(*this, nome);
    return true;
}

Comando* MacchinaComandi::ComandoDiStato(StatoMacchina stato) const {
    auto it = perStato_.find(stato);
    return it == perStato_.end() ? nullptr : it->second;
}

void MacchinaComandi::AvviaStato(StatoMacchina stato, const std::optional<std::string>& prompt) {
    fin_->DisabilitaComandi();
    fin_->MostraInsPunto(prompt);
    StatoComando = stato;
    PassoComando = 0;
    AgganciatoValido = 0;
    overlay.Svuota();
}

void MacchinaComandi::FineComando() {
    PassoComando = 0;
    if (Comando* c = ComandoDiStato(StatoComando)) c->Termina(*this);
    StatoComando = StatoMacchina::Libero;
    PassoComando = 0;
    AgganciatoValido = 0;
    overlay.Svuota();
    fin_->NascondiInsPunto();
    fin_->AbilitaComandi();
    PulisciPoligoni(sez_);
    fin_->Ridisegna();
}

void MacchinaComandi::ChiudiComando() {
    PassoComando = 0;
    StatoComando = StatoMacchina::Libero;
    AgganciatoValido = 0;
    overlay.Svuota();
    fin_->NascondiInsPunto();
    fin_->AbilitaComandi();
    fin_->Ridisegna();
}

bool MacchinaComandi::EsisteArmaturaVicina(float x, float y) {
    auto vicino = [&](float a, float b) {
        return std::fabs(a - x) <= 0.1f && std::fabs(b - y) <= 0.1f;
    };
    for (const Armatura& a : sez_.Armature)
        if (vicino(a.X, a.Y)) {
            fin_->Beep();
            return true;
        }
    for (const Bullone& b : sez_.Bulloni)
        if (vicino(b.X, b.Y)) {
            fin_->Beep();
            return true;
        }
    return false;
}

Punto2 MacchinaComandi::VincolaOrtho(Punto2 rif, Punto2 p) {
    if (std::fabs(p.X - rif.X) > std::fabs(p.Y - rif.Y)) return {p.X, rif.Y};
    return {rif.X, p.Y};
}

Aggancio MacchinaComandi::MostraAggancio(int px, int py, int salta) {
    overlay.Aggancio = false;
    AgganciatoValido = 0;
    UltimoAggancio = CercaAggancio(sez_, vista_, px, py, salta);
    if (UltimoAggancio.Tipo != -1) {
        AgganciatoValido = 1;
        PuntoAgganciato = {UltimoAggancio.X, UltimoAggancio.Y};
        overlay.Aggancio = true;
        overlay.PuntoAggancio = PuntoAgganciato;
    }
    return UltimoAggancio;
}

void MacchinaComandi::LetturaDistanza(Punto2 da, Punto2 a) {
    const UnitaMisura& u = par_.Unita[GrLunghezze];
    const float dx = a.X - da.X, dy = a.Y - da.Y;
    const float d = std::sqrt(dx * dx + dy * dy);
    char buf[160];
    std::snprintf(buf, sizeof buf, "dist:%.*f, dx:%.*f, dy:%.*f", u.Decimali,
                  static_cast<double>(d * u.Fattore), u.Decimali,
                  static_cast<double>(dx * u.Fattore), u.Decimali,
                  static_cast<double>(dy * u.Fattore));
    // The read-out carries its unit.
    const std::string testo = SenzaMenoZero(buf) + " " + u.Etichetta;
    fin_->MostraEtichetta(10, testo);
    fin_->ImpostaSuggerimento(testo);
}

void MacchinaComandi::BandaLime(Punto2 da, Punto2 a) {
    ElementoOverlay e;
    e.Tipo = ElementoOverlay::Linea;
    e.InModello = true;
    e.Punti = {da, a};
    e.Penna = Lime;
    e.Punteggiata = true;
    overlay.Elastico.push_back(e);
}

Punto2 MacchinaComandi::PuntoOrtho(Punto2 rif, int px, int py) const {
    const Punto2 c = vista_.Modello(static_cast<float>(px), static_cast<float>(py));
    return Ortho ? VincolaOrtho(rif, c) : c;
}

void MacchinaComandi::TiraBanda(Punto2 da, Punto2 a) {
    BandaLime(da, a);
    LetturaDistanza(da, a);
    PuntoMobile = InFinestra(a);
}

void MacchinaComandi::BandaChiusura(Punto2 ultimo, Punto2 cursore, Punto2 primo) {
    ElementoOverlay e;
    e.Tipo = ElementoOverlay::Polilinea;
    e.InModello = true;
    e.Punti = {ultimo, cursore, primo};
    e.Penna = {255, 65, 130};
    e.Punteggiata = true;
    overlay.Elastico.push_back(e);
}

void MacchinaComandi::MarcatoreBlu(Punto2 p) {
    ElementoOverlay e;
    e.Tipo = ElementoOverlay::Quadrato;
    e.InModello = true;
    e.Punti = {p};
    e.Penna = Blu;
    e.Lato = 3;
    overlay.Marcatori.push_back(e);
}

// ---------------------------------------------------------------- events

void MacchinaComandi::PuntoAcquisito(Comando& c, Punto2 p, bool digitato) {
    UltimoPunto = p;
    overlay.Elastico.clear();
    overlay.Aggancio = false;
    c.Punto(*this, p, digitato);
}

void MacchinaComandi::PuntoDaClick(Comando& c, int px, int py) {
    Punto2 p = vista_.Modello(static_cast<float>(px), static_cast<float>(py));
    Punto2 rif;
    if (Ortho && c.Riferimento(*this, rif)) p = VincolaOrtho(rif, p);
    if (AgganciatoValido) {
        p = PuntoAgganciato;
        AgganciatoValido = 0;
    }
    if (!c.FraDuePunti(*this)) PuntoMobile = {static_cast<float>(px), static_cast<float>(py)};
    PuntoAcquisito(c, p, false);
}

void MacchinaComandi::MouseDown(Pulsante b, Modificatori m, int px, int py) {
    Cursore = {static_cast<float>(px), static_cast<float>(py)};
    if (b == Pulsante::Centrale) {
        if (StatoComando == StatoMacchina::Libero) {
            pressione_ = Cursore;
            vistaPressione_ = vista_;
            StatoComando = StatoMacchina::Trascinamento;
        }
        return;
    }
    if (b == Pulsante::Destro) {
        // With no command the right button opens the popup menu (the window's own business).
        if (StatoComando != StatoMacchina::Libero && StatoComando != StatoMacchina::Trascinamento)
            FineComando();
        return;
    }
    switch (StatoComando) {
    case StatoMacchina::Libero:
        if (ModoVista != ModoVisuale::TensioniSLE) SelezioneClick(m, px, py);
        return;
    case StatoMacchina::Trascinamento: return;
    case StatoMacchina::AngoloSelezione: FineSelezioneFinestra(m, px, py); return;
    default:
        if (Comando* c = ComandoDiStato(StatoComando)) PuntoDaClick(*c, px, py);
        return;
    }
}

void MacchinaComandi::MouseMove(Modificatori, int px, int py) {
    Cursore = {static_cast<float>(px), static_cast<float>(py)};
    if (StatoComando == StatoMacchina::Libero) return;
    if (StatoComando == StatoMacchina::Trascinamento) {
        Trascina(vista_, vistaPressione_, pressione_.X, pressione_.Y, Cursore.X, Cursore.Y);
        fin_->Ridisegna();
        return;
    }
    if (StatoComando == StatoMacchina::AngoloSelezione) {
        overlay.Elastico.clear();
        ElementoOverlay e;
        e.Tipo = ElementoOverlay::Rettangolo;
        e.Punti = {PrimoPunto, Cursore};
        e.Penna = Rosso;
        e.Riempito = true;
        e.Pennello = Celeste;
        overlay.Elastico.push_back(e);
        PuntoMobile = Cursore;
        fin_->AggiornaOverlay();
        return;
    }
    if (Comando* c = ComandoDiStato(StatoComando)) c->Elastico(*this, px, py);
}

void MacchinaComandi::MouseUp(Pulsante b, int, int) {
    if (b == Pulsante::Centrale && StatoComando == StatoMacchina::Trascinamento)
        StatoComando = StatoMacchina::Libero;
}

void MacchinaComandi::SelezioneClick(Modificatori, int px, int py) {
    int p = -1, v = -1, j = -1;
    if (TrovaVertice(sez_, vista_, px, py, p, v)) {
        ImpostaSelezioneVertice(sez_, p, v, sez_.Poligoni[p].SelVert[v] ? 0 : 1);
        fin_->Ridisegna();
        return;
    }
    if (TrovaLato(sez_, vista_, px, py, p, v, j)) {
        ModificaLato(p, v, j);
        return;
    }
    const int a = TrovaArmatura(sez_, vista_, px, py);
    if (a >= 0) {
        sez_.Armature[a].Selezionata = sez_.Armature[a].Selezionata ? 0 : 1;
        fin_->Ridisegna();
        return;
    }
    const int b = TrovaBullone(sez_, vista_, px, py);
    if (b >= 0) {
        sez_.Bulloni[b].Selezionato = sez_.Bulloni[b].Selezionato ? 0 : 1;
        fin_->Ridisegna();
        return;
    }
    StatoComando = StatoMacchina::AngoloSelezione;
    fin_->MostraEtichetta(12, "Click+Shift seleziona soltanto vertici");
    fin_->MostraEtichetta(13, "Click+Ctrl seleziona soltanto armature");
    PrimoPunto = PuntoMobile = {static_cast<float>(px), static_cast<float>(py)};
}

void MacchinaComandi::FineSelezioneFinestra(Modificatori m, int px, int py) {
    StatoComando = StatoMacchina::Libero;
    overlay.Svuota();
    const Punto2 a = vista_.Modello(PrimoPunto.X, PrimoPunto.Y);
    const Punto2 b = vista_.Modello(static_cast<float>(px), static_cast<float>(py));
    const bool nessuno = !m.Shift && !m.Ctrl;
    SelezionaFinestra(sez_, a, b, m.Shift || nessuno, m.Ctrl || nessuno);
    fin_->NascondiEtichette();
    fin_->Ridisegna();
}

bool MacchinaComandi::TastoInterruttore(Tasto t) {
    if (t == Tasto::F8) {
        Ortho = Ortho ? 0 : 1;
        fin_->AggiornaInterruttori();
        return true;
    }
    if (t == Tasto::F6) {
        Griglia = Griglia ? 0 : 1;
        fin_->AggiornaInterruttori();
        fin_->Ridisegna();
        return true;
    }
    return false;
}

void MacchinaComandi::TastoFinestra(Tasto t, Modificatori) {
    if (TastoInterruttore(t)) return;
    switch (t) {
    case Tasto::Esc:
        if (StatoComando == StatoMacchina::Libero) {
            SelezionaTutto(sez_, 0);
            fin_->Ridisegna();
        } else if (StatoComando == StatoMacchina::AngoloSelezione) {
            AbbandonaSelezioneFinestra();
        } else if (StatoComando != StatoMacchina::Trascinamento) {
            FineComando();
        }
        return;
    case Tasto::CtrlZ:
        // Undo only when no command runs: a running command must never lose its entity.
        // While the SLE window shows its stresses the model stays as they were computed for.
        AbbandonaSelezioneFinestra();
        if (StatoComando == StatoMacchina::Libero && ModoVista != ModoVisuale::TensioniSLE)
            Esegui("Annullaoperazione1");
        return;
    case Tasto::Canc:
        AbbandonaSelezioneFinestra();
        if (StatoComando == StatoMacchina::Libero && ModoVista != ModoVisuale::TensioniSLE)
            Esegui("CancellaVert");
        return;
    default: return;
    }
}

void MacchinaComandi::TastoPunto(Tasto t, const std::string& testo) {
    if (TastoInterruttore(t)) return;
    switch (t) {
    case Tasto::Invio: {
        Comando* c = ComandoDiStato(StatoComando);
        if (c == nullptr) return;
        ContestoPunto ctx;
        ctx.FattoreLunghezza = FattoreLunghezza();
        ctx.Sez = &sez_;
        ctx.VistaCorrente = vista_;
        ctx.CursoreX = Cursore.X;
        ctx.CursoreY = Cursore.Y;
        ctx.Ortho = Ortho != 0;
        const auto p = LeggiPunto(testo, UltimoPunto, ctx);
        if (!p) {
            fin_->Beep();
            return;
        }
        PuntoMobile = InFinestra(*p);
        AgganciatoValido = 0;
        PuntoAcquisito(*c, *p, true);
        return;
    }
    case Tasto::Esc:
        if (StatoComando != StatoMacchina::Libero) FineComando();
        return;
    default: return;
    }
}

void MacchinaComandi::Rotella(bool giu, int px, int py) {
    const Vista vecchia = vista_;
    ZoomRotella(vista_, giu, static_cast<float>(px), static_cast<float>(py));
    VistaCambiata(vecchia);
    fin_->Ridisegna();
}

void MacchinaComandi::VistaCambiata(const Vista& vecchia) {
    bool segue = StatoComando == StatoMacchina::AngoloSelezione;
    if (Comando* c = ComandoDiStato(StatoComando)) segue = segue || c->FraDuePunti(*this);
    if (segue) PrimoPunto = SeguiVista(vecchia, vista_, PrimoPunto);
    PuntoMobile = SeguiVista(vecchia, vista_, PuntoMobile);
    overlay.Elastico.clear();
}

// ---------------------------------------------------------------- side editor

void MacchinaComandi::ModificaLato(int poligono, int i, int j) {
    fin_->DisabilitaComandi();
    const Poligono& q = sez_.Poligoni[poligono];
    if (q.LinkVert[i] != -1 && q.LinkVert[i] == q.LinkVert[j]) {
        fin_->AbilitaComandi();
        return;
    }
    const UnitaMisura& u = par_.Unita[GrLunghezze];
    const float L = u.Fattore;
    RichiestaLato r;
    r.EtichettaX = "DeltaX (" + std::string(u.Etichetta) + "):";
    r.EtichettaY = "DeltaY (" + std::string(u.Etichetta) + "):";
    r.DeltaX = Formato("%.*f", u.Decimali, (q.X[j] - q.X[i]) * L);
    r.DeltaY = Formato("%.*f", u.Decimali, (q.Y[j] - q.Y[i]) * L);
    r.Fisso = 0;

    // The letters i and j beside the ends and the two legs of the side.
    const Punto2 pi{q.X[i], q.Y[i]}, pj{q.X[j], q.Y[j]};
    overlay.Anteprima = AnteprimaLatoIniziale(pi, pj);
    fin_->AggiornaOverlay();
    r.Anteprima = [this, poligono, i, j, L](const std::string& tx, const std::string& ty,
                                            int fisso) {
        double dx = 0, dy = 0;
        overlay.Anteprima.clear();
        if (LeggiReale(tx, dx) && LeggiReale(ty, dy))
            overlay.Anteprima =
                AnteprimaLato(sez_.Poligoni[poligono], i, j, static_cast<float>(dx) / L,
                              static_cast<float>(dy) / L, fisso);
        fin_->Ridisegna();
    };
    const bool ok = Dlg.InsDelta && Dlg.InsDelta(r);
    overlay.Anteprima.clear();
    double dx = 0, dy = 0;
    if (ok && LeggiReale(r.DeltaX, dx) && LeggiReale(r.DeltaY, dy)) {
        ApplicaModificaLato(sez_, pila_, poligono, i, j, static_cast<float>(dx) / L,
                            static_cast<float>(dy) / L, r.Fisso);
        sez_.Modificato = 1;
    }
    fin_->AbilitaComandi();
    fin_->Ridisegna();
}

}  // namespace tef
