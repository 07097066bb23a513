// What the MarginGlobe window shows, without the window: the three-dimensional rupture
// domain of the section, its surface and axes for the turning picture, and the texts of the
// largest moments, the axial limits and the time taken.
#pragma once

#include <string>
#include <vector>

#include "analysis/MarginGlobe.h"
#include "model/Sezione.h"
#include "model/Unita.h"
#include "verify/Vista3D.h"

namespace tef {

struct TestiMarginGlobe {
    // " Valori dei massimi momenti riscontrati "
    std::string Label2, Label3;  // "Mrx (%s): …", "Mry (%s): …"
    std::string Label4, Label5;  // "con Nr (%s): …"
    // " Valori limite di Nd ": compression (blue), tension (red)
    std::string Label6, Label8, Label10;  // "Compr. (%s): …", "Mrx (%s): …", "Mry (%s): …"
    std::string Label7, Label1, Label9;   // "Traz. (%s): …", "Mrx (%s): …", "Mry (%s): …"
    std::string Panel1;                   // "Tempo elaborazione: %g"
};

class VerificaMarginGlobe {
public:
    // CalcolaMarginGlobe about the section's pole.
    void Calcola(Sezione& s, int fili = 1);
    const MarginGlobe& Globo() const { return g_; }
    bool Esiste() const { return g_.Esiste; }

    // Values "%.*f" in the user's units; "n.d." where the section has no domain.
    TestiMarginGlobe Testi(const Parametri& par) const;
    // Lines written in the picture when there is no domain; empty otherwise.
    std::vector<std::string> Messaggio() const;

    std::vector<Quadrilatero> Superficie() const { return SuperficieGlobo(g_); }
    // Ends of the N axis: the N of the last slice (maroon) and of the second (red).
    Punto3 FineAsseNUltima() const;
    Punto3 FineAsseNSeconda() const;
    static constexpr double LunghezzaAssiMomenti = 1e6;

private:
    MarginGlobe g_;
    bool calcolato_ = false;
};

}  // namespace tef
