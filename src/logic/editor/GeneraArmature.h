// Where the bar and bolt generators put their bars: at a polygon's corners with a cover,
// along its sides at a spacing, on a circle, along a line. Positions only; the commands add
// the records, one by one under the duplicate rule.
#pragma once

#include <optional>
#include <vector>

#include "editor/Vista.h"
#include "model/Sezione.h"

namespace tef {

// A series never holds more bars than this: a spacing so small that it would give more is
// refused (MsgTroppeArmature).
constexpr int MaxArmatureSerie = 10000;
extern const char* const MsgTroppeArmature;

// Vertex j of q (n >= 2 vertices, 0 <= j < n) moved along the bisector of its corner by d
// over the sine of the half-angle, so that it lies d from both sides' lines (inwards on a
// clockwise convex polygon for d > 0); that sine in *seno. Not finite when the sides fold.
Punto2 VerticeSpostato(const Poligono& q, int j, float d, float* seno = nullptr);
// The bar at vertex j of q at distance c from both sides' lines: inside a clockwise convex
// polygon when `interne`. Nothing when the two sides fold onto each other.
std::optional<Punto2> PosizioneSpigolo(const Poligono& q, int j, float c, bool interne);
// The corner positions of every vertex, in vertex order; nothing when one cannot be found.
std::optional<std::vector<Punto2>> PosizioniSpigoli(const Poligono& q, float c, bool interne);

// The bars between two consecutive corner bars A and B at spacing p (> 0): t(L/p) bars at
// spacing p centred on the segment. Nothing when they would be more than MaxArmatureSerie.
std::optional<std::vector<Punto2>> PosizioniLato(Punto2 A, Punto2 B, float p);

// Num bars on a circle of radius R about c, the first straight above, then clockwise.
std::vector<Punto2> PosizioniCerchio(Punto2 c, float R, int num);

// The bars of a line from A to B, in the order they are placed: the end bar at A (when
// `estremi` and the series does not start on A), the series, the end bar at B (when
// `estremi` and the position after the series is not B). With `passoCostante` the series
// has spacing `passo` and is centred on the line; otherwise it has `nBarre` + 1 equal steps
// starting one step from A. Nothing for a line of zero length or more than
// MaxArmatureSerie bars.
std::optional<std::vector<Punto2>> PosizioniLinea(Punto2 A, Punto2 B, bool passoCostante,
                                                  float passo, int nBarre, bool estremi);

}  // namespace tef
