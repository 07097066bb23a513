// Input check of the section: five geometric checks that only warn, never block.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Sezione.h"

namespace tef {

constexpr int NumControlliInput = 5;

// Messages of the five checks, failed ("%d": 1-based numbers) and passed.
extern const char* const MsgVerticiInsufficienti;   // polygon
extern const char* const MsgVerticiSufficienti;
extern const char* const MsgPoligonoIntrecciato;    // polygon
extern const char* const MsgNessunIntreccio;
extern const char* const MsgPoligonoDentroAltro;    // polygon
extern const char* const MsgNessunaIntersezione;
extern const char* const MsgBarraEsterna;           // bar
extern const char* const MsgNessunaBarraEsterna;
extern const char* const MsgVuotoIncongruente;      // void, containing polygon
extern const char* const MsgVuotiCongruenti;

// Outcome of one check: the message to show and the items to mark as selected.
struct EsitoControllo {
    bool Superato = true;
    std::string Messaggio;
    int Poligono = -1;           // polygon whose vertices Vertici are marked, -1 none
    std::vector<int> Vertici;    // vertex indices of Poligono
    int Armatura = -1;           // bar to mark, -1 none
};

struct ControlliInput {
    std::array<EsitoControllo, NumControlliInput> Esiti;
    // 0 when every check passes, otherwise the number of failed checks.
    int Risultato() const;
};

// Point-in-polygon by a horizontal ray towards +x (half-open rule on the sides' y range).
bool PuntoNelPoligono(const Poligono& p, float x, float y);

// 0 when (x, y) lies in a void that has vertices, otherwise the number of solid polygons
// (Omog > 0, with vertices) containing it; polygon `escluso` (-1: none) is not looked at.
int ContaContenitori(const Sezione& s, float x, float y, int escluso);

// Runs the five checks in order (vertex count, self-crossing, nesting, bars, voids); each
// reports the first offender met. Changes nothing.
ControlliInput ControlloInput(const Sezione& s);

// Marks the offending items of the checks as selected (the window does it when it opens).
void SegnaControlliInput(Sezione& s, const ControlliInput& c);

}  // namespace tef
