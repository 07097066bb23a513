#include "editor/TestoDisegno.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

namespace tef {

QFont Carattere(double pixel, bool grassetto, const QString& famiglia) {
    QFont f;
    if (!famiglia.isEmpty()) f.setFamily(famiglia);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel))));
    f.setBold(grassetto);
    return f;
}

void Scrivi(QPainter& p, double x, double y, const QString& t) {
    const QFontMetricsF fm(p.font());
    p.drawText(QPointF(x, y + fm.ascent()), t);
}

}  // namespace tef
