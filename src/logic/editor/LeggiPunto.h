// The typed-point parser of the point-entry field. Forms (values in the display length unit,
// divided by its factor L; angles in degrees counter-clockwise from +x):
//   "a,b"    absolute point            "@a,b"   relative to the last point
//   "a<b"    polar absolute            "@a<b"   polar relative
//   "=v,p"   vertex v of polygon p (both from 1)
//   "d" or "@d"  distance d from the last point towards the mouse cursor (ortho: along the
//            dominant axis of the cursor's offset)
// The separator is the first "," or "<" after the optional "@"; "." is the decimal point.
#pragma once

#include <optional>
#include <string>

#include "editor/Vista.h"
#include "model/Sezione.h"

namespace tef {

struct ContestoPunto {
    float FattoreLunghezza = 1;  // Fattore of the length unit
    const Sezione* Sez = nullptr;
    Vista VistaCorrente;
    float CursoreX = 0, CursoreY = 0;  // mouse position, window pixels
    bool Ortho = false;
};

// The model point of a typed text; nothing when the text is empty or unreadable, a vertex
// number is out of range, or the distance form has no direction (cursor on the base).
std::optional<Punto2> LeggiPunto(const std::string& testo, Punto2 base, const ContestoPunto& c);

// A whole text read as one number ("." decimal point, blanks around allowed; a field holds
// one number, so a lone decimal comma, "30,5", reads as 30.5).
bool LeggiReale(const std::string& testo, double& valore);
bool LeggiIntero(const std::string& testo, long& valore);

}  // namespace tef
