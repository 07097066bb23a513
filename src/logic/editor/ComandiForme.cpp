/*
 * Inserts parametric shapes, steel profiles from a catalogue file, and thin sheets into the
 * outline chosen with ScegliContorno. A single ComandoForma serves every shape button: Avvia maps
 * the button to an insertion-point state and pushes an undo record. Punto then builds the shape or
 * profile at the clicked point and closes. A shape asks for its dimensions, builds its vertices,
 * and can add a void polygon. ComandoLamiera collects points as plain vertices, and Termina hands
 * them to GeneraLamiera starting from the index where the command began.
 */
#include "editor/ComandiForme.h"

#include <map>

#include "editor/CatalogoProfili.h"
#include "editor/ComandiBase.h"
#include "editor/GeneraForme.h"
#include "editor/GeneraLamiera.h"
#include "editor/Raccorda.h"
#include "editor/ValidaDimensioni.h"

namespace tef {

namespace {

// The state of each shape button: the insertion point of its shape.
const std::map<std::string, StatoMacchina>& StatiBottoni() {
    // Being a std::map, it is ordered by button name, so Stati lists the states in that order.
    static const std::map<std::string, StatoMacchina> stati = {
        {"SpRett", StatoMacchina::PuntoRettangolo}, {"SpCava", StatoMacchina::PuntoRettangoloCavo},
        {"SpT", StatoMacchina::PuntoSezioneT},      {"SpTL", StatoMacchina::PuntoSezioneL},
        {"SpDT", StatoMacchina::PuntoDoppioT},      {"SpTT", StatoMacchina::PuntoSezionePi},
        {"SpTY", StatoMacchina::PuntoSezioneY},     {"SpCirc", StatoMacchina::PuntoCerchio},
        {"SpProf", StatoMacchina::PuntoProfilo}};
    return stati;
}

StatoMacchina StatoDiBottone(const std::string& b) {
    auto it = StatiBottoni().find(b);
    // An unknown button gives Libero, which Avvia treats as no command.
    return it == StatiBottoni().end() ? StatoMacchina::Libero : it->second;
}

// There is no capacity check here, so callers compare against MaxVertici first. New vertices are
// unselected and unlinked (-1).
void AppendiContorno(Poligono& q, const ListaVertici& c) {
    for (const Punto2& v : c) {
        const int k = q.NumVertici++;
        q.X[k] = v.X;
        q.Y[k] = v.Y;
        q.SelVert[k] = 0;
        q.LinkVert[k] = -1;
    }
}

// The dialog of a shape with its defaults in the length unit.
RichiestaDimensioni Richiesta(const Forma& f, const Parametri& par) {
    RichiestaDimensioni r;
    r.Nome = f.Dialogo;
    r.Titolo = f.Titolo;
    // Each label gets the current length unit, and each default is shown as text in that unit.
    for (const CampoForma& c : f.Campi)
        r.Campi.push_back({c.Nome, EtichettaUnita(c.Etichetta, par.Unita[GrLunghezze].Etichetta),
                           TestoLunghezza(par, c.Default), c.NonNegativo});
    return r;
}

void GeneraForma(MacchinaComandi& m, const Forma& f, Punto2 p0) {
    RichiestaDimensioni r = Richiesta(f, m.Par());
    std::vector<float> d;
    // On Cancel or a failed Verifica, nothing changes, although Avvia has already pushed the
    // outline's undo record.
    if (!ChiediDimensioni(m, r, d, f.Verifica)) return;
    Sezione& s = m.Sez();
    const ListaVertici c = f.Vertici(p0.X, p0.Y, d);
    // The check comes before any change. With MaxVertici-2 vertices in the polygon, a 4-vertex
    // outline is rejected whole.
    if (s.Poligoni[m.PoligonoCorrente].NumVertici + static_cast<int>(c.size()) > MaxVertici) {
        m.Finestra().Errore(MsgTroppiVertici);
        return;
    }
    // The void polygon is created first, with its own undo record from index 0. If it cannot be
    // created, the outer outline is not appended either.
    if (f.Vuoto) {
        const int v = AggiungiPoligono(s, TipoPoligono::Vuoto);
        if (v < 0) {
            m.Finestra().Errore(MsgMemoriaPoligoni);
            m.Modifica();
            return;
        }
        RecordAnnulla& rec = m.Pila().Spingi(AnnVerticiAggiunti, 0);
        rec.Entita = v;
        rec.Indice = 0;
        AppendiContorno(s.Poligoni[v], f.Vuoto(p0.X, p0.Y, d));
    }
    AppendiContorno(s.Poligoni[m.PoligonoCorrente], c);
    m.Modifica();
}

}  // namespace

// ---------------------------------------------------------------- shapes and profiles

std::vector<StatoMacchina> ComandoForma::Stati() const {
    std::vector<StatoMacchina> stati;
    for (const auto& voce : StatiBottoni()) stati.push_back(voce.second);
    return stati;
}

void ComandoForma::Avvia(MacchinaComandi& m, const std::string& bottone) {
    const StatoMacchina stato = StatoDiBottone(bottone);
    if (stato == StatoMacchina::Libero) return;
    if (!ScegliContorno(m, TipoPoligono::Calcestruzzo)) return;
    // The undo record is pushed after the state starts and keeps the vertex count from before
    // insertion.
    m.AvviaStato(stato, std::string("Punto inser:"));
    RecordAnnulla& r = m.Pila().Spingi(AnnVerticiAggiunti, 0);
    r.Entita = m.PoligonoCorrente;
    r.Indice = m.Sez().Poligoni[m.PoligonoCorrente].NumVertici;
}

void ComandoForma::Punto(MacchinaComandi& m, Punto2 p, bool) {
    // StatoComando chooses the generator. If FormaDiStato finds nothing, no vertices are added,
    // but the command still closes.
    if (m.StatoComando == StatoMacchina::PuntoProfilo) {
        GeneraProfilo(m, m.PoligonoCorrente, p);
    } else if (const Forma* f = FormaDiStato(m.StatoComando)) {
        GeneraForma(m, *f, p);
    }
    m.ChiudiComando();
}

void GeneraProfilo(MacchinaComandi& m, int p, Punto2 p0) {
    FinestraComandi& fin = m.Finestra();
    // The path is copied so the lambdas can hold it by value. fin and par are captured by
    // reference, so they stay valid only while the dialog runs inside this call.
    const std::string percorso = m.Dlg.Gen.CatalogoProfili;
    RichiestaProfilo r;
    r.Tipi = TipiProfilo();
    r.Tipo = r.Tipi.front();
    // The catalogue is reread on every call, each time the dialog changes type or size.
    r.Misure = [&fin, percorso](const std::string& tipo, std::vector<std::string>& misure) {
        const CatalogoProfili c = LeggiCatalogoProfili(percorso);
        if (!c.Ok) {
            fin.Errore(c.Messaggio);
            return false;
        }
        misure = MisureProfilo(c, tipo);
        return true;
    };
    const Parametri& par = m.Par();
    r.Dimensioni = [percorso, &par](const std::string& tipo, const std::string& misura,
                                    std::vector<std::pair<std::string, std::string>>& righe) {
        const CatalogoProfili c = LeggiCatalogoProfili(percorso);
        const RecordProfilo* record = c.Ok ? TrovaProfilo(c, tipo, misura) : nullptr;
        if (record == nullptr) return false;
        righe = DescriviProfilo(*record, par).Righe;
        return true;
    };
    // A missing or cancelled dialog returns with the outline untouched.
    if (!m.Dlg.Gen.Profilo || !m.Dlg.Gen.Profilo(r)) return;

    // The catalogue is read again because the lambdas keep none of what they read.
    const CatalogoProfili c = LeggiCatalogoProfili(percorso);
    if (!c.Ok) {
        fin.Errore(c.Messaggio);
        return;
    }
    Sezione& s = m.Sez();
    // The check uses the worst case VerticiMaxProfilo, not the count of the chosen profile.
    if (s.Poligoni[p].NumVertici + VerticiMaxProfilo > MaxVertici) {
        fin.Errore(MsgTroppiVertici);
        return;
    }
    const RecordProfilo* pr = TrovaProfilo(c, r.Tipo, r.Altez);
    if (pr == nullptr) {
        fin.Errore("Profilo " + r.Tipo + " " + r.Altez + " non presente nel file profili");
        return;
    }
    Poligono& q = s.Poligoni[p];
    // Only an empty outline takes the steel material; an outline that already has vertices keeps
    // its own.
    if (q.NumVertici == 0) {
        // A new outline takes the material of a steel profile.
        const Poligono acciaio = NuovoPoligono(TipoPoligono::Profilo, s.AccProf);
        q.Omog = acciaio.Omog;
        q.Traz = acciaio.Traz;
        CopiaNome(q.Classe, acciaio.Classe);
        q.Fd = acciaio.Fd;
        q.AutomFd = acciaio.AutomFd;
        q.Legame = acciaio.Legame;
        q.Epsc0 = acciaio.Epsc0;
        q.Epscu = acciaio.Epscu;
        q.AutomEps = acciaio.AutomEps;
        q.Incrudimento = acciaio.Incrudimento;
    }
    // Fillet offsets are counted from primo, the index of the first profile vertex.
    const int primo = q.NumVertici;
    if (pr->Tipo == "UPN") {
        AppendiContorno(q, VerticiUPN(p0.X, p0.Y, pr->h, pr->b, pr->tw, pr->tf));
        // Each RaccordiUPN entry rounds the vertex at primo+Offset with FattoreR times the
        // catalogue radius. A failure is reported and the loop goes on, then AvanzaGruppo closes
        // the undo group.
        for (const RaccordoUPN& f : RaccordiUPN) {
            const EsitoRaccordo e =
                Raccorda(s, m.Pila(), p, primo + f.Offset, f.FattoreR * pr->r, 3, 1);
            if (e != EsitoRaccordo::Fatto) fin.Errore(MessaggioRaccordo(e));
        }
        m.Pila().AvanzaGruppo();
    } else {
        AppendiContorno(q, VerticiProfiloI(p0.X, p0.Y, pr->h, pr->b, pr->tw, pr->tf, pr->r));
    }
    m.Modifica();
}

// ---------------------------------------------------------------- thin sheet

void ComandoLamiera::Avvia(MacchinaComandi& m, const std::string&) {
    if (!ScegliContorno(m, TipoPoligono::Lamiera)) return;
    const Poligono& q = m.Sez().Poligoni[m.PoligonoCorrente];
    inizio_ = q.NumVertici;
    // The outline takes two vertices per point; they must fit in the polygon.
    limite_ = std::min(MaxPuntiLamiera, (MaxVertici - inizio_) / 2);
    if (limite_ < 2) {
        m.Finestra().Errore(MsgTroppiVertici);
        // ScegliContorno left the commands disabled on success, so this path must enable them
        // again.
        m.Finestra().AbilitaComandi();
        m.Finestra().Ridisegna();
        return;
    }
    if (q.NumVertici > 0) m.PuntoMobile = m.InFinestra({q.X[0], q.Y[0]});
    m.AvviaStato(StatoMacchina::PuntiLamiera, std::string("Punto inser:"));
    RecordAnnulla& r = m.Pila().Spingi(AnnVerticiAggiunti, 0);
    r.Entita = m.PoligonoCorrente;
    r.Indice = inizio_;
}

// Counts only the points placed since Avvia, not the vertices the polygon had before.
int ComandoLamiera::Inseriti(const MacchinaComandi& m) const {
    return m.Sez().Poligoni[m.PoligonoCorrente].NumVertici - inizio_;
}

void ComandoLamiera::Punto(MacchinaComandi& m, Punto2 p, bool) {
    if (!AggiungiVertice(m.Sez(), m.PoligonoCorrente, p.X, p.Y)) return;
    m.Modifica();
    m.Finestra().ImpostaPrompt("Punto " + std::to_string(Inseriti(m) + 1));
    m.Finestra().Ridisegna();
    if (Inseriti(m) >= limite_) m.FineComando();
}

bool ComandoLamiera::Riferimento(const MacchinaComandi& m, Punto2& rif) const {
    const Poligono& q = m.Sez().Poligoni[m.PoligonoCorrente];
    if (q.NumVertici == 0) return false;
    rif = {q.X[q.NumVertici - 1], q.Y[q.NumVertici - 1]};
    return true;
}

void ComandoLamiera::Elastico(MacchinaComandi& m, int px, int py) {
    m.overlay.Elastico.clear();
    // The band appears after this command's first point, even when Riferimento could use an older
    // vertex.
    if (Inseriti(m) > 0) {
        m.TiraBanda(m.UltimoPunto, m.PuntoOrtho(m.UltimoPunto, px, py));
    }
    m.MostraAggancio(px, py, -1);
    m.Finestra().AggiornaOverlay();
}

// inizio_ tells GeneraLamiera where the sheet's points begin in the polygon.
void ComandoLamiera::Termina(MacchinaComandi& m) { GeneraLamiera(m, m.PoligonoCorrente, inizio_); }

void RegistraComandiForme(MacchinaComandi& m) {
    // One instance serves all nine buttons, and Avvia tells them apart by the button name.
    m.Registra(std::make_unique<ComandoForma>(),
               {"SpRett", "SpCava", "SpT", "SpTL", "SpDT", "SpTT", "SpTY", "SpCirc", "SpProf"});
    m.Registra(std::make_unique<ComandoLamiera>(), {"SpLamiera"});
}

}  // namespace tef
