// The texts of the drawings on a QPainter: the font of a given pixel size and a text placed
// by its top-left corner.
#pragma once

#include <QFont>
#include <QString>

class QPainter;

namespace tef {

// Size in pixels (rounded, at least 1), bold when asked, the family when one is given.
QFont Carattere(double pixel, bool grassetto = false, const QString& famiglia = QString());
// Text with its top-left corner at (x, y) in the painter's font.
void Scrivi(QPainter& p, double x, double y, const QString& t);

}  // namespace tef
