// Built-in material catalogues (concrete classes, bar, structural and bolt steels,
// confidence factors, bar diameters) and the design values derived from them.
// The bolt diameters and their areas are AreeBulloni in model/Sezione.h.
#pragma once

#include "model/Sezione.h"

#include <array>
#include <cstring>

namespace tef {

// A concrete class: name and cubic strength Rck, daN/cm².
struct ClasseCls {
    const char* Nome;
    float Rck;
};

constexpr int NumClassiCls = 16;
inline constexpr std::array<ClasseCls, NumClassiCls> ClassiCls = {{
    {"C8/10", 100},
    {"C12/15", 150},
    {"C16/20", 200},
    {"C20/25", 250},
    {"C25/30", 300},
    {"C28/35", 350},
    {"C32/40", 400},
    {"C35/45", 450},
    {"C40/50", 500},
    {"C45/55", 550},
    {"C50/60", 600},
    {"C55/67", 670},
    {"C60/75", 750},
    {"C70/85", 850},
    {"C80/95", 950},
    {"C90/105", 1050},
}};
constexpr int ClasseClsDefault = 4;  // "C25/30", the class of new concrete polygons

// A steel grade with the characteristic yield strength fyk (daN/cm²) and the partial
// factor that choosing the grade puts in the materials window.
struct GradoAcciaio {
    const char* Nome;
    float Fyk;
    float Gamma;
};

// A structural-steel grade: choosing it sets fyk only, the partial factor stays as typed.
struct GradoAcciaioProf {
    const char* Nome;
    float Fyk;
};

inline constexpr std::array<GradoAcciaio, 7> TipiAccArm = {{
    {"B450C", 4500, 1.15f},
    {"B450A", 4500, 1.15f},
    {"Classe 4.6", 2400, 1.25f},
    {"Classe 5.6", 3000, 1.25f},
    {"Classe 6.8", 4800, 1.25f},
    {"Classe 8.8", 6400, 1.25f},
    {"Classe 10.9", 9000, 1.25f},
}};

inline constexpr std::array<GradoAcciaioProf, 5> TipiAccProf = {{
    {"S235", 2350},
    {"S275", 2750},
    {"S315", 3150},
    {"S420", 4200},
    {"S460", 4600},
}};

// Bolt classes: the "Classe ..." rows of the bar-steel list.
inline constexpr std::array<GradoAcciaio, 5> TipiAccBull = {{
    TipiAccArm[2],
    TipiAccArm[3],
    TipiAccArm[4],
    TipiAccArm[5],
    TipiAccArm[6],
}};

// Confidence factors offered for every steel and for the concrete ("%.2f" in the lists).
inline constexpr std::array<float, 3> FattoriConfidenza = {1.00f, 1.20f, 1.35f};

// Bar diameters offered by the default-diameter box, mm (any other value may be typed).
inline constexpr std::array<float, 22> DiametriBarre = {
    4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 26, 27, 28, 30, 32, 34, 36, 38, 40,
};
constexpr float DiametroBarraDefault = 12;

// Position of the entry whose Nome equals nome exactly (case-sensitive), -1 when none.
template <class T, std::size_t N>
int IndiceNome(const std::array<T, N>& lista, const char* nome) {
    if (nome == nullptr) return -1;
    for (std::size_t i = 0; i < N; ++i)
        if (std::strcmp(lista[i].Nome, nome) == 0) return static_cast<int>(i);
    return -1;
}

// Index of a concrete class by exact, case-sensitive name; -1 when it is not one of the 16.
inline int IndiceClasseCls(const char* nome) { return IndiceNome(ClassiCls, nome); }

// Design strength of a concrete class, daN/cm²: RFck * Rck * LunghDurata / GammaCls.
// 0 for a name that is not a class, and 0 when GammaCls is 0 (a box left without a number
// stores 0; an infinite strength would poison every resultant).
float FdCls(const ParametriCls& par, const char* classe);

// Characteristic cylinder strength of a class, MPa: RFck * Rck / 10 (0 for an unknown name).
float FckCls(const ParametriCls& par, const char* classe);

struct DeformazioniCalcestruzzo {
    float Epsc0;  // strain at peak stress
    float Epscu;  // ultimate strain
};

// Strains of a class from its fck: 0.002 / 0.0035 up to fck 49.8 MPa, the high-strength
// formulas above it. Depend only on RFck and the class. An unknown name has fck 0.
DeformazioniCalcestruzzo DeformazioniCls(const ParametriCls& par, const char* classe);

// Design yield strength fyk / (gamma * fc); 0 when gamma * fc is 0.
float FydAcciaio(float fyk, float gamma, float fc);

// Recomputes a steel's Fyd from its Fyk, Gamma and FC, then EpsYd = -Fyd/E.
void RicalcolaFyd(Acciaio& a);

// For every polygon with AutomFd = 1: law 8 takes AccProf.Fyd; laws up to 7 whose Classe
// is one of the 16 classes take FdCls. Every other polygon keeps its Fd. Does not touch
// the strains nor Modificato (the caller sets it).
void AggiornaFdPoligoni(Sezione& s);

}  // namespace tef
