/*
 * Plots a constitutive law into a rectangle of any QPainter: a white framed background, dotted
 * reference lines with labels, arrowed axes and the law as a thick teal polyline. Each plot maps
 * strain to x and alpha to y with two local lambdas built on an inner rectangle that leaves
 * margins for labels. Limits that are not positive or not finite are replaced by fixed fallbacks
 * before mapping, so the divisors stay positive. The painter is saved and restored, so the
 * caller's pen, brush, font and clip come back unchanged.
 */
#include "editor/GraficiLegami.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include "editor/TestoDisegno.h"

namespace tef {

namespace {

const QColor Verdeacqua(0, 128, 128);  // teal: the law
const QColor Griglia(128, 128, 128);
const QColor Assi(0, 0, 0);
const QColor Etichette(40, 40, 40);

// Text anchored at (x, y): ax, ay = 0 left/top, 0.5 centre, 1 right/bottom.
void Testo(QPainter& p, double x, double y, const QString& t, double ax, double ay) {
    // drawText takes a baseline, so the ascent is added to put the top of the text box at the
    // anchor: with ay = 0.5 and a 14 px line height, the box top lands at y - 7 and the text is
    // centred on y.
    QFontMetrics fm(p.font());
    const double w = fm.horizontalAdvance(t);
    const double h = fm.height();
    p.drawText(QPointF(x - ax * w, y - ay * h + fm.ascent()), t);
}

void Sfondo(QPainter& p, const QRect& area) {
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.setBrush(Qt::white);
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

void Freccia(QPainter& p, QPointF da, QPointF a) {
    p.drawLine(da, a);
    // The head is a triangle with its tip at the end point and its base 7 px back along the unit
    // direction, 3 px to either side; a zero-length arrow has no direction, so only the line is
    // drawn.
    const double dx = a.x() - da.x(), dy = a.y() - da.y();
    const double l = std::hypot(dx, dy);
    if (l == 0) return;
    const double ux = dx / l, uy = dy / l;
    QPolygonF punta;
    punta << a << QPointF(a.x() - 7 * ux + 3 * uy, a.y() - 7 * uy - 3 * ux)
          << QPointF(a.x() - 7 * ux - 3 * uy, a.y() - 7 * uy + 3 * ux);
    p.setBrush(p.pen().color());
    p.drawPolygon(punta);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

void DisegnaGraficoLegameCls(QPainter& p, const QRect& area,
                             const std::array<RigaLegame, RigheTabellaLegame>& tabella,
                             const DatiLegameCls& d) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    Sfondo(p, area);
    const QRectF r(area.left() + 46, area.top() + 22, area.width() - 46 - 34,
                   area.height() - 22 - 40);
    float epsu = d.Epsu;
    // The x range is the largest of d.Epsu and every table strain, so all table points fit inside
    // r.
    for (const RigaLegame& g : tabella) epsu = std::max(epsu, g.Eps);
    if (!(epsu > 0) || !std::isfinite(epsu)) epsu = 0.0035f;
    // With r 400 px wide and epsu 0.0035, eps 0.002 lands about 229 px right of r.left(); with r
    // 300 px tall, alpha 0.6 lands 180 px above r.bottom().
    auto X = [&](double eps) { return r.left() + eps / epsu * r.width(); };
    auto Y = [&](double alfa) { return r.bottom() - alfa * r.height(); };

    p.setFont(Carattere(11));
    // Dotted lines at alpha 0.2 .. 1.0 and at eps0, epsu.
    for (int k = 1; k <= 5; ++k) {
        const double a = 0.2 * k;
        p.setPen(QPen(Griglia, 1, Qt::DotLine));
        p.drawLine(QPointF(r.left(), Y(a)), QPointF(r.right(), Y(a)));
        p.setPen(Etichette);
        Testo(p, r.left() - 6, Y(a), QString::asprintf("%.1f", a), 1, 0.5);
    }
    // Strains that are negative, NaN or beyond epsu get no mark; ay picks the label row, and rows
    // are 13 px apart.
    auto verticale = [&](float eps, double ay) {
        if (!(eps >= 0) || eps > epsu) return;
        p.setPen(QPen(Griglia, 1, Qt::DotLine));
        p.drawLine(QPointF(X(eps), r.bottom()), QPointF(X(eps), Y(1.0) - 4));
        p.setPen(Etichette);
        Testo(p, X(eps), r.bottom() + 5 + ay * 13,
              QString::asprintf("%.4f", static_cast<double>(eps)), 0.5, 0);
    };
    // Close marks share the line: the second label goes one row lower.
    const bool vicini = std::fabs(X(d.Epsu) - X(d.Eps0)) < 56;
    // Eps0 always keeps the first row; only Epsu moves down, and only when the marks are under 56
    // px apart.
    verticale(d.Eps0, 0);
    verticale(d.Epsu, vicini ? 1 : 0);

    p.setPen(QPen(Assi, 1));
    Freccia(p, QPointF(r.left(), r.bottom()), QPointF(r.right() + 22, r.bottom()));
    Freccia(p, QPointF(r.left(), r.bottom()), QPointF(r.left(), r.top() - 16));
    p.setFont(Carattere(12, true));
    Testo(p, r.right() + 22, r.bottom() - 6, "eps", 1, 1);
    Testo(p, r.left() + 8, r.top() - 18, "alfa", 0, 0);
    p.setFont(Carattere(11));
    p.setPen(Etichette);
    Testo(p, r.left() - 6, r.bottom(), "0", 1, 0.5);

    QPolygonF legge;
    // The polyline starts at the origin and follows the table in order; rows with a non-finite
    // alpha are left out, so their neighbours are joined directly.
    legge << QPointF(X(0), Y(0));
    for (const RigaLegame& g : tabella)
        if (std::isfinite(g.Alfa)) legge << QPointF(X(g.Eps), Y(g.Alfa));
    // The clip keeps the 3 px line and the markers, for instance at alpha above 1, inside the
    // frame.
    p.setClipRect(area.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Verdeacqua, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(legge);
    p.setPen(QPen(Verdeacqua.darker(130), 1));
    p.setBrush(Qt::white);
    // The loop starts at index 1, so the origin gets no marker.
    for (int i = 1; i < legge.size(); ++i) p.drawEllipse(legge[i], 2.2, 2.2);
    p.restore();
}

void DisegnaGraficoAcciaio(QPainter& p, const QRect& area, float epsY, float epsU, float k,
                           bool bulloni) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    Sfondo(p, area);
    // NaN fails every comparison, so it is replaced too; after these lines epsU is positive, epsY
    // non-negative and k at least 1.
    if (!(epsU > 0) || !std::isfinite(epsU)) epsU = 0.0675f;
    if (!(epsY >= 0) || !std::isfinite(epsY)) epsY = 0;
    if (!(k >= 1) || !std::isfinite(k)) k = 1;
    const double margineX = 64;
    const QRectF r(area.left() + margineX, area.top() + 26, area.width() - 2 * margineX,
                   area.height() - 26 - 34);
    const double cx = r.center().x();
    const double mezzo = r.width() / 2;
    // Bars: alpha from -k to +k about the centre; bolts: from 0 (bottom) to k.
    const double alto = k * 1.12;
    const double y0 = bulloni ? r.bottom() : r.center().y();
    const double scalaY = bulloni ? r.height() / alto : r.height() / (2 * alto);
    auto X = [&](double eps) { return cx + eps / epsU * mezzo; };
    auto Y = [&](double alfa) { return y0 - alfa * scalaY; };

    p.setFont(Carattere(11));
    auto orizzontale = [&](double a, const QString& t) {
        p.setPen(QPen(Griglia, 1, Qt::DotLine));
        p.drawLine(QPointF(r.left() - 8, Y(a)), QPointF(r.right() + 8, Y(a)));
        p.setPen(Etichette);
        Testo(p, r.left() - 12, Y(a), t, 1, 0.5);
    };
    orizzontale(1, "+1.00");
    if (!bulloni) orizzontale(-1, "-1.00");
    if (k != 1) {
        orizzontale(k, QString::asprintf("+%.2f", static_cast<double>(k)));
        if (!bulloni) orizzontale(-k, QString::asprintf("-%.2f", static_cast<double>(k)));
    }
    // Vertical marks at the yield and ultimate strains.
    auto segno = [&](double eps, double alfa, const QString& t, double ax, bool sotto) {
        p.setPen(QPen(Griglia, 1, Qt::DotLine));
        p.drawLine(QPointF(X(eps), y0), QPointF(X(eps), Y(alfa)));
        p.setPen(QPen(Assi, 1));
        p.drawLine(QPointF(X(eps), y0 - 3), QPointF(X(eps), y0 + 3));
        p.setPen(Etichette);
        Testo(p,
              X(eps) + (ax == 0   ? 3
                        : ax == 1 ? -3
                                  : 0),
              sotto ? y0 + 5 : y0 - 5, t, ax, sotto ? 0 : 1);
    };
    const double y = epsY, u = epsU;
    segno(y, 1, QString::asprintf("+%.5f", y), 0, true);
    segno(u, k, QString::asprintf("+%.4f", u), 0.5, true);
    if (!bulloni) {
        segno(-y, -1, QString::asprintf("-%.5f", y), 1, false);
        segno(-u, -k, QString::asprintf("%.4f", -u), 0.5, false);
    }

    p.setPen(QPen(Assi, 1));
    Freccia(p, QPointF(area.left() + 8, y0), QPointF(area.right() - 8, y0));
    Freccia(p, QPointF(cx, bulloni ? y0 : r.bottom() + 14), QPointF(cx, area.top() + 8));
    p.setFont(Carattere(12, true));
    Testo(p, area.right() - 8, y0 - 6, "eps", 1, 1);
    Testo(p, cx + 8, area.top() + 6, "alfa", 0, 0);
    if (bulloni) {
        p.setFont(Carattere(11));
        p.setPen(Etichette);
        Testo(p, (area.left() + cx) / 2, y0 - 22, "compressione: nessuna reazione", 0.5, 1);
        Testo(p, (cx + area.right()) / 2, y0 + 22, "trazione", 0.5, 0);
    }

    QPolygonF legge;
    // Bolts: a flat run at alpha 0 from the area's left edge to the origin, then yield at alpha 1
    // and ultimate at alpha k. Bars: the same rising points mirrored through the origin, five
    // points from (-u, -k) to (u, k).
    if (bulloni)
        legge << QPointF(area.left() + 8, Y(0)) << QPointF(X(0), Y(0)) << QPointF(X(y), Y(1))
              << QPointF(X(u), Y(k));
    else
        legge << QPointF(X(-u), Y(-k)) << QPointF(X(-y), Y(-1)) << QPointF(X(0), Y(0))
              << QPointF(X(y), Y(1)) << QPointF(X(u), Y(k));
    p.setPen(QPen(Verdeacqua, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(legge);
    p.restore();
}

}  // namespace tef
