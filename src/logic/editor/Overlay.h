// Items drawn over the picture of the section between two repaints: rubber bands, the snap
// marker, first-point markers and dialogs' previews.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/Vista.h"

namespace tef {

struct Colore {
    uint8_t R = 0, G = 0, B = 0;
};

// One item drawn over the section.
struct ElementoOverlay {
    enum Forma { Linea, Polilinea, Rettangolo, Quadrato, Croce, Testo, Poligono };
    Forma Tipo = Linea;
    std::vector<Punto2> Punti;  // window pixels, or model cm when InModello
    bool InModello = false;
    Colore Penna;
    bool Punteggiata = false;
    int Spessore = 1;
    bool Riempito = false;
    Colore Pennello;
    bool Tratteggio = false;  // Riempito with a diagonal hatch instead of a solid brush
    float Lato = 3;           // half side of a square or cross, pixels
    std::string Scritta;      // Testo: top-left at Punti[0] + (DX, DY) pixels
    float DX = 0, DY = 0;
};

struct Overlay {
    std::vector<ElementoOverlay> Elastico;   // rebuilt on every mouse move
    std::vector<ElementoOverlay> Marcatori;  // kept until the command ends (first points)
    std::vector<ElementoOverlay> Anteprima;  // dialogs' previews (side editor)
    bool Aggancio = false;                   // snap marker at PuntoAggancio (model)
    Punto2 PuntoAggancio;
    void Svuota() { *this = Overlay{}; }
};

}  // namespace tef
