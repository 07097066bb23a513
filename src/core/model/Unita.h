// Display units: the four groups, their conversions and the parameters file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tef {

enum GruppoUnita { GrLunghezze = 0, GrForze = 1, GrMomenti = 2, GrTensioni = 3 };

constexpr const char* NomeFileParametri = "Tef-param.cpx";  // in the program's folder
constexpr int MaxDecimali = 6;                              // UnitaMisura::Decimali is 0..6
constexpr int MaxIntervallo = 120;  // Parametri::IntervalloAutosalva is 0..120 minutes

struct UnitaMisura {
    float Fattore = 1;        // display = internal * Fattore
    char Etichetta[12] = "";  // UTF-8 in memory ("daN/cm²"); Windows-1252 in the file
    int32_t Decimali = 0;     // 0..6
};

// The display units and the autosave interval, kept beside the model and not reset with it.
struct Parametri {
    std::array<UnitaMisura, 4> Unita;
    int32_t IntervalloAutosalva = 5;  // minutes, 0 = off
    // Ultimate checks: "Direzioni del dominio" (24, 36, 72 or 144) and "Mr/M lungo la retta
    // d'azione". Kept after the interval in the parameters file: a file written before
    // has neither and reads with these defaults.
    int32_t DirezioniDominio = 24;
    bool CoefficienteEsatto = false;
};

// One entry of a group's unit table, as the units window offers it.
struct SceltaUnita {
    const char* Etichetta;
    float Fattore;
    const char* TestoFattore;  // as shown: "10.00", "0.00102", "0.0000102" ...
};
const std::vector<SceltaUnita>& TabellaUnita(int gruppo);

Parametri ParametriDefault();  // cm 1, daN 0, daNcm 0, daN/cm² 2; interval 5

// Number in a typed text, "." as decimal point; a text without a number reads as 0.
float LeggiNumero(const std::string& testo);

// "%.*f" of value * Fattore with the group's decimals.
std::string Mostra(const Parametri& p, int gruppo, float valore);
// Typed text / Fattore.
float Leggi(const Parametri& p, int gruppo, const std::string& testo);
// "(%s)" with the group's label.
std::string EtichettaTra(const Parametri& p, int gruppo);

// Replaces a factor inside one of its group's bands by the band's exact value.
float SnapFattore(int gruppo, float fattore);

// Index of the table entry a group's unit selects (factor within the bands, label on ties);
// -1 when no entry has that factor.
int IndiceUnita(int gruppo, const UnitaMisura& u);

// Reads the parameters file over p; false (p unchanged) when it cannot be opened.
// Lines may end in CR LF or LF. Where the file breaks off or is damaged, what could not
// be read keeps its value in p (a group is taken whole or not at all; a factor that is
// not positive is refused); decimals are kept within 0..6, the interval within 0..120.
bool LeggiParametri(const std::string& percorso, Parametri& p);
// Writes the whole parameters file (CR LF, Windows-1252 labels); false when it fails.
bool ScriviParametri(const std::string& percorso, const Parametri& p);

}  // namespace tef
