#include "verify/Disegno3D.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tef {

namespace {

QPointF Schermo(const Vista3D& v, const QPointF& c, const Punto3& a) {
    const Pixel px = v.Proietta(a, c.x(), c.y());
    return QPointF(px.X, px.Y);
}

}  // namespace

void CorniceFigura(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 5, 5);
    p.setBrush(Qt::NoBrush);
    QPainterPath clip;
    clip.addRoundedRect(r, 5, 5);
    p.setClipPath(clip);
}

void DisegnaSuperficie(QPainter& p, const std::vector<Quadrilatero>& q, const Vista3D& v,
                       const QPointF& centro) {
    const std::vector<int> ordine = OrdinePittore(q, v);
    p.setPen(QPen(Qt::black, 1));
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        const ColoreRgb c =
            ColoreQuadrilatero(static_cast<int>(i), static_cast<int>(ordine.size()));
        p.setBrush(QColor(c.R, c.G, c.B));
        QPolygonF poly;
        for (const Punto3& a : q[ordine[i]]) poly << Schermo(v, centro, a);
        p.drawPolygon(poly);
    }
    p.setBrush(Qt::NoBrush);
}

void Segmento3D(QPainter& p, const Vista3D& v, const QPointF& centro, const Punto3& a,
                const Punto3& b, const QColor& colore, double spessore) {
    p.setPen(QPen(colore, spessore));
    p.drawLine(Schermo(v, centro, a), Schermo(v, centro, b));
}

void Spezzata3D(QPainter& p, const Vista3D& v, const QPointF& centro,
                const std::vector<Punto3>& punti, const QColor& colore, double spessore) {
    if (punti.size() < 2) return;
    QPolygonF poly;
    for (const Punto3& a : punti) poly << Schermo(v, centro, a);
    p.setPen(QPen(colore, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(poly);
}

void Etichetta3D(QPainter& p, const Vista3D& v, const QPointF& centro, const Punto3& a,
                 const QString& testo, const QColor& colore) {
    const QPointF s = Schermo(v, centro, a);
    p.setPen(colore);
    p.drawText(s + QPointF(3, -3), testo);
}

void MessaggioCentrato(QPainter& p, const QRectF& r, const std::vector<std::string>& righe,
                       const QColor& colore) {
    if (righe.empty()) return;
    const QFontMetricsF fm(p.font());
    const double h = fm.height() + 4;
    double y = r.center().y() - h * static_cast<double>(righe.size()) / 2;
    p.setPen(colore);
    for (const std::string& riga : righe) {
        p.drawText(QRectF(r.left(), y, r.width(), h), Qt::AlignCenter,
                   QString::fromStdString(riga));
        y += h;
    }
}

}  // namespace tef
