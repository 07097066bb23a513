// What the program reads from a file: counts and magnitudes beyond these limits are
// refused with the line that holds them, so that no value read can overflow the
// computations (an infinite stress, a moment printed as null) or fill the memory.
#pragma once

#include <string>
#include <string_view>

namespace tef {

// Items of one file (the 500 vertices of a polygon and the 50 combinations are the
// model's own tables).
constexpr int MaxPoligoniFile = 10000;
constexpr int MaxArmatureFile = 100000;
constexpr int MaxBulloniFile = 100000;

// Largest magnitudes, in internal units.
enum class Campo {
    Coordinata,    // cm: 1000 km, georeferenced drawings included
    Diametro,      // mm
    Area,          // cm²
    Tensione,      // daN/cm²: strengths and moduli
    Deformazione,  // strains
    Coefficiente,  // partial and confidence factors, homogenisation, hardening, ratios
    Forza,         // daN
    Momento,       // daNcm
};
float MassimoCampo(Campo c);

enum class EsitoValore { Ok, NonNumero, FuoriCampo };
// A whole word read as a number of the field: not a number, or beyond its magnitude.
EsitoValore LeggiValore(std::string_view parola, Campo c, float& valore);

// The text of a refusal: "valore fuori campo (1e+20, ammesso da -1e+08 a 1e+08)".
std::string MsgFuoriCampo(std::string_view valore, Campo c);

// The smallest and largest factor of a display unit (the tables go from 1.02e-5 to 1e5).
constexpr float MinFattoreUnita = 1e-6f;
constexpr float MaxFattoreUnita = 1e6f;

}  // namespace tef
