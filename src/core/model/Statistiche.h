// Figures of the "Statistiche" window: vertices of the first six polygons and bars.
#pragma once

#include <array>

#include "model/Sezione.h"

namespace tef {

constexpr int PoligoniStatistiche = 6;

struct Statistiche {
    std::array<int, PoligoniStatistiche> VerticiPoligono{};  // polygons 1..6, 0 when missing
    int NumArmature = 0;
    float Percentuale = 0;  // 100 × (vertices of polygons 1..6 + bars) × 0.00125
};

Statistiche CalcolaStatistiche(const Sezione& s);

}  // namespace tef
