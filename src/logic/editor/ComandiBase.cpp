/*
 * Implements three commands that share MacchinaComandi state: polygon by points, vertex insertion
 * and zoom window. ScegliContorno runs the outline dialog and sets PoligonoCorrente, which the
 * polygon command then reads in Punto, Riferimento and Elastico. Vertex insertion finds the first
 * selected vertex, keeps its index in PassoComando, and places the next point right after it. Zoom
 * window draws a filled rectangle from PrimoPunto to the cursor and applies the zoom in Completa.
 * Each edit pushes its undo record before the vertices change.
 */
#include "editor/ComandiBase.h"

#include <string>

#include "editor/PuliziaPoligoni.h"

namespace tef {

namespace {

// Numbers the next vertex: a polygon with 3 vertices asks for "Punto 4".
std::string PromptPunto(const Poligono& q) { return "Punto " + std::to_string(q.NumVertici + 1); }

}  // namespace

// Commands stay disabled only when it returns true, for the command that follows; every false path
// enables them again.
bool ScegliContorno(MacchinaComandi& m, TipoPoligono tipo) {
    FinestraComandi& f = m.Finestra();
    f.DisabilitaComandi();
    f.NascondiEtichette();
    SceltaContorno scelta;
    // A missing dialog callback is handled like Cancel.
    if (!m.Dlg.InsContorno || !m.Dlg.InsContorno(m.Sez(), scelta)) {
        f.AbilitaComandi();
        return false;
    }
    if (scelta.Nuovo) {
        const int p = AggiungiPoligono(m.Sez(), tipo);
        if (p < 0) {
            f.Errore(MsgMemoriaPoligoni);
            m.Modifica();
            f.AbilitaComandi();
            f.Ridisegna();
            return false;
        }
        m.PoligonoCorrente = p;
        return true;
    }
    // An index outside the polygon list ends the command as a cancel.
    if (scelta.Poligono < 0 || scelta.Poligono >= m.Sez().NumPoligoni()) {
        f.AbilitaComandi();
        return false;
    }
    m.PoligonoCorrente = scelta.Poligono;
    // PoligonoCorrente is already set to the full polygon when this error is shown.
    if (m.Sez().Poligoni[scelta.Poligono].NumVertici >= MaxVertici) {
        f.Errore(MsgPoligonoPieno);
        f.AbilitaComandi();
        f.Ridisegna();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- polygon by points

void ComandoPoligono::Avvia(MacchinaComandi& m, const std::string&) {
    if (!ScegliContorno(m, TipoPoligono::Calcestruzzo)) return;
    const Poligono& q = m.Sez().Poligoni[m.PoligonoCorrente];
    if (q.NumVertici > 0) {
        m.PuntoMobile = m.InFinestra({q.X[0], q.Y[0]});
        // Relative points and the rubber band go on from the polygon's last vertex.
        m.UltimoPunto = {q.X[q.NumVertici - 1], q.Y[q.NumVertici - 1]};
    }
    m.AvviaStato(StatoMacchina::VerticiPoligono, PromptPunto(q));
    // Records the polygon and its vertex count before this command adds points, so the undo knows
    // where the new vertices start.
    RecordAnnulla& r = m.Pila().Spingi(AnnVerticiAggiunti, 0);
    r.Entita = m.PoligonoCorrente;
    r.Indice = q.NumVertici;
}

void ComandoPoligono::Punto(MacchinaComandi& m, Punto2 p, bool) {
    Poligono& q = m.Sez().Poligoni[m.PoligonoCorrente];
    // A rejected vertex changes nothing, and the command keeps waiting for another point.
    if (!AggiungiVertice(m.Sez(), m.PoligonoCorrente, p.X, p.Y)) return;
    m.Modifica();
    m.Finestra().ImpostaPrompt(PromptPunto(q));
    m.Finestra().Ridisegna();
    // Once the polygon holds MaxVertici vertices, no further point can fit, so the command closes
    // itself.
    if (q.NumVertici >= MaxVertici) m.ChiudiComando();
}

bool ComandoPoligono::Riferimento(const MacchinaComandi& m, Punto2& rif) const {
    const Poligono& q = m.Sez().Poligoni[m.PoligonoCorrente];
    if (q.NumVertici == 0) return false;
    rif = {q.X[q.NumVertici - 1], q.Y[q.NumVertici - 1]};
    return true;
}

void ComandoPoligono::Elastico(MacchinaComandi& m, int px, int py) {
    m.overlay.Elastico.clear();
    const Poligono& q = m.Sez().Poligoni[m.PoligonoCorrente];
    if (q.NumVertici > 0) {
        // The band runs from the last point to the orthogonally constrained cursor, and a closing
        // side goes back to vertex 0.
        const Punto2 c = m.PuntoOrtho(m.UltimoPunto, px, py);
        m.BandaChiusura(m.UltimoPunto, c, {q.X[0], q.Y[0]});
        m.LetturaDistanza(m.UltimoPunto, c);
        m.PuntoMobile = m.InFinestra(c);
    }
    m.MostraAggancio(px, py, m.PoligonoCorrente);
    m.Finestra().AggiornaOverlay();
}

// ---------------------------------------------------------------- vertex insertion

void ComandoInserisciVertice::Avvia(MacchinaComandi& m, const std::string&) {
    Sezione& s = m.Sez();
    // Polygons and vertices are scanned in order, and only the first selected vertex is used. With
    // no selection, no state is started.
    for (int p = 0; p < s.NumPoligoni(); ++p) {
        Poligono& q = s.Poligoni[p];
        for (int k = 0; k < q.NumVertici; ++k) {
            if (!q.SelVert[k]) continue;
            m.PoligonoCorrente = p;
            if (q.NumVertici >= MaxVertici) {
                m.Finestra().Errore(MsgPoligonoPienoLato);
                q.SelVert[k] = 0;
                m.ChiudiComando();
                return;
            }
            m.UltimoPunto = {q.X[k], q.Y[k]};
            m.PuntoMobile = m.InFinestra(m.UltimoPunto);
            m.AvviaStato(StatoMacchina::VerticeAggiunto, std::nullopt);
            // PassoComando keeps the vertex index for Punto and Riferimento.
            m.PassoComando = k;
            return;
        }
    }
}

void ComandoInserisciVertice::Punto(MacchinaComandi& m, Punto2 p, bool) {
    Poligono& q = m.Sez().Poligoni[m.PoligonoCorrente];
    const int k = m.PassoComando;
    RecordAnnulla& r = m.Pila().Spingi(AnnVerticeInserito, 0);
    r.Entita = m.PoligonoCorrente;
    r.Indice = k;
    InserisciVerticeDopo(q, k, p.X, p.Y);
    // The selection moves to the inserted vertex at k+1.
    q.SelVert[k] = 0;
    q.SelVert[k + 1] = 1;
    m.Modifica();
    m.ChiudiComando();
}

bool ComandoInserisciVertice::Riferimento(const MacchinaComandi& m, Punto2& rif) const {
    const Poligono& q = m.Sez().Poligoni[m.PoligonoCorrente];
    rif = {q.X[m.PassoComando], q.Y[m.PassoComando]};
    return true;
}

// ---------------------------------------------------------------- zoom window

void ComandoZoomFinestra::Avvia(MacchinaComandi& m, const std::string&) {
    m.AvviaStato(StatoMacchina::AngoliZoom, std::nullopt);
    m.Finestra().AggiornaInterruttori();
}

void ComandoZoomFinestra::Elastico(MacchinaComandi& m, int px, int py) {
    m.overlay.Elastico.clear();
    // PassoComando 1 means the first corner is set. The rectangle joins it to the cursor in pixel
    // coordinates.
    if (m.PassoComando == 1) {
        ElementoOverlay e;
        e.Tipo = ElementoOverlay::Rettangolo;
        e.Punti = {m.PrimoPunto, {static_cast<float>(px), static_cast<float>(py)}};
        e.Penna = {255, 0, 0};
        e.Riempito = true;
        e.Pennello = {192, 220, 192};  // money green
        m.overlay.Elastico.push_back(e);
        m.PuntoMobile = {static_cast<float>(px), static_cast<float>(py)};
    }
    m.Finestra().AggiornaOverlay();
}

void ComandoZoomFinestra::Completa(MacchinaComandi& m, Punto2, Punto2) {
    FinestraComandi& f = m.Finestra();
    // The ignored arguments are replaced by PrimoPunto and PuntoMobile, both in window pixels. If
    // the zoom is refused, the window is redrawn and the command stays open.
    if (!ZoomFinestra(m.VistaCorrente(), m.Precedenti(), m.PrimoPunto.X, m.PrimoPunto.Y,
                      m.PuntoMobile.X, m.PuntoMobile.Y, f.Larghezza(), f.Altezza())) {
        f.Ridisegna();
        return;
    }
    m.ChiudiComando();
    f.AggiornaInterruttori();
}

}  // namespace tef
