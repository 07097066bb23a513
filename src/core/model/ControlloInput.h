// Input check of the section: five geometric checks that only warn, never block, and the
// values no section can have (a negative bar diameter, a zero ultimate strain...), which
// still read from a file but block every verification: their results would mean nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Sezione.h"

namespace tef {

constexpr int NumControlliInput = 5;

// Messages of the five checks, failed ("%d": 1-based numbers) and passed.
extern const char* const MsgVerticiInsufficienti;  // polygon
extern const char* const MsgVerticiSufficienti;
extern const char* const MsgPoligonoIntrecciato;  // polygon
extern const char* const MsgNessunIntreccio;
extern const char* const MsgPoligonoDentroAltro;  // polygon
extern const char* const MsgNessunaIntersezione;
extern const char* const MsgBarraEsterna;  // bar
extern const char* const MsgNessunaBarraEsterna;
extern const char* const MsgVuotoIncongruente;  // void, containing polygon
extern const char* const MsgVuotiCongruenti;

// Outcome of one check: the message to show and the items to mark as selected.
struct EsitoControllo {
    bool Superato = true;
    std::string Messaggio;
    int Poligono = -1;         // polygon whose vertices Vertici are marked, -1 none
    std::vector<int> Vertici;  // vertex indices of Poligono
    int Armatura = -1;         // bar to mark, -1 none
};

// One impossible value: the item that holds it and the message naming both.
struct ValoreImpossibile {
    std::string Messaggio;  // "Armatura n.3: diametro = -12 mm non ammesso (maggiore di 0)"
    int Poligono = -1;      // item to mark, -1 none
    int Armatura = -1;
    int Bullone = -1;
};

// Every impossible value of the parts of the section that take part in a verification:
// polygons with vertices (fd < 0; εcu <= 0; εc0 <= 0 for a concrete law, < 0 for steel),
// bars and bolts not frozen (diameter or area <= 0), the bar and bolt steels when bars or
// bolts are there (fyd, E, γ, FC <= 0; εud >= 0; hardening <= 0; homogenisation < 0), the
// concrete's confidence factor FC <= 0 when a concrete polygon is there. Empty: the
// verifications may run.
std::vector<ValoreImpossibile> ValoriImpossibili(const Sezione& s);
// The list as text, one value per line, for a refusal message.
std::string TestoValoriImpossibili(const std::vector<ValoreImpossibile>& v);
// Heading of a refused verification.
extern const char* const MsgVerificaImpossibile;

struct ControlliInput {
    std::array<EsitoControllo, NumControlliInput> Esiti;
    std::vector<ValoreImpossibile> Impossibili;
    // 0 when every check passes and no value is impossible, otherwise the number of failed
    // checks plus the number of impossible values.
    int Risultato() const;
};

// Point-in-polygon by a horizontal ray towards +x (half-open rule on the sides' y range).
bool PuntoNelPoligono(const Poligono& p, float x, float y);

// 0 when (x, y) lies in a void that has vertices, otherwise the number of solid polygons
// (Omog > 0, with vertices) containing it; polygon `escluso` (-1: none) is not looked at.
int ContaContenitori(const Sezione& s, float x, float y, int escluso);

// Runs the five checks in order (vertex count, self-crossing, nesting, bars, voids); each
// reports the first offender met; then lists the impossible values. Changes nothing.
ControlliInput ControlloInput(const Sezione& s);

// Marks the offending items of the checks as selected (the window does it when it opens).
void SegnaControlliInput(Sezione& s, const ControlliInput& c);

}  // namespace tef
