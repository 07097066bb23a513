#include "editor/StrumentiMisura.h"

#include <cmath>
#include <cstdio>

#include "model/Numeri.h"

namespace tef {

namespace {

std::string Due(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return SenzaMenoZero(buf);
}

void Pannello(MacchinaComandi& m, const LettureDistanza* l) {
    if (m.Dlg.Tra.PannelloDistanza) m.Dlg.Tra.PannelloDistanza(l);
}

void Premuto(MacchinaComandi& m, const std::string& bottone) {
    if (m.Dlg.Tra.BottonePremuto) m.Dlg.Tra.BottonePremuto(bottone);
}

}  // namespace

std::string TestoAggancio(const Aggancio& g, const char* prefisso) {
    char buf[96];
    switch (g.Tipo) {
    case 0:
        std::snprintf(buf, sizeof buf, "%svertice %d,%d", prefisso, g.Indice + 1, g.Poligono + 1);
        break;
    case 1:
        std::snprintf(buf, sizeof buf, "%sp.medio %d-%d,%d", prefisso, g.Indice + 1, g.Indice2 + 1,
                      g.Poligono + 1);
        break;
    case 2: std::snprintf(buf, sizeof buf, "%sarmatura %d", prefisso, g.Indice + 1); break;
    case 3: std::snprintf(buf, sizeof buf, "%sbullone %d", prefisso, g.Indice + 1); break;
    default: return prefisso;
    }
    return buf;
}

LettureDistanza MisuraDistanza(const Aggancio& a, const Aggancio& b) {
    LettureDistanza l;
    l.Da = TestoAggancio(a, "da: ");
    l.A = TestoAggancio(b, "a: ");
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    l.Dist = Due(std::sqrt(dx * dx + dy * dy)) + " cm";
    l.DeltaX = Due(dx) + " cm";
    l.DeltaY = Due(dy) + " cm";
    return l;
}

float AreaFigura(const std::vector<Punto2>& punti) {
    const std::size_t n = punti.size();
    if (n < 3) return 0;
    float somma = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Punto2& p = punti[i];
        const Punto2& q = punti[(i + 1) % n];
        somma += (q.X - p.X) * (p.Y + q.Y);
    }
    return somma / 2;
}

// ---------------------------------------------------------------- distance (51)

void ComandoDistanza::Avvia(MacchinaComandi& m, const std::string&) {
    m.Finestra().DisabilitaComandi();
    m.StatoComando = StatoMacchina::PuntiDistanza;
    m.PassoComando = 0;
    m.AgganciatoValido = 0;
    m.overlay.Svuota();
    a_ = b_ = Aggancio{};
    letture_ = LettureDistanza{};
    Pannello(m, &letture_);
    Premuto(m, "SpDist");
}

void ComandoDistanza::Elastico(MacchinaComandi& m, int px, int py) {
    m.overlay.Elastico.clear();
    if (m.PassoComando == 0) {
        a_ = m.MostraAggancio(px, py, -1);
    } else {
        m.BandaLime({a_.X, a_.Y},
                    m.VistaCorrente().Modello(static_cast<float>(px), static_cast<float>(py)));
        b_ = m.MostraAggancio(px, py, -1);
    }
    m.Finestra().AggiornaOverlay();
}

void ComandoDistanza::Punto(MacchinaComandi& m, Punto2, bool digitato) {
    if (digitato) return;
    if (m.PassoComando == 0) {
        if (a_.Tipo == -1) return;
        letture_ = LettureDistanza{};
        letture_.Da = TestoAggancio(a_, "da: ");
        Pannello(m, &letture_);
        m.overlay.Marcatori.clear();
        m.MarcatoreBlu({a_.X, a_.Y});
        b_ = Aggancio{};
        m.PassoComando = 1;
        m.Finestra().Ridisegna();
        return;
    }
    if (b_.Tipo == -1) return;
    letture_ = MisuraDistanza(a_, b_);
    Pannello(m, &letture_);
    m.MarcatoreBlu({b_.X, b_.Y});
    m.PassoComando = 0;
    m.Finestra().AggiornaOverlay();
}

void ComandoDistanza::Termina(MacchinaComandi& m) {
    Pannello(m, nullptr);
    Premuto(m, "");
}

// ---------------------------------------------------------------- area (52)

void ComandoArea::Avvia(MacchinaComandi& m, const std::string&) {
    punti_.clear();
    prossimo_ = Aggancio{};
    m.AvviaStato(StatoMacchina::PuntiArea, std::string("Punto 1"));
    m.PuntoMobile = m.InFinestra({0, 0});
    Premuto(m, "SpArea");
}

void ComandoArea::Elastico(MacchinaComandi& m, int px, int py) {
    m.overlay.Elastico.clear();
    prossimo_ = m.MostraAggancio(px, py, -1);
    if (prossimo_.Tipo != -1 && !punti_.empty()) {
        const Punto2 cursore =
            m.VistaCorrente().Modello(static_cast<float>(px), static_cast<float>(py));
        ElementoOverlay presi;
        presi.Tipo = ElementoOverlay::Polilinea;
        presi.InModello = true;
        for (const Aggancio& g : punti_) presi.Punti.push_back({g.X, g.Y});
        presi.Penna = {255, 0, 0};
        presi.Spessore = 2;
        m.overlay.Elastico.push_back(presi);
        m.BandaChiusura({punti_.back().X, punti_.back().Y}, cursore, {punti_[0].X, punti_[0].Y});
        m.PuntoMobile = m.InFinestra(cursore);
    }
    m.Finestra().AggiornaOverlay();
}

void ComandoArea::Punto(MacchinaComandi& m, Punto2, bool digitato) {
    if (digitato || prossimo_.Tipo == -1) return;
    if (static_cast<int>(punti_.size()) >= MaxPunti) {
        m.Finestra().Beep();
        return;
    }
    punti_.push_back(prossimo_);
    prossimo_ = Aggancio{};
    m.PassoComando = static_cast<int>(punti_.size());
    m.Finestra().ImpostaPrompt("Punto: " + std::to_string(punti_.size() + 1));
    std::vector<Punto2> p;
    for (const Aggancio& g : punti_) p.push_back({g.X, g.Y});
    m.Finestra().MostraEtichetta(10, "Area della figura:");
    m.Finestra().MostraEtichetta(11, Due(AreaFigura(p)) + " cm²");
    m.Finestra().AggiornaOverlay();
}

void ComandoArea::Termina(MacchinaComandi& m) { Premuto(m, ""); }

void RegistraStrumentiMisura(MacchinaComandi& m) {
    m.Registra(std::make_unique<ComandoDistanza>(), {"SpDist"});
    m.Registra(std::make_unique<ComandoArea>(), {"SpArea"});
}

}  // namespace tef
