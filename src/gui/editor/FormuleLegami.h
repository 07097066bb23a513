// The formulas of the concrete laws drawn by the program (no picture files): a small
// typesetter for one-line formulas with fractions, powers, indices and square roots,
// and the formula of each law 0..7 written with it.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace tef {

// Lines of the formula of a concrete law (0..7) in the typesetter's markup:
//   \frac{a}{b}  fraction      x^{n}  power      e_{c0}  index      \sqrt{a}  root
//   \r{text}     upright text (letters are otherwise set in italics, as variables)
QStringList FormulaLegame(int legame);

// Draws the lines of a formula, stacked and left-aligned, inside `area`: the size is the
// largest that fits, at most `pixel` pixels for the main text.
void DisegnaFormula(QPainter& p, const QRectF& area, const QStringList& righe, int pixel = 17);

}  // namespace tef
