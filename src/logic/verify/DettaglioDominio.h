// What the detail windows of the rupture and first-yield domains show, without the window:
// the point shown (one of the domain's directions, kept for the whole run), the texts of its panels and labels,
// the fit of the section in the drawing, and the compressed part of each polygon on the
// point's side of its neutral axis.
#pragma once

#include <string>
#include <vector>

#include "analysis/Dominio.h"
#include "editor/Vista.h"
#include "model/Sezione.h"
#include "model/Unita.h"

namespace tef {

// The section fitted in a box: its bounding box (polygon vertices, bars and bolts) scaled by
// the smaller of larghezza / width and altezza / height, centred on x = cx, its lowest point
// at y = basso.
struct AdattamentoSezione {
    double Scala = 1;  // pixels per cm
    double Xc = 0, Ymin = 0;
    double Cx = 194, Basso = 278;
    bool Vuoto = true;  // nothing to draw
    double X(double x) const { return Cx + (x - Xc) * Scala; }
    double Y(double y) const { return Basso - (y - Ymin) * Scala; }
};
AdattamentoSezione AdattaSezione(const Sezione& s, double larghezza = 352, double altezza = 260,
                                 double cx = 194, double basso = 278);

// The part of a polygon on the compressed side of the neutral axis of angle theta (y' >=
// yNeutro in the frame turned by theta), cut along the axis and turned back; empty when none.
std::vector<Punto2> ParteCompressaAngolo(const Poligono& q, float theta, float yNeutro);
// The same for the neutral axis of direction k of n (AngoloDirezione).
std::vector<Punto2> ParteCompressa(const Poligono& q, int k, float yNeutro, int n = NumDirezioni);
// Two model points of the neutral axis of angle theta (of direction k of n), spanning the
// section's box.
void AsseNeutroAngolo(const Sezione& s, float theta, float yNeutro, Punto2& a, Punto2& b);
void AsseNeutro(const Sezione& s, int k, float yNeutro, Punto2& a, Punto2& b, int n = NumDirezioni);

// The ten panels of a detail window.
struct TestiDettaglio {
    std::string MrxSez, MrySez, NrcSez, NrtSez;
    std::string xcomprSez, ycomprSez, xtrazSez, ytrazSez;
    std::string Epsc, Epss;  // "%.5f"
    std::string Posizione;   // "%d/%d": the point's number and the domain's points
    bool Converge = true;
};
// Captions of the value labels, set by the opener: "Mrx (%s):" or "Msx (%s):" ...
struct DidascalieDettaglio {
    std::string Mx, My, Nc, Nt, Compr, Traz;
};
DidascalieDettaglio Didascalie(bool rottura, const Parametri& par);

class DettaglioDominio {
public:
    // Index of the point shown, 0 .. Punti() − 1; -1 before the first opening.
    int Indice() const { return indice_; }
    // The number of points of the domain shown (24 at first). A domain of another number
    // of directions keeps the direction shown as near as it has one: the index is scaled.
    void ImpostaPunti(int n);
    int Punti() const { return punti_; }
    void Avanti() { indice_ = indice_ < punti_ - 1 ? indice_ + 1 : punti_ - 1; }
    void Indietro() { indice_ = indice_ > 0 ? indice_ - 1 : 0; }
    // The index actually shown (at least 0).
    int Mostrato() const { return indice_ < 0 ? 0 : indice_; }
    bool Primo() const { return Mostrato() <= 0; }
    bool Ultimo() const { return Mostrato() >= punti_ - 1; }
    TestiDettaglio Testi(const Dominio& d, const Parametri& par) const;

private:
    int indice_ = -1;
    int punti_ = NumDirezioni;
};

}  // namespace tef
