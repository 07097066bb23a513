// Ultimate and first-yield domains: the axial limits of the section, the strain
// configurations at rupture, at first yield and at a given curvature, the neutral-axis
// search that balances N, and the domain of resisting moments in 24 directions.
#pragma once

#include <array>

#include "analysis/Integrazione.h"
#include "analysis/Polo.h"
#include "model/Sezione.h"

namespace tef {

enum TipoConfigurazione { Rottura = 0, Snervamento = 1, Curvatura = 2 };

struct LimitiAssiali {
    float NmaxCompr = 0, MrxCompr = 0, MryCompr = 0;  // pure compression resistance
    float NmaxTraz = 0, MrxTraz = 0, MryTraz = 0;     // pure tension resistance (<= 0)

    // NmaxTraz <= N <= NmaxCompr, bounds included.
    bool Contiene(float n) const { return NmaxTraz <= n && n <= NmaxCompr; }
};

// Pure compression (uniform strain at the smallest Epsc0) and pure tension (every bar and
// bolt at its design strength) about the pole (x0, y0), in the frame of the copy.
LimitiAssiali CalcolaLimitiAssiali(const SezioneRuotata& sr, float x0, float y0);
// The same for the model section about its pole.
LimitiAssiali CalcolaLimitiAssiali(const Sezione& s, const Polo& polo);

// The strains of the top fibre (Epsc) and of the lowest active steel (Epss).
struct Deformazioni {
    float Epsc = 0, Epss = 0;
};

// Ultimate strains for the neutral axis yn in the frame of the copy (its YMax, T, YMin).
Deformazioni LimitiRottura(const SezioneRuotata& sr, float yn);
// First-yield strains: as LimitiRottura with the steels' design yield strains.
Deformazioni LimitiSnervamento(const SezioneRuotata& sr, float yn);
// Strains at the curvature kappa (1/cm) with the neutral axis at yn.
Deformazioni ConCurvatura(float ymax, float ymin, float yn, float kappa);

// Result of a neutral-axis search (coordinates in the frame of the copy).
struct Risultanti {
    float Nc = 0, xc = 0, yc = 0;
    float Nt = 0, xt = 0, yt = 0;
    float yNeutro = 0, epsc = 0, epss = 0;
    bool Converge = false;  // |N − (Nc + Nt)| <= 1 daN reached
    int Passi = 0;
};

constexpr int MaxPassiEquilibrio = 2000;

// Moves the neutral axis (double precision) until the resultants balance N within 1 daN,
// or the step falls below 1e-6 cm, or MaxPassiEquilibrio passes have run. Precondition:
// NmaxTraz <= N <= NmaxCompr of the same copy; kappa is read only for Curvatura.
Risultanti CercaEquilibrio(const SezioneRuotata& sr, float n, TipoConfigurazione tipo,
                           float kappa, LavoroStrisce& lavoro);
Risultanti CercaEquilibrio(const SezioneRuotata& sr, float n, TipoConfigurazione tipo,
                           float kappa = 0);

// One direction of a domain (or of a curvature level), back in the model frame except
// yNeutro, which stays in the frame of its direction.
struct PuntoDominio {
    float Mx = 0, My = 0;
    float Nc = 0, Nt = 0;
    float xc = 0, yc = 0, xt = 0, yt = 0;
    float epsc = 0, epss = 0, yNeutro = 0;
    float Curvatura = 0;     // moment–curvature levels only (1/cm)
    bool Converge = true;    // the search met the 1 daN tolerance
};

enum class EsitoDominio {
    Calcolato,
    SenzaAcciaio,   // no bar or bolt that is not frozen, or no polygon: no domain exists
    FuoriLimiti,    // N outside [NmaxTraz, NmaxCompr]
};

struct Dominio {
    float N = 0;
    EsitoDominio Esito = EsitoDominio::SenzaAcciaio;
    std::array<PuntoDominio, NumDirezioni> Punti{};

    bool Esiste() const { return Esito == EsitoDominio::Calcolato; }
};

// Turns a search result of the copy back to the model frame and takes the moments about
// the pole.
PuntoDominio PuntoDaRisultanti(const SezioneRuotata& sr, const Risultanti& r, const Polo& polo);

// True when the section can have a domain: a polygon with vertices and an active bar or bolt.
bool HaDominio(const Sezione& s);

// The domain at N of kind tipo (Rottura or Snervamento) in the 24 directions k = 0 … 23.
// fili > 1 computes the directions on that many threads, with the same numbers.
Dominio CalcolaDominio(const Sezione& s, const Polo& polo, float n, TipoConfigurazione tipo,
                       int fili = 1);

// Number of threads the heavy computations use by default (the machine's cores).
int FiliDisponibili();

}  // namespace tef
