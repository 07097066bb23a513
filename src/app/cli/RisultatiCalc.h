// Everything tef-calc computes for one section, and the two ways of writing it out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/CoefficienteSicurezza.h"
#include "analysis/EstremiReali.h"
#include "analysis/Geometria.h"
#include "analysis/MarginGlobe.h"
#include "analysis/MomentoCurvatura.h"
#include "analysis/Riepilogo.h"
#include "analysis/TensioniSLE.h"
#include "analysis/VerificheSLE.h"
#include "model/ControlloInput.h"
#include "model/Sezione.h"
#include "model/TabellaCsv.h"
#include "model/Unita.h"

namespace tef::cli {

struct RisultatoCombinazione {
    int Numero = 0;  // 1-based, as the user sees it
    Combinazione C;
    // Serviceability.
    PianoTensioni Piano;
    EstremiSLE Estremi;
    VerificheSLE Verifiche;
    EstremiReali Reali;  // the JSON's cls_max, arm_max, arm_min
    // Ultimate: the domains are the moment–curvature levels 11 (rupture) and 1 (first yield).
    bool Dominio = false;
    MomentoCurvatura MC;
    // The domains in the chosen number of directions (levels 11 and 1 of MC for 24).
    tef::Dominio Rottura, Snervamento;
    EsitoCoefficiente Coefficiente;
    EsitoEsatto Esatto;             // the capacity along the load ray, always computed
    EsitoEsatto SnervamentoEsatto;  // the first-yield moment along the load ray
    DiagrammaMC Diagramma;
    std::optional<float> Duttilita;
};

struct RisultatiCalc {
    std::string File;      // the name of the input file, without its folder
    std::string Versione;  // the header read
    Sezione S;
    ProprietaGeometriche Geometria;
    Contorno Nocciolo;
    ControlliInput Controlli;
    LimitiAssiali Limiti;
    // What the section lacks to have a resistance domain ("" when it has one): without it
    // no ultimate combination is computed, whatever its N.
    std::string SenzaDominio;
    std::vector<RisultatoCombinazione> Combinazioni;
    RiepilogoVerifiche Riepilogo;
    bool ConGlobo = false;
    MarginGlobe Globo;
    OpzioniSLU Opzioni;  // directions of the domains, coefficient of the summary
};

// Computes on r.S (loaded by the caller): geometry, kern, input check, limits and the
// summary always; with `completi` every combination's stresses, domains and
// moment–curvature; with `globo` the three-dimensional domain. `av` follows the searches.
void CalcolaRisultati(RisultatiCalc& r, bool completi, bool globo, const OpzioniSLU& o = {},
                      Avanzamento* av = nullptr);

// The JSON document (internal units, 1-based numbers, null for what does not exist).
std::string DocumentoJson(const RisultatiCalc& r);

// A short table of every combination, like the summary window, in the display units.
std::string TabellaTesto(const RisultatiCalc& r, const Parametri& unita);
// The rows of that table with their headings.
TabellaTesti TabellaRiepilogo(const RisultatiCalc& r, const Parametri& unita);

// The tables as CSV files in the folder `cartella` (made when missing), in the display
// units: "combinazioni.csv", "riepilogo.csv", and for each combination k
// "sle_comb_k.csv" (extreme stresses), or "slu_comb_k_rottura.csv",
// "slu_comb_k_snervamento.csv" (domain points) and "mcurv_comb_k.csv" (moment–curvature).
// Needs the complete results. False, with the file in `errore`, when one cannot be written.
bool ScriviTabelleCsv(const RisultatiCalc& r, const Parametri& unita, const std::string& cartella,
                      FormatoCsv formato, std::string& errore);

}  // namespace tef::cli
