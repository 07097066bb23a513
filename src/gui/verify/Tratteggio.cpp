#include "verify/Tratteggio.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace tef {

void Tratteggia(QPainter& p, const QPainterPath& area, const QColor& colore, double passo,
                double spessore) {
    if (area.isEmpty() || !(passo > 0)) return;
    const QRectF r = area.boundingRect();
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(QPen(colore, spessore));
    p.setBrush(Qt::NoBrush);
    // Lines x + y = c (window y downwards: they rise to the right), passo apart along x.
    const double c0 = std::floor((r.left() + r.top()) / passo) * passo;
    for (double c = c0; c <= r.right() + r.bottom() + passo; c += passo)
        p.drawLine(QPointF(c - r.bottom(), r.bottom()), QPointF(c - r.top(), r.top()));
    p.restore();
}

}  // namespace tef
