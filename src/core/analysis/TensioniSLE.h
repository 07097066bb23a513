// Serviceability stresses: the linear stress field of the cracked homogenised section
// under N, Mx, My about the pole, the stress at any vertex, bar or bolt, and the extreme
// stresses that the SLE window, the summary and the report show.
#pragma once

#include <vector>

#include "analysis/Geometria.h"
#include "analysis/Polo.h"
#include "model/Sezione.h"

namespace tef {

enum class EsitoSLE {
    Risolto,
    Singolare,       // the reacting section cannot carry the load (zero area or determinant)
    NonConvergente,  // the neutral axis kept moving for MaxPassiSLE passes
    FuoriCampo,      // actions or coordinates beyond what single precision can carry
};

constexpr int MaxPassiSLE = 200;

// σ(x, y) = Sigma0 + GradY·(y − Ys) + GradX·(x − Xs) of the reference material, daN/cm²,
// compression positive, and the area moments of the reacting section about the pole.
// Without a solution every value is 0.
struct PianoTensioni {
    float Sigma0 = 0, GradY = 0, GradX = 0;
    float A = 0, Sx = 0, Sy = 0, Ix = 0, Iy = 0, Ixy = 0;
    double Xs = 0, Ys = 0;  // the pole of the plane
    EsitoSLE Esito = EsitoSLE::Risolto;
    int Passi = 0;

    bool Risolto() const { return Esito == EsitoSLE::Risolto; }
    float Sigma(float x, float y) const {
        return static_cast<float>(Sigma0 + GradY * (y - Ys) + GradX * (x - Xs));
    }
};

// Solves the cracked section: concrete only where compressed, polygons with Traz whole,
// bars always, bolts only in tension. Writes every bolt's Attivo (1 where σ <= 0).
// N = Mx = My = 0 gives all zeros and leaves the bolts alone. Actions or points of the
// section beyond the limits of the values read from a file (forces 1e12 daN, moments
// 1e14 daNcm, coordinates 1e8 cm) give FuoriCampo, the bolts left alone.
PianoTensioni RisolviSLE(Sezione& s, const Polo& polo, float N, float Mx, float My);

// Stress of a material point: the plane value times its homogenisation coefficient.
inline float TensionePunto(const PianoTensioni& p, float x, float y, float coeff) {
    return p.Sigma(x, y) * coeff;
}
float TensioneVertice(const Sezione& s, const PianoTensioni& p, int poligono, int vertice);
float TensioneBarra(const Sezione& s, const PianoTensioni& p, int barra);
float TensioneBullone(const Sezione& s, const PianoTensioni& p, int bullone);

// An extreme at a polygon vertex (numbers from 0; -1 when none was found).
struct EstremoVertice {
    float Valore = 0;
    int Poligono = -1, Vertice = -1;
    bool Trovato() const { return Poligono >= 0; }
};
// An extreme at a bar or bolt (number from 0; -1 when none was found).
struct EstremoAcciaio {
    float Valore = 0;
    int Indice = -1;
    bool Trovato() const { return Indice >= 0; }
};

// The extremes of one counted-vertex polygon: counted are the vertices whose stress is >= 0
// and every vertex of a polygon that reacts in tension.
struct EstremiPoligonoSLE {
    int Contati = 0;
    EstremoVertice Max{-100000}, Min{100000};
};

// The extremes of one solution, in model order; a later point replaces an extreme only
// when strictly higher (lower).
struct EstremiSLE {
    // The SLE window's record (and tef-calc's): values start at 0, so a highest value
    // exists only where something is compressed and a lowest only where in tension.
    EstremoVertice ClsMax;          // every vertex of every polygon
    EstremoVertice TrazMin;         // vertices of the polygons that react in tension
    EstremoAcciaio ArmMax, ArmMin;  // bars that are not frozen
    EstremoAcciaio BullMin;         // bolts that are not frozen

    // The summary's and the report's record: counted vertices only, from ∓100000.
    std::vector<EstremiPoligonoSLE> Poligoni;  // one per polygon (Contati 0 without vertices)
    EstremoVertice ContatoMax{-100000}, ContatoMin{100000};
    EstremoAcciaio BarraMax{-100000}, BarraMin{100000};  // bars that are not frozen
};

EstremiSLE CalcolaEstremiSLE(const Sezione& s, const PianoTensioni& p);

// Folds one combination's window record into the envelope of all combinations
// (combinations in table order; the earlier extreme wins ties).
void AggiungiInviluppo(EstremiSLE& inviluppo, const EstremiSLE& combinazione);

}  // namespace tef
