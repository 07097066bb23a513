// Forward-diagonal hatching ("/") of an area on any QPainter, with its spacing and pen width
// in device units, so that a printer page shows the same hatch as the screen.
#pragma once

#include <QColor>

class QPainter;
class QPainterPath;

namespace tef {

void Tratteggia(QPainter& p, const QPainterPath& area, const QColor& colore, double passo,
                double spessore);

}  // namespace tef
