#include "editor/ComandiArmature.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "editor/ComandiTrasformazioni.h"
#include "editor/GeneraArmature.h"
#include "editor/GeneraForme.h"
#include "editor/LeggiPunto.h"
#include "editor/ModificaArmature.h"
#include "editor/ValidaDimensioni.h"

namespace tef {

const char* const MsgRaggioZero = "Raggio uguale a 0 non permesso";
const char* const MsgCancellaBarre =
    "Sei proprio sicuro di voler cancellare\ntutte le barre di armatura della sezione?";
const char* const MsgCancellaBulloni =
    "Sei proprio sicuro di voler cancellare\ntutti i bulloni della sezione?";

namespace {

const char* const MsgSpigoliImpossibili =
    "Impossibile porre le armature nei vertici: il poligono ha lati che si sovrappongono.";
const char* const MsgLineaNulla = "I due punti coincidono: linea di lunghezza nulla.";

constexpr Colore Blu{0, 0, 255};

bool Bulloni(StatoMacchina stato) {
    return stato == StatoMacchina::CentroBulloni || stato == StatoMacchina::EstremiLineaBulloni ||
           stato == StatoMacchina::PuntiBulloni;
}

DiametriCorrenti Correnti(MacchinaComandi& m) {
    return m.Dlg.Gen.Diametri ? m.Dlg.Gen.Diametri() : DiametriCorrenti{};
}

// What the next bar or bolt of a generator takes.
struct Acciaio1 {
    bool Bullone = false;
    float Diametro = 0;
    int Indice = -1;
    bool Netta = false;
};

bool LeggiAcciaio(MacchinaComandi& m, bool bullone, Acciaio1& a) {
    a.Bullone = bullone;
    return bullone ? DiametroNuovoBullone(m, a.Indice, a.Netta) : DiametroNuovaBarra(m, a.Diametro);
}

int Conta(const Sezione& s, bool bullone) { return bullone ? s.NumBulloni() : s.NumArmature(); }

void RecordAggiunte(MacchinaComandi& m, bool bullone) {
    RecordAnnulla& r = m.Pila().Spingi(bullone ? AnnBulloniAggiunti : AnnBarreAggiunte, 0);
    r.Indice = Conta(m.Sez(), bullone);
}

enum class Esito { Aggiunta, Vicina, Memoria };

// Adds one bar or bolt unless another lies within 0.1 cm (beep).
Esito Aggiungi(MacchinaComandi& m, const Acciaio1& a, Punto2 p, bool controllaVicine = true) {
    if (controllaVicine && m.EsisteArmaturaVicina(p.X, p.Y)) return Esito::Vicina;
    const int i = a.Bullone ? AggiungiBullone(m.Sez(), p.X, p.Y, a.Indice, a.Netta)
                            : AggiungiArmatura(m.Sez(), p.X, p.Y, a.Diametro);
    return i < 0 ? Esito::Memoria : Esito::Aggiunta;
}

// Adds a series in order; on lack of memory the message is shown and what was placed stays.
void AggiungiSerie(MacchinaComandi& m, const Acciaio1& a, const std::vector<Punto2>& pos) {
    for (const Punto2& p : pos)
        if (Aggiungi(m, a, p) == Esito::Memoria) {
            m.Finestra().Errore(a.Bullone ? MsgMemoriaBulloni : MsgMemoriaBarre);
            return;
        }
}

std::string Formato(const char* f, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}

std::string TestoAreaNetta(int indice) {
    if (indice < 0 || indice >= NumDiametriBulloni) indice = 0;
    return Formato("Area netta %.3f cm²", static_cast<double>(AreeBulloni[indice].Netta));
}

// The olive hatch over the polygon chosen in the vertex and side dialogs.
void TratteggiaPoligono(MacchinaComandi& m, int p) {
    m.overlay.Anteprima.clear();
    if (p >= 0 && p < m.Sez().NumPoligoni())
        m.overlay.Anteprima.push_back(TratteggioPoligono(m.Sez().Poligoni[p]));
    m.Finestra().AggiornaOverlay();
}

// ---------------------------------------------------------------- vertices and sides

void ArmatureSuPoligono(MacchinaComandi& m, bool bullone, bool distribuite) {
    FinestraComandi& f = m.Finestra();
    Sezione& s = m.Sez();
    f.DisabilitaComandi();
    auto fine = [&] {
        m.overlay.Anteprima.clear();
        f.AbilitaComandi();
        f.Ridisegna();
    };
    RichiestaArmVert r;
    for (int p = 0; p < s.NumPoligoni(); ++p)
        if (s.Poligoni[p].NumVertici > 0) r.Poligoni.push_back(p);
    if (r.Poligoni.empty()) return fine();
    Acciaio1 a;
    if (!LeggiAcciaio(m, bullone, a)) return fine();

    const char* unita = m.Par().Unita[GrLunghezze].Etichetta;
    r.Distribuite = distribuite;
    r.Nome = distribuite ? "InsertArmDistrDialog" : "InsertArmVertDialog";
    if (distribuite)
        r.Titolo = bullone ? "Bulloni distribuiti sui lati" : "Armature distribuite sui lati";
    else
        r.Titolo = bullone ? "Bulloni nei vertici" : "Armature nei vertici";
    r.EtichettaPosizione = bullone ? "I bulloni saranno rispetto al poligono:"
                                   : "Le armature saranno rispetto al poligono:";
    r.EtichettaCoprif = EtichettaUnita("Copriferro (%s):", unita);
    r.Coprif = TestoLunghezza(m.Par(), 4);
    r.EtichettaPasso = EtichettaUnita("Passo armature (%s):", unita);
    r.Passo = TestoLunghezza(m.Par(), 20);
    r.ContornoChange = [&m](int p) { TratteggiaPoligono(m, p); };

    const float L = m.FattoreLunghezza();
    float c = 0, passo = 0;
    for (;;) {
        if (!m.Dlg.Gen.ArmVert || !m.Dlg.Gen.ArmVert(r)) return fine();
        if (r.Scelto < 0 || r.Scelto >= static_cast<int>(r.Poligoni.size())) return fine();
        if (!LeggiLunghezza(r.Coprif, L, true, c)) {
            f.Errore(MsgValoreNonValido(r.EtichettaCoprif, true));
            continue;
        }
        if (distribuite && !LeggiLunghezza(r.Passo, L, true, passo)) {
            f.Errore(MsgValoreNonValido(r.EtichettaPasso, true));
            continue;
        }
        break;
    }
    if (passo == 0) passo = 2;
    const Poligono& q = s.Poligoni[r.Poligoni[r.Scelto]];
    const auto spigoli = PosizioniSpigoli(q, c, r.Interne);
    if (!spigoli) {
        f.Errore(MsgSpigoliImpossibili);
        return fine();
    }
    std::vector<std::vector<Punto2>> lati;
    if (distribuite) {
        const int n = static_cast<int>(spigoli->size());
        for (int i = 0; i < n; ++i) {
            const auto l = PosizioniLato((*spigoli)[i], (*spigoli)[i + 1 < n ? i + 1 : 0], passo);
            if (!l) {
                f.Errore(MsgTroppeArmature);
                return fine();
            }
            lati.push_back(*l);
        }
    }
    // Room for the corner bars first.
    try {
        if (bullone)
            s.Bulloni.reserve(s.Bulloni.size() + spigoli->size());
        else
            s.Armature.reserve(s.Armature.size() + spigoli->size());
    } catch (const std::bad_alloc&) {
        f.Errore(bullone ? MsgMemoriaBulloni : MsgMemoriaBarre);
        m.Modifica();
        return fine();
    }
    RecordAggiunte(m, bullone);
    // The corner bars bypass the duplicate rule.
    for (const Punto2& p : *spigoli) Aggiungi(m, a, p, false);
    for (const auto& l : lati) AggiungiSerie(m, a, l);
    m.Modifica();
    fine();
}

// ---------------------------------------------------------------- diameters

void CambiaDiametri(MacchinaComandi& m, bool bullone) {
    FinestraComandi& f = m.Finestra();
    RichiestaModifDiam r;
    r.Bulloni = bullone;
    r.Diametri = bullone ? DiametriBulloniLista() : DiametriBarreLista();
    for (;;) {
        if (!m.Dlg.Gen.ModifDiam || !m.Dlg.Gen.ModifDiam(r)) return;
        double da = 0, a = 0;
        if (!LeggiReale(r.DiamIni, da) || !(da > 0)) {
            f.Errore("Diametro non valido: " + r.DiamIni);
            continue;
        }
        if (!LeggiReale(r.DiamFin, a) || !(a > 0) || a > 1e4) {
            f.Errore("Diametro non valido: " + r.DiamFin);
            continue;
        }
        if (bullone) {
            const int i = IndiceDiametroBullone(static_cast<float>(a));
            if (i < 0) {
                f.Errore("Il diametro " + r.DiamFin + " mm non è tra i diametri dei bulloni.");
                continue;
            }
            CambiaDiametriBulloni(m.Sez(), m.Pila(), static_cast<float>(da), i, r.AreaNetta);
        } else {
            CambiaDiametriBarre(m.Sez(), m.Pila(), static_cast<float>(da), static_cast<float>(a));
        }
        break;
    }
    m.Pila().AvanzaGruppo();
    m.Modifica();
    f.AbilitaComandi();
    f.Ridisegna();
}

void CancellaTutti(MacchinaComandi& m, bool bullone) {
    FinestraComandi& f = m.Finestra();
    f.DisabilitaComandi();
    if (f.Domanda(bullone ? MsgCancellaBulloni : MsgCancellaBarre) == Risposta::Si) {
        if (bullone)
            CancellaTuttiBulloni(m.Sez(), m.Pila());
        else
            CancellaTutteArmature(m.Sez(), m.Pila());
    }
    m.Pila().AvanzaGruppo();
    m.Modifica();
    f.AbilitaComandi();
    f.Ridisegna();
}

void TrasformaBulloni(MacchinaComandi& m) {
    FinestraComandi& f = m.Finestra();
    if (!BulloniInBarre(m.Sez(), m.Pila())) {
        f.Errore(MsgMemoriaBarre);
        return;
    }
    f.Ridisegna();
    f.AbilitaComandi();
    m.Modifica();
}

// ---------------------------------------------------------------- selection

void ProprietaSelezionate(MacchinaComandi& m) {
    FinestraComandi& f = m.Finestra();
    Sezione& s = m.Sez();
    f.DisabilitaComandi();
    RichiestaModifArm r;
    r.DiametriArm = DiametriBarreLista();
    r.DiametriBull = DiametriBulloniLista();
    bool primo = true, uguali = true;
    float d = 0;
    for (const Armatura& a : s.Armature) {
        if (!a.Selezionata) continue;
        r.TabArmature = true;
        if (!primo && a.Diametro != d) uguali = false;
        d = a.Diametro;
        primo = false;
    }
    if (r.TabArmature && uguali) r.DiamArm = TestoDiametro(d);
    primo = true;
    uguali = true;
    int netta = 0;
    bool nettaUguale = true;
    for (const Bullone& b : s.Bulloni) {
        if (!b.Selezionato) continue;
        r.TabBulloni = true;
        if (!primo && b.Diametro != d) uguali = false;
        if (!primo && b.AreaNetta != netta) nettaUguale = false;
        d = b.Diametro;
        netta = b.AreaNetta;
        primo = false;
    }
    if (r.TabBulloni && uguali) r.DiamBull = TestoDiametro(d);
    r.AreaNetta = nettaUguale ? (netta ? 1 : 0) : 2;
    r.TestoAreaNetta = TestoAreaNetta(Correnti(m).IndiceBullone);

    if (r.TabArmature || r.TabBulloni) {
        for (;;) {
            if (!m.Dlg.Gen.ModifArm || !m.Dlg.Gen.ModifArm(r)) break;
            ProprietaSelezione p;
            double v = 0;
            if (r.TabArmature && !r.DiamArm.empty()) {
                if (!LeggiReale(r.DiamArm, v) || !(v > 0) || v > 1e4) {
                    f.Errore("Diametro non valido: " + r.DiamArm);
                    continue;
                }
                p.CambiaBarre = true;
                p.DiametroBarre = static_cast<float>(v);
            }
            if (r.TabBulloni && !r.DiamBull.empty()) {
                p.IndiceBulloni =
                    LeggiReale(r.DiamBull, v) ? IndiceDiametroBullone(static_cast<float>(v)) : -1;
                if (p.IndiceBulloni < 0) {
                    f.Errore("Il diametro " + r.DiamBull + " mm non è tra i diametri dei bulloni.");
                    continue;
                }
                p.CambiaBulloni = true;
                p.Netta = r.AreaNetta == 2 ? -1 : r.AreaNetta;
            }
            CambiaProprietaSelezione(s, m.Pila(), p);
            m.Pila().AvanzaGruppo();
            m.Modifica();
            break;
        }
    }
    f.AbilitaComandi();
    f.Ridisegna();
}

void CongelaSelezionate(MacchinaComandi& m) {
    CongelaSelezione(m.Sez(), m.Pila());
    m.Pila().AvanzaGruppo();
    m.Modifica();
    m.Finestra().AbilitaComandi();
    m.Finestra().Ridisegna();
}

}  // namespace

// ---------------------------------------------------------------- defaults

bool DiametroNuovaBarra(MacchinaComandi& m, float& d) {
    const std::string t = Correnti(m).Barra;
    double v = 0;
    if (!LeggiReale(t, v) || !(v > 0) || v > 1e4) {
        m.Finestra().Errore("Diametro armature non valido: \"" + t +
                            "\"\nIntrodurre un numero maggiore di zero.");
        return false;
    }
    d = static_cast<float>(v);
    return true;
}

bool DiametroNuovoBullone(MacchinaComandi& m, int& indice, bool& netta) {
    const DiametriCorrenti c = Correnti(m);
    if (c.IndiceBullone < 0 || c.IndiceBullone >= NumDiametriBulloni) {
        m.Finestra().Errore("Diametro bulloni non valido: scegliere un diametro dall'elenco.");
        return false;
    }
    indice = c.IndiceBullone;
    netta = c.Netta;
    return true;
}

std::string TestoDiametro(float d) {
    if (d == std::floor(d)) return Formato("%.0f", static_cast<double>(d));
    return Formato("%g", static_cast<double>(d));
}

const std::vector<std::string>& DiametriBarreLista() {
    static const std::vector<std::string> l = {"4",  "5",  "6",  "8",  "10", "12", "14", "16",
                                               "18", "20", "22", "24", "25", "26", "27", "28",
                                               "30", "32", "34", "36", "38", "40"};
    return l;
}

const std::vector<std::string>& DiametriBulloniLista() {
    static const std::vector<std::string> l = [] {
        std::vector<std::string> v;
        for (const AreaBullone& a : AreeBulloni) v.push_back(TestoDiametro(a.Diametro));
        return v;
    }();
    return l;
}

// ---------------------------------------------------------------- one by one

void ComandoArmatureSingole::Avvia(MacchinaComandi& m, const std::string& bottone) {
    const bool bullone = bottone == "SpInsertBull";
    if (!bullone) {
        float d = 0;
        if (!DiametroNuovaBarra(m, d)) return;
    }
    inizio_ = Conta(m.Sez(), bullone);
    m.AvviaStato(bullone ? StatoMacchina::PuntiBulloni : StatoMacchina::PuntiArmature,
                 (bullone ? "Bullone " : "Armatura ") + std::to_string(inizio_ + 1));
    m.PuntoMobile = m.InFinestra({0, 0});
    RecordAggiunte(m, bullone);
}

void ComandoArmatureSingole::Punto(MacchinaComandi& m, Punto2 p, bool) {
    const bool bullone = Bulloni(m.StatoComando);
    Acciaio1 a;
    if (!LeggiAcciaio(m, bullone, a)) return;
    const Esito e = Aggiungi(m, a, p);
    if (e == Esito::Vicina) return;
    m.Modifica();
    if (e == Esito::Memoria) {
        m.FineComando();
        return;
    }
    m.Finestra().ImpostaPrompt((bullone ? "Bullone " : "Armatura ") +
                               std::to_string(Conta(m.Sez(), bullone) + 1));
    m.Finestra().Ridisegna();
}

bool ComandoArmatureSingole::Riferimento(const MacchinaComandi& m, Punto2& rif) const {
    const Sezione& s = m.Sez();
    if (Bulloni(m.StatoComando)) {
        if (s.Bulloni.empty()) return false;
        rif = {s.Bulloni.back().X, s.Bulloni.back().Y};
    } else {
        if (s.Armature.empty()) return false;
        rif = {s.Armature.back().X, s.Armature.back().Y};
    }
    return true;
}

void ComandoArmatureSingole::Elastico(MacchinaComandi& m, int px, int py) {
    m.overlay.Elastico.clear();
    if (Conta(m.Sez(), Bulloni(m.StatoComando)) > inizio_) {
        m.TiraBanda(m.UltimoPunto, m.PuntoOrtho(m.UltimoPunto, px, py));
    }
    m.MostraAggancio(px, py, -1);
    m.Finestra().AggiornaOverlay();
}

// ---------------------------------------------------------------- circle

void ComandoCerchioArmature::Avvia(MacchinaComandi& m, const std::string& bottone) {
    const bool bullone = bottone == "SpCircBull";
    Acciaio1 a;
    if (!LeggiAcciaio(m, bullone, a)) return;
    m.AvviaStato(bullone ? StatoMacchina::CentroBulloni : StatoMacchina::CentroArmature,
                 std::string("Centro armature:"));
}

void ComandoCerchioArmature::Punto(MacchinaComandi& m, Punto2 c, bool) {
    FinestraComandi& f = m.Finestra();
    const bool bullone = Bulloni(m.StatoComando);
    m.MarcatoreBlu(c);
    f.AggiornaOverlay();
    RichiestaCircArm r;
    r.EtichettaR = EtichettaUnita("Raggio serie (%s):", m.Par().Unita[GrLunghezze].Etichetta);
    r.R = TestoLunghezza(m.Par(), 30);
    r.Num = 16;
    float R = 0;
    bool ok = false;
    for (;;) {
        if (!m.Dlg.Gen.CircArm || !m.Dlg.Gen.CircArm(r)) break;
        double v = 0;
        if (LeggiReale(r.R, v) && v == 0) {
            f.Errore(MsgRaggioZero);
            continue;
        }
        if (!LeggiLunghezza(r.R, m.FattoreLunghezza(), false, R)) {
            f.Errore(MsgValoreNonValido(r.EtichettaR, false));
            continue;
        }
        if (r.Num < 4 || r.Num > 50) {
            f.Errore("Numero barre non valido: da 4 a 50.");
            continue;
        }
        ok = true;
        break;
    }
    Acciaio1 a;
    if (ok && LeggiAcciaio(m, bullone, a)) {
        RecordAggiunte(m, bullone);
        AggiungiSerie(m, a, PosizioniCerchio(c, R, r.Num));
        m.Modifica();
    }
    // The command goes on: every further point is the centre of another circle.
    m.overlay.Marcatori.clear();
    f.ImpostaPrompt("Centro armature:");
    f.Ridisegna();
}

// ---------------------------------------------------------------- line

void ComandoLineaArmature::Avvia(MacchinaComandi& m, const std::string& bottone) {
    const bool bullone = bottone == "SpLinearBull";
    Acciaio1 a;
    if (!LeggiAcciaio(m, bullone, a)) return;
    m.AvviaStato(bullone ? StatoMacchina::EstremiLineaBulloni : StatoMacchina::EstremiLineaArmature,
                 std::string("1° punto:"));
}

void ComandoLineaArmature::Completa(MacchinaComandi& m, Punto2 A, Punto2 B) {
    FinestraComandi& f = m.Finestra();
    const bool bullone = Bulloni(m.StatoComando);
    m.MarcatoreBlu(B);
    f.AggiornaOverlay();
    RichiestaPassoArm r;
    r.Titolo = bullone ? "Bulloni su una linea" : "Armature su una linea";
    r.EtichettaPasso = EtichettaUnita(bullone ? "Passo bulloni (%s):" : "Passo armature (%s):",
                                      m.Par().Unita[GrLunghezze].Etichetta);
    Ultima& ultima = ultima_[bullone ? 1 : 0];
    r.Passo = TestoLunghezza(m.Par(), ultima.PassoCm);
    r.PassoCost = ultima.PassoCost;
    r.NBarre = ultima.NBarre;
    r.ArmVert = ultima.ArmVert;
    std::optional<std::vector<Punto2>> pos;
    for (;;) {
        if (!m.Dlg.Gen.PassoArm || !m.Dlg.Gen.PassoArm(r)) break;
        float p = 0;
        if (r.PassoCost && !LeggiLunghezza(r.Passo, m.FattoreLunghezza(), true, p)) {
            f.Errore(MsgValoreNonValido(r.EtichettaPasso, true));
            continue;
        }
        if (!r.PassoCost && r.NBarre < 0) {
            f.Errore(MsgValoreNonValido("Num. barre (oltre i vertici):", true));
            continue;
        }
        ultima.PassoCost = r.PassoCost;
        if (r.PassoCost) ultima.PassoCm = p;
        ultima.NBarre = r.NBarre;
        ultima.ArmVert = r.ArmVert;
        if (r.PassoCost && p == 0) p = 2;
        pos = PosizioniLinea(A, B, r.PassoCost, p, r.NBarre, r.ArmVert);
        if (!pos) f.Errore(A.X == B.X && A.Y == B.Y ? MsgLineaNulla : MsgTroppeArmature);
        break;
    }
    Acciaio1 a;
    if (pos && LeggiAcciaio(m, bullone, a)) {
        RecordAggiunte(m, bullone);
        AggiungiSerie(m, a, *pos);
        m.Modifica();
    }
    // The command goes on: the next two points make another line.
    m.PassoComando = 0;
    m.overlay.Marcatori.clear();
    m.overlay.Elastico.clear();
    f.ImpostaPrompt("1° punto:");
    f.Ridisegna();
}

// ---------------------------------------------------------------- copy of the selection

void ComandoCopiaArmature::Avvia(MacchinaComandi& m, const std::string&) {
    m.AvviaStato(StatoMacchina::OrigineFineCopiaArmature, std::nullopt);
}

void ComandoCopiaArmature::Anteprima(MacchinaComandi& m, float dx, float dy) {
    ElementoOverlay e;
    e.Tipo = ElementoOverlay::Quadrato;
    e.InModello = true;
    e.Penna = Blu;
    e.Lato = 3;
    for (const Armatura& a : m.Sez().Armature)
        if (a.Selezionata) e.Punti.push_back({a.X + dx, a.Y + dy});
    for (const Bullone& b : m.Sez().Bulloni)
        if (b.Selezionato) e.Punti.push_back({b.X + dx, b.Y + dy});
    if (!e.Punti.empty()) m.overlay.Elastico.push_back(e);
}

void ComandoCopiaArmature::Completa(MacchinaComandi& m, Punto2 primo, Punto2 secondo) {
    Sezione& s = m.Sez();
    const float dx = secondo.X - primo.X, dy = secondo.Y - primo.Y;
    bool memoria = true;
    RecordAggiunte(m, false);
    const int nb = s.NumArmature();
    for (int i = 0; i < nb && memoria; ++i) {
        const Armatura a = s.Armature[i];
        if (!a.Selezionata || m.EsisteArmaturaVicina(a.X + dx, a.Y + dy)) continue;
        const int k = AggiungiArmatura(s, a.X + dx, a.Y + dy, a.Diametro);
        if (k < 0) {
            m.Finestra().Errore(MsgMemoriaBarre);
            memoria = false;
            break;
        }
        s.Armature[k].Area = a.Area;
        s.Armature[k].Congelata = a.Congelata;
    }
    if (memoria) {
        RecordAggiunte(m, true);
        const int nu = s.NumBulloni();
        for (int i = 0; i < nu; ++i) {
            const Bullone b = s.Bulloni[i];
            if (!b.Selezionato || m.EsisteArmaturaVicina(b.X + dx, b.Y + dy)) continue;
            Bullone c = b;
            c.X += dx;
            c.Y += dy;
            c.Selezionato = 0;
            c.Attivo = 0;
            try {
                s.Bulloni.push_back(c);
            } catch (const std::bad_alloc&) {
                m.Finestra().Errore(MsgMemoriaBulloni);
                break;
            }
        }
    }
    m.Pila().AvanzaGruppo();
    m.Modifica();
    m.ChiudiComando();
}

// ---------------------------------------------------------------- registration

void RegistraComandiArmature(MacchinaComandi& m) {
    m.Registra(std::make_unique<ComandoArmatureSingole>(), {"SpInsertArm", "SpInsertBull"});
    m.Registra(std::make_unique<ComandoCerchioArmature>(), {"SpCircArm", "SpCircBull"});
    m.Registra(std::make_unique<ComandoLineaArmature>(), {"SpLinearArm", "SpLinearBull"});
    m.Registra(std::make_unique<ComandoCopiaArmature>(), {"CopiaArm"});
    m.RegistraAzione("SpVertArm", [](MacchinaComandi& c) { ArmatureSuPoligono(c, false, false); });
    m.RegistraAzione("SpVertBull", [](MacchinaComandi& c) { ArmatureSuPoligono(c, true, false); });
    m.RegistraAzione("SpDistrArm", [](MacchinaComandi& c) { ArmatureSuPoligono(c, false, true); });
    m.RegistraAzione("SpDistrBull", [](MacchinaComandi& c) { ArmatureSuPoligono(c, true, true); });
    m.RegistraAzione("SpDiamArm", [](MacchinaComandi& c) { CambiaDiametri(c, false); });
    m.RegistraAzione("SpDiamBull", [](MacchinaComandi& c) { CambiaDiametri(c, true); });
    m.RegistraAzione("SpCancArm", [](MacchinaComandi& c) { CancellaTutti(c, false); });
    m.RegistraAzione("SpCancBull", [](MacchinaComandi& c) { CancellaTutti(c, true); });
    m.RegistraAzione("SpTrasformaBull", [](MacchinaComandi& c) { TrasformaBulloni(c); });
    m.RegistraAzione("Modificaproprietarmatureselezionate1",
                     [](MacchinaComandi& c) { ProprietaSelezionate(c); });
    m.RegistraAzione("Congelaarmatureselezionate1",
                     [](MacchinaComandi& c) { CongelaSelezionate(c); });
}

}  // namespace tef
