/*
 * Paints command icons in code instead of loading image files: each name maps to a lambda that
 * draws on a 20 × 20 pixel grid, and IconaComando runs the matching lambda on a fresh transparent
 * pixmap. The helpers set their own pen and brush before drawing, so the lambdas mix them freely
 * with direct QPainter calls. Whatever state a lambda leaves behind never reaches another icon,
 * because each icon gets its own painter. The map is a function-local static, built on the first
 * lookup and shared by all later ones; an unknown name yields a null icon.
 */
#include "editor/IconeBottoni.h"

#include <cstring>
#include <functional>
#include <map>
#include <string>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace tef {

namespace {

using Pittore = std::function<void(QPainter&)>;

// Cls is the default fill of Poligono, with Bordo as its outline, so section shapes share one look
// unless another fill is passed.
const QColor Cls(150, 200, 110);  // concrete
const QColor Bordo(40, 60, 40);
const QColor Acciaio(60, 90, 200);
const QColor BulloneCol(230, 140, 70);
const QColor Rosso(200, 40, 40);
const QColor Carta(250, 250, 245);

// The initializer list lets callers write the corners inline as {x, y} pairs; pen and brush are
// set on each call, so earlier drawing does not leak into the polygon.
void Poligono(QPainter& p, std::initializer_list<QPointF> pts, const QColor& fill = Cls) {
    p.setPen(QPen(Bordo, 1.2));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF(QVector<QPointF>(pts)));
}

// A blue disc of radius r centred on c, 2.2 px unless the caller gives a radius.
void Barra(QPainter& p, QPointF c, double r = 2.2) {
    p.setPen(QPen(QColor(20, 30, 100), 1));
    p.setBrush(Acciaio);
    p.drawEllipse(c, r, r);
}

// An orange 5 × 5 square centred on c, with a black outline.
void Bull(QPainter& p, QPointF c) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(BulloneCol);
    p.drawRect(QRectF(c.x() - 2.5, c.y() - 2.5, 5, 5));
}

// The head is a triangle at b whose base is 4 px back along the unit direction u and 2.5 px to
// either side along the normal n. A zero-length arrow stops after the line; otherwise pen and
// brush are left set to col.
void Freccia(QPainter& p, QPointF a, QPointF b, const QColor& col = Rosso) {
    p.setPen(QPen(col, 1.6));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    if (l == 0) return;
    const QPointF u = d / l, n(-u.y(), u.x());
    p.setBrush(col);
    p.drawPolygon(QPolygonF({b, b - 4 * u + 2.5 * n, b - 4 * u - 2.5 * n}));
}

// A page outline with the top-right corner cut from (13, 2) to (17, 6); the two lines draw the
// folded flap. Several icons draw this first and add a mark on top.
void Documento(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Carta);
    p.drawPolygon(QPolygonF(
        {QPointF(4, 2), QPointF(13, 2), QPointF(17, 6), QPointF(17, 18), QPointF(4, 18)}));
    p.drawLine(QPointF(13, 2), QPointF(13, 6));
    p.drawLine(QPointF(13, 6), QPointF(17, 6));
}

// A circle of radius 5.5 centred at (8, 8) with a 2 px handle running to (18, 18).
void Lente(QPainter& p) {
    p.setPen(QPen(QColor(50, 50, 50), 2));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    p.drawLine(QPointF(12, 12), QPointF(18, 18));
}

void Testo(QPainter& p, const QString& t, const QColor& col, int px,
           QRectF r = QRectF(0, 0, 20, 20)) {
    // Only the pixel size and the weight are set, so the application's default font family is
    // used.
    QFont f;
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    p.setPen(col);
    p.drawText(r, Qt::AlignCenter, t);
}

// A small stress-strain diagram: axes and the law (a parabola-rectangle or a bilinear).
void Diagramma(QPainter& p, const QColor& col, bool parabola) {
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.drawLine(QPointF(3, 17), QPointF(18, 17));
    p.drawLine(QPointF(3, 17), QPointF(3, 2));
    QPainterPath c;
    c.moveTo(3, 17);
    // The parabola branch curves from the origin toward the control point (7.5, 5), reaching the
    // top at x = 11, then stays flat to x = 17; the other branch is two straight segments, steep
    // up to (7, 6) and then shallow to (17, 4).
    if (parabola) {
        c.quadTo(QPointF(7.5, 5), QPointF(11, 5));
        c.lineTo(17, 5);
    } else {
        c.lineTo(7, 6);
        c.lineTo(17, 4);
    }
    p.setPen(QPen(col, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);
}

const std::map<std::string, Pittore>& Pittori() {
    // Keys are matched exactly, including case; every lambda draws in the pixel coordinates of the
    // 20 × 20 icon.
    static const std::map<std::string, Pittore> m = {
        // File
        {"SpNuovo", [](QPainter& p) { Documento(p); }},
        {"SpApri",
         [](QPainter& p) {
             // A six-point outline whose top edge steps up between x 8 and 10, leaving a raised
             // tab over the left part.
             p.setPen(QPen(QColor(140, 100, 20), 1));
             p.setBrush(QColor(245, 205, 90));
             p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(8, 5), QPointF(10, 7), QPointF(18, 7),
                                      QPointF(18, 17), QPointF(2, 17)}));
         }},
        {"SpSalva",
         [](QPainter& p) {
             // A square body with two paper-coloured rectangles drawn over it, one along the top
             // edge and one along the bottom.
             p.setPen(QPen(QColor(30, 40, 90), 1));
             p.setBrush(QColor(70, 100, 180));
             p.drawRect(QRectF(3, 3, 14, 14));
             p.setBrush(Carta);
             p.drawRect(QRectF(6, 3, 8, 5));
             p.drawRect(QRectF(6, 11, 8, 6));
         }},
        {"SpSalvaConNome",
         [](QPainter& p) {
             // A smaller copy of the SpSalva body moved up and left, with a red 2 px stroke across
             // the lower-right corner.
             p.setPen(QPen(QColor(30, 40, 90), 1));
             p.setBrush(QColor(70, 100, 180));
             p.drawRect(QRectF(2, 4, 12, 12));
             p.setBrush(Carta);
             p.drawRect(QRectF(5, 4, 6, 4));
             p.setPen(QPen(Rosso, 2));
             p.drawLine(QPointF(11, 18), QPointF(18, 11));
         }},
        {"SpImportaDXF",
         [](QPainter& p) {
             // A green arrow rising from below the page's bottom edge to its middle.
             Documento(p);
             Freccia(p, {10, 19}, {10, 9}, QColor(0, 130, 0));
         }},
        {"SpImportaDXFPoli",
         [](QPainter& p) {
             // Draws the same picture as SpImportaDXF.
             Documento(p);
             Freccia(p, {10, 19}, {10, 9}, QColor(0, 130, 0));
         }},
        {"SpEsportaDXF",
         [](QPainter& p) {
             // The arrow runs the other way, from the middle of the page down past its bottom
             // edge, in red.
             Documento(p);
             Freccia(p, {10, 9}, {10, 19}, Rosso);
         }},
        {"SpImportaTXT",
         [](QPainter& p) {
             // Three grey lines across the page at y = 8, 11 and 14.
             Documento(p);
             p.setPen(QPen(QColor(120, 120, 120), 1));
             for (int y = 8; y <= 15; y += 3) p.drawLine(QPointF(6, y), QPointF(15, y));
         }},
        {"SpStampa",
         [](QPainter& p) {
             // Three stacked rectangles; the lower paper one is drawn last, so it overlaps the
             // grey body.
             p.setPen(QPen(QColor(60, 60, 60), 1));
             p.setBrush(Carta);
             p.drawRect(QRectF(6, 2, 8, 6));
             p.setBrush(QColor(150, 150, 160));
             p.drawRect(QRectF(2, 8, 16, 7));
             p.setBrush(Carta);
             p.drawRect(QRectF(6, 13, 8, 5));
         }},
        // Polygons
        {"SpInsertPolig",
         [](QPainter& p) {
             // The same four corners are then marked with red 3 × 3 squares and no outline.
             Poligono(p, {{2, 16}, {6, 3}, {17, 6}, {13, 17}});
             p.setBrush(Rosso);
             p.setPen(Qt::NoPen);
             for (QPointF q : {QPointF(2, 16), QPointF(6, 3), QPointF(17, 6), QPointF(13, 17)})
                 p.drawRect(QRectF(q.x() - 1.5, q.y() - 1.5, 3, 3));
         }},
        {"SpRett",
         [](QPainter& p) {
             Poligono(p, {{5, 2}, {15, 2}, {15, 18}, {5, 18}});
         }},
        {"SpCava",
         [](QPainter& p) {
             // The inner rectangle, in a blue-grey fill, is painted over the outer one so the
             // shape looks hollow.
             Poligono(p, {{4, 2}, {16, 2}, {16, 18}, {4, 18}});
             Poligono(p, {{7, 5}, {13, 5}, {13, 15}, {7, 15}}, QColor(190, 200, 210));
         }},
        {"SpT",
         [](QPainter& p) {
             // The outline is traced clockwise from the top-left; the top bar is 4 px deep at its
             // tips and 6 px where it meets the stem.
             Poligono(p, {{1, 2}, {19, 2}, {19, 6}, {12, 8}, {12, 18}, {8, 18}, {8, 8}, {1, 6}});
         }},
        {"SpTL",
         [](QPainter& p) {
             Poligono(p, {{3, 2}, {8, 2}, {8, 12}, {18, 14}, {18, 18}, {3, 18}});
         }},
        {"SpDT",
         [](QPainter& p) {
             // Symmetric about x = 10: the top and bottom bars taper inward to a 2 px stem between
             // x 9 and 11.
             Poligono(p, {{2, 2},
                          {18, 2},
                          {18, 5},
                          {11, 6},
                          {11, 14},
                          {18, 15},
                          {18, 18},
                          {2, 18},
                          {2, 15},
                          {9, 14},
                          {9, 6},
                          {2, 5}});
         }},
        {"SpTT",
         [](QPainter& p) {
             // Two stems hang from the top bar, each wider at the top (x 5..8 and 12..15) than at
             // the bottom (6..8 and 12..14).
             Poligono(p, {{1, 3},
                          {19, 3},
                          {19, 6},
                          {15, 6},
                          {14, 17},
                          {12, 17},
                          {12, 6},
                          {8, 6},
                          {8, 17},
                          {6, 17},
                          {5, 6},
                          {1, 6}});
         }},
        {"SpTY",
         [](QPainter& p) {
             // Two slanted arms meet at the inner corner (10, 8) and continue as a stem from y 10
             // down to 18.
             Poligono(
                 p,
                 {{2, 2}, {6, 2}, {10, 8}, {14, 2}, {18, 2}, {12, 10}, {12, 18}, {8, 18}, {8, 10}});
         }},
        {"SpCirc",
         [](QPainter& p) {
             // A disc of radius 8 in the polygon colours, drawn directly because Poligono only
             // makes straight edges.
             p.setPen(QPen(Bordo, 1.2));
             p.setBrush(Cls);
             p.drawEllipse(QPointF(10, 10), 8, 8);
         }},
        {"SpProf",
         [](QPainter& p) {
             // The same twelve-corner layout as SpDT, but with straight 2 px bars and a blue-grey
             // fill instead of Cls.
             Poligono(p,
                      {{3, 2},
                       {17, 2},
                       {17, 4},
                       {11, 4},
                       {11, 16},
                       {17, 16},
                       {17, 18},
                       {3, 18},
                       {3, 16},
                       {9, 16},
                       {9, 4},
                       {3, 4}},
                      QColor(150, 160, 190));
         }},
        {"SpLamiera",
         [](QPainter& p) {
             // A 3 px open zigzag; drawPolyline does not close the shape, so nothing is filled.
             p.setPen(QPen(QColor(110, 120, 150), 3));
             p.drawPolyline(
                 QPolygonF({QPointF(2, 16), QPointF(7, 5), QPointF(13, 14), QPointF(18, 4)}));
         }},
        {"SpCancPoli",
         [](QPainter& p) {
             // A red cross over the square's lower-right corner, reaching past it to (18, 18).
             Poligono(p, {{3, 3}, {15, 3}, {15, 15}, {3, 15}});
             p.setPen(QPen(Rosso, 2.2));
             p.drawLine(QPointF(9, 9), QPointF(18, 18));
             p.drawLine(QPointF(18, 9), QPointF(9, 18));
         }},
        {"SpRuotaPoli",
         [](QPainter& p) {
             // drawArc angles are in sixteenths of a degree, so the red arc starts at 30° and
             // spans 120° counter-clockwise above the tilted square.
             Poligono(p, {{7, 4}, {15, 7}, {12, 15}, {4, 12}});
             p.setPen(QPen(Rosso, 1.5));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(1, 1, 18, 18), 30 * 16, 120 * 16);
         }},
        {"SpSpecchiaPoli",
         [](QPainter& p) {
             // A mirror pair about the dashed line x = 10: (2, 4) reflects to (18, 4) and (8, 8)
             // to (12, 8); the right copy has the lighter fill.
             Poligono(p, {{2, 4}, {8, 8}, {8, 16}, {2, 16}});
             Poligono(p, {{18, 4}, {12, 8}, {12, 16}, {18, 16}}, QColor(200, 230, 170));
             p.setPen(QPen(Rosso, 1, Qt::DashLine));
             p.drawLine(QPointF(10, 1), QPointF(10, 19));
         }},
        {"SpCopiaPoli",
         [](QPainter& p) {
             // The lighter square is drawn first, so the second one covers their overlap from 8 to
             // 11 on both axes.
             Poligono(p, {{2, 2}, {11, 2}, {11, 11}, {2, 11}}, QColor(200, 230, 170));
             Poligono(p, {{8, 8}, {17, 8}, {17, 17}, {8, 17}});
         }},
        {"SpScalaPoli",
         [](QPainter& p) {
             // A small square at the bottom-left, a dashed larger frame and an arrow toward the
             // frame's top-right. The brush is cleared first so the frame stays unfilled.
             Poligono(p, {{2, 9}, {9, 9}, {9, 17}, {2, 17}});
             p.setPen(QPen(Bordo, 1, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(2, 2, 16, 15));
             Freccia(p, {8, 10}, {16, 4});
         }},
        {"SpOffsetPoli",
         [](QPainter& p) {
             // The dashed frame sits 1.5 px in from the edge and is drawn before the square; the
             // 3.5 px gap between them is left unfilled.
             p.setPen(QPen(Bordo, 1, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(1.5, 1.5, 17, 17));
             Poligono(p, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
         }},
        {"SpOmogPoli",
         [](QPainter& p) {
             Poligono(p, {{2, 4}, {14, 4}, {14, 16}, {2, 16}});
             // A bold blue letter set in the right part of the square, inside the box from (8, 6)
             // with size 12 × 14.
             Testo(p, "i", QColor(0, 0, 160), 13, QRectF(8, 6, 12, 14));
         }},
        {"SpOrdVisual",
         [](QPainter& p) {
             // Two squares meeting at (10, 10), with opposite arrows: down beside the upper-left
             // square and up beside the lower-right one.
             Poligono(p, {{2, 2}, {10, 2}, {10, 10}, {2, 10}}, QColor(240, 206, 200));
             Poligono(p, {{10, 10}, {18, 10}, {18, 18}, {10, 18}});
             Freccia(p, {6, 12}, {6, 18}, QColor(0, 0, 160));
             Freccia(p, {14, 8}, {14, 2}, QColor(0, 0, 160));
         }},
        {"SpOrigine",
         [](QPainter& p) {
             // The red axes from the corner (3, 17) are drawn after the rectangle, so they sit in
             // front of it.
             Poligono(p, {{7, 3}, {17, 3}, {17, 12}, {7, 12}});
             p.setPen(QPen(Rosso, 1.5));
             p.drawLine(QPointF(3, 17), QPointF(18, 17));
             p.drawLine(QPointF(3, 17), QPointF(3, 2));
         }},
        // Bars
        {"SpInsertArm",
         [](QPainter& p) {
             Barra(p, {10, 10}, 4);
         }},
        {"SpVertArm",
         [](QPainter& p) {
             Poligono(p, {{2, 2}, {18, 2}, {18, 18}, {2, 18}});
             for (QPointF q : {QPointF(5, 5), QPointF(15, 5), QPointF(15, 15), QPointF(5, 15)})
                 Barra(p, q);
         }},
        {"SpDistrArm",
         [](QPainter& p) {
             Poligono(p, {{2, 2}, {18, 2}, {18, 18}, {2, 18}});
             // Two rows of four small bars, at x = 5, 8.3, 11.6 and 14.9, on y = 5 and y = 15.
             for (int k = 0; k < 4; ++k) {
                 Barra(p, QPointF(5 + 3.3 * k, 5), 1.6);
                 Barra(p, QPointF(5 + 3.3 * k, 15), 1.6);
             }
         }},
        {"SpCircArm",
         [](QPainter& p) {
             // 0.785 is about π/4, so the eight bars fall every 45° on a circle of radius 7 around
             // (10, 10), starting at (17, 10).
             for (int k = 0; k < 8; ++k)
                 Barra(p, QPointF(10 + 7 * std::cos(k * 0.785), 10 + 7 * std::sin(k * 0.785)), 1.8);
         }},
        {"SpLinearArm",
         [](QPainter& p) {
             // Each bar steps by (4.6, -4), running from (3, 16) to (16.8, 4).
             for (int k = 0; k < 4; ++k) Barra(p, QPointF(3 + 4.6 * k, 16 - 4 * k), 1.9);
         }},
        {"SpDiamArm",
         [](QPainter& p) {
             // A small bar of radius 2, an arrow, then a larger bar of radius 3.5.
             Barra(p, {6, 10}, 2);
             Freccia(p, {9, 10}, {12, 10});
             Barra(p, {15.5, 10}, 3.5);
         }},
        {"SpCancArm",
         [](QPainter& p) {
             Barra(p, {7, 7}, 3);
             Barra(p, {13, 13}, 3);
             p.setPen(QPen(Rosso, 2));
             p.drawLine(QPointF(3, 17), QPointF(17, 3));
         }},
        {"SpRuotaArm",
         [](QPainter& p) {
             // The same arc as SpRuotaPoli, with its box one pixel lower.
             Barra(p, {6, 12});
             Barra(p, {14, 12});
             p.setPen(QPen(Rosso, 1.5));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(1, 2, 18, 18), 30 * 16, 120 * 16);
         }},
        {"SpSpecchiaArm",
         [](QPainter& p) {
             Barra(p, {5, 10});
             Barra(p, {15, 10});
             p.setPen(QPen(Rosso, 1, Qt::DashLine));
             p.drawLine(QPointF(10, 1), QPointF(10, 19));
         }},
        {"SpOrigineArm",
         [](QPainter& p) {
             Barra(p, {12, 8}, 3);
             p.setPen(QPen(Rosso, 1.5));
             p.drawLine(QPointF(3, 17), QPointF(18, 17));
             p.drawLine(QPointF(3, 17), QPointF(3, 2));
         }},
        {"SpMaterialiArm",
         [](QPainter& p) {
             // A bar on the left with bold 9 px text at its right.
             Barra(p, {7, 10}, 4);
             Testo(p, "fy", QColor(0, 0, 120), 9, QRectF(9, 8, 12, 12));
         }},
        // Bolts
        {"SpInsertBull",
         [](QPainter& p) {
             // The bolt is drawn again after the crossing lines so that its square covers their
             // crossing point.
             Bull(p, {10, 10});
             p.setPen(QPen(Acciaio, 1));
             p.drawLine(QPointF(4, 4), QPointF(16, 16));
             p.drawLine(QPointF(4, 16), QPointF(16, 4));
             Bull(p, {10, 10});
         }},
        {"SpVertBull",
         [](QPainter& p) {
             Poligono(p, {{2, 2}, {18, 2}, {18, 18}, {2, 18}}, QColor(150, 160, 190));
             for (QPointF q : {QPointF(5, 5), QPointF(15, 5), QPointF(15, 15), QPointF(5, 15)})
                 Bull(p, q);
         }},
        {"SpDistrBull",
         [](QPainter& p) {
             // Three bolts per row, 5 px apart, on y = 5 and y = 15.
             Poligono(p, {{2, 2}, {18, 2}, {18, 18}, {2, 18}}, QColor(150, 160, 190));
             for (int k = 0; k < 3; ++k) {
                 Bull(p, QPointF(5 + 5 * k, 5));
                 Bull(p, QPointF(5 + 5 * k, 15));
             }
         }},
        {"SpCircBull",
         [](QPainter& p) {
             // 1.047 is about π/3, so the six bolts fall every 60° on a circle of radius 7.
             for (int k = 0; k < 6; ++k)
                 Bull(p, QPointF(10 + 7 * std::cos(k * 1.047), 10 + 7 * std::sin(k * 1.047)));
         }},
        {"SpLinearBull",
         [](QPainter& p) {
             // The same diagonal as SpLinearArm, with bolts instead of bars.
             for (int k = 0; k < 4; ++k) Bull(p, QPointF(3 + 4.6 * k, 16 - 4 * k));
         }},
        {"SpDiamBull",
         [](QPainter& p) {
             Bull(p, {5, 10});
             Freccia(p, {8, 10}, {12, 10});
             Bull(p, {15, 10});
         }},
        {"SpCancBull",
         [](QPainter& p) {
             Bull(p, {7, 7});
             Bull(p, {13, 13});
             p.setPen(QPen(Rosso, 2));
             p.drawLine(QPointF(3, 17), QPointF(17, 3));
         }},
        {"SpRuotaBull",
         [](QPainter& p) {
             Bull(p, {6, 12});
             Bull(p, {14, 12});
             p.setPen(QPen(Rosso, 1.5));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(1, 2, 18, 18), 30 * 16, 120 * 16);
         }},
        {"SpSpecchiaBull",
         [](QPainter& p) {
             Bull(p, {5, 10});
             Bull(p, {15, 10});
             p.setPen(QPen(Rosso, 1, Qt::DashLine));
             p.drawLine(QPointF(10, 1), QPointF(10, 19));
         }},
        {"SpTrasformaBull",
         [](QPainter& p) {
             // The same layout as SpDiamBull, but it ends in a bar of radius 3 instead of a second
             // bolt.
             Bull(p, {4, 10});
             Freccia(p, {7, 10}, {12, 10});
             Barra(p, {15.5, 10}, 3);
         }},
        {"SpLegameCls", [](QPainter& p) { Diagramma(p, QColor(60, 130, 40), true); }},
        {"SpLegameAcc", [](QPainter& p) { Diagramma(p, Acciaio, false); }},
        {"SpLegameBull", [](QPainter& p) { Diagramma(p, BulloneCol.darker(120), false); }},
        {"SpMaterialiBull",
         [](QPainter& p) {
             Bull(p, {6, 10});
             Testo(p, "fy", QColor(0, 0, 120), 9, QRectF(9, 8, 12, 12));
         }},
        // Analysis
        {"SpSoll",
         [](QPainter& p) {
             // A paper rectangle divided into cells by rows at y = 7, 11 and 15 and one column
             // line at x = 8.
             p.setPen(QPen(QColor(90, 90, 90), 1));
             p.setBrush(Carta);
             p.drawRect(QRectF(2, 3, 16, 14));
             for (int y = 7; y < 17; y += 4) p.drawLine(QPointF(2, y), QPointF(18, y));
             p.drawLine(QPointF(8, 3), QPointF(8, 17));
         }},
        {"SpGeom",
         [](QPainter& p) {
             // A dotted red ellipse with half-axes 3.5 × 7 and a small blue cross at the centre
             // (10, 10).
             Poligono(p, {{4, 2}, {16, 2}, {16, 18}, {4, 18}});
             p.setPen(QPen(Rosso, 1, Qt::DotLine));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(10, 10), 3.5, 7);
             p.setPen(QPen(QColor(0, 0, 255), 1));
             p.drawLine(QPointF(8, 10), QPointF(12, 10));
             p.drawLine(QPointF(10, 8), QPointF(10, 12));
         }},
        {"SpSLE",
         [](QPainter& p) {
             // A rectangle on the left with two triangles to its right: a light-blue one from the
             // top narrowing to (12, 12), and an orange one below it starting from (12, 12).
             Poligono(p, {{3, 2}, {11, 2}, {11, 18}, {3, 18}});
             p.setPen(QPen(QColor(0, 0, 160), 1));
             p.setBrush(QColor(160, 208, 232));
             p.drawPolygon(QPolygonF({QPointF(12, 2), QPointF(19, 2), QPointF(12, 12)}));
             p.setBrush(QColor(255, 128, 64));
             p.drawPolygon(QPolygonF({QPointF(12, 12), QPointF(12, 18), QPointF(15, 18)}));
         }},
        {"SpSLU",
         [](QPainter& p) {
             // 0.5236 is about π/6, so twelve points on an 8 × 5.5 ellipse form a closed
             // twelve-sided polygon; a red dot with no outline is then placed at (13, 8).
             p.setPen(QPen(QColor(0, 0, 160), 1.4));
             p.setBrush(QColor(200, 220, 255));
             QPolygonF d;
             for (int k = 0; k < 12; ++k)
                 d << QPointF(10 + 8 * std::cos(k * 0.5236), 10 + 5.5 * std::sin(k * 0.5236));
             p.drawPolygon(d);
             p.setBrush(Rosso);
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(13, 8), 1.8, 1.8);
         }},
        {"SpDiagmomcurv",
         [](QPainter& p) {
             // Axes from (2, 18), then a cubic curve from that corner whose control points pull it
             // up steeply before it flattens at y = 5.
             p.setPen(QPen(QColor(60, 60, 60), 1));
             p.drawLine(QPointF(2, 18), QPointF(18, 18));
             p.drawLine(QPointF(2, 18), QPointF(2, 2));
             p.setPen(QPen(QColor(0, 0, 180), 1.6));
             p.setBrush(Qt::NoBrush);
             QPainterPath c(QPointF(2, 18));
             c.cubicTo(QPointF(5, 6), QPointF(9, 5), QPointF(18, 5));
             p.drawPath(c);
         }},
        {"SpMarginGlobe",
         [](QPainter& p) {
             // A disc, a narrow ellipse on the same centre and a horizontal diameter, all drawn
             // with one pen.
             p.setPen(QPen(QColor(0, 0, 140), 1));
             p.setBrush(QColor(190, 210, 250));
             p.drawEllipse(QPointF(10, 10), 8, 8);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(10, 10), 3.5, 8);
             p.drawLine(QPointF(2, 10), QPointF(18, 10));
         }},
        {"SpVersint",
         [](QPainter& p) {
             // A green check mark in a paper square.
             p.setPen(QPen(QColor(90, 90, 90), 1));
             p.setBrush(Carta);
             p.drawRect(QRectF(2, 2, 16, 16));
             p.setPen(QPen(QColor(0, 140, 0), 2));
             p.drawPolyline(QPolygonF({QPointF(5, 10), QPointF(8, 14), QPointF(15, 5)}));
         }},
        // Tools
        {"SpControlInput",
         [](QPainter& p) {
             // A rounded body with a green disc above and a red disc below.
             p.setPen(QPen(QColor(128, 128, 128), 1));
             p.setBrush(QColor(192, 220, 192));
             p.drawRoundedRect(QRectF(5, 1, 10, 18), 3, 3);
             p.setBrush(QColor(0, 220, 0));
             p.drawEllipse(QPointF(10, 6), 3, 3);
             p.setBrush(QColor(230, 0, 0));
             p.drawEllipse(QPointF(10, 14), 3, 3);
         }},
        {"SpMinimi2018",
         [](QPainter& p) {
             // Two bold lines of text stacked: 10 px in the top 11 px and 8 px in the lower 10 px.
             Testo(p, "DM", QColor(0, 60, 140), 10, QRectF(0, 0, 20, 11));
             Testo(p, "2018", QColor(0, 60, 140), 8, QRectF(0, 10, 20, 10));
         }},
        {"SpStatistiche",
         [](QPainter& p) {
             p.setPen(QPen(QColor(30, 30, 80), 1));
             // Three bars standing on y = 18 at x = 3, 8 and 13, each 4 px wide, with heights 8,
             // 14 and 11.
             const QColor c[3] = {QColor(90, 130, 220), QColor(230, 140, 70), QColor(120, 190, 90)};
             const int h[3] = {8, 14, 11};
             for (int k = 0; k < 3; ++k) {
                 p.setBrush(c[k]);
                 p.drawRect(QRectF(3 + 5 * k, 18 - h[k], 4, h[k]));
             }
         }},
        {"SpDist",
         [](QPainter& p) {
             // A baseline with end ticks, and two arrows pointing outward from a 2 px gap between
             // x 9 and 11.
             p.setPen(QPen(QColor(40, 40, 40), 1));
             p.drawLine(QPointF(2, 14), QPointF(18, 14));
             p.drawLine(QPointF(2, 10), QPointF(2, 18));
             p.drawLine(QPointF(18, 10), QPointF(18, 18));
             Freccia(p, {9, 6}, {3, 6}, QColor(0, 0, 160));
             Freccia(p, {11, 6}, {17, 6}, QColor(0, 0, 160));
         }},
        {"SpArea",
         [](QPainter& p) {
             p.setPen(QPen(QColor(200, 40, 90), 1.5));
             p.setBrush(QColor(255, 200, 220));
             p.drawPolygon(
                 QPolygonF({QPointF(3, 16), QPointF(5, 4), QPointF(15, 3), QPointF(17, 15)}));
         }},
        {"SpUnitaMisura",
         [](QPainter& p) {
             // Ticks at x = 3, 6, …, 18 alternate in length: odd x stops at y 10 (3 px) and even x
             // at y 11 (4 px).
             p.setPen(QPen(QColor(120, 90, 20), 1));
             p.setBrush(QColor(245, 215, 110));
             p.drawRect(QRectF(1, 7, 18, 7));
             for (int x = 3; x < 19; x += 3) p.drawLine(QPointF(x, 7), QPointF(x, x % 2 ? 10 : 11));
         }},
        {"SpAutoSalvataggio",
         [](QPainter& p) {
             // Two hands from the centre: one 5 px straight up and one to (14, 12).
             p.setPen(QPen(QColor(40, 40, 40), 1.2));
             p.setBrush(Carta);
             p.drawEllipse(QPointF(10, 10), 8, 8);
             p.drawLine(QPointF(10, 10), QPointF(10, 5));
             p.drawLine(QPointF(10, 10), QPointF(14, 12));
         }},
        {"SpInfo",
         [](QPainter& p) {
             // A white letter over a blue disc with no outline; Testo uses its default full-icon
             // box.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(40, 100, 200));
             p.drawEllipse(QPointF(10, 10), 8, 8);
             Testo(p, "i", Qt::white, 13);
         }},
        // Bottom panel
        {"SpOrtho",
         [](QPainter& p) {
             // Two 2 px strokes meeting at (4, 16), with a 4 × 4 square marking the right angle.
             p.setPen(QPen(QColor(30, 30, 30), 2));
             p.drawLine(QPointF(4, 3), QPointF(4, 16));
             p.drawLine(QPointF(4, 16), QPointF(17, 16));
             p.setPen(QPen(QColor(30, 30, 30), 1));
             p.drawRect(QRectF(4, 12, 4, 4));
         }},
        {"SpGrid",
         [](QPainter& p) {
             // Dotted lines at 3, 8, 13 and 18 in both directions.
             p.setPen(QPen(QColor(110, 110, 110), 1, Qt::DotLine));
             for (int k = 3; k < 20; k += 5) {
                 p.drawLine(QPointF(k, 1), QPointF(k, 19));
                 p.drawLine(QPointF(1, k), QPointF(19, k));
             }
         }},
        {"SpNum",
         [](QPainter& p) {
             // Pen and brush share the light fill, so the rounded label shows no separate outline
             // under the blue text.
             p.setPen(QPen(QColor(166, 202, 240), 1));
             p.setBrush(QColor(166, 202, 240));
             p.drawRoundedRect(QRectF(1, 4, 18, 12), 4, 4);
             Testo(p, "12", QColor(0, 0, 255), 10);
         }},
        {"SpZoomTutto",
         [](QPainter& p) {
             // A small square inside the lens.
             Lente(p);
             p.setPen(QPen(QColor(0, 0, 160), 1));
             p.drawRect(QRectF(5.5, 5.5, 5, 5));
         }},
        {"SpZoomWindow",
         [](QPainter& p) {
             // The dashed red window is drawn first, then the lens over it.
             p.setPen(QPen(Rosso, 1, Qt::DashLine));
             p.setBrush(QColor(192, 220, 192));
             p.drawRect(QRectF(1, 1, 12, 10));
             Lente(p);
         }},
        {"SpZoomPrec",
         [](QPainter& p) {
             // A horizontal stroke across the centre of the lens.
             Lente(p);
             p.setPen(QPen(QColor(0, 0, 160), 1.4));
             p.drawLine(QPointF(5, 8), QPointF(11, 8));
         }},
        {"SpDeseleziona",
         [](QPainter& p) {
             // A dashed frame, an empty red square and a 2 px diagonal stroke.
             p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(2, 2, 16, 16));
             p.setPen(QPen(Rosso, 1));
             p.drawRect(QRectF(6, 6, 5, 5));
             p.setPen(QPen(QColor(60, 60, 60), 2));
             p.drawLine(QPointF(12, 12), QPointF(18, 18));
         }},
        {"SpSeleziona",
         [](QPainter& p) {
             // A dashed frame with filled red 3 × 3 squares centred on (6, 6), (13, 6), (6, 13)
             // and (13, 13).
             p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(2, 2, 16, 16));
             p.setPen(QPen(Rosso, 1));
             p.setBrush(Rosso);
             for (QPointF q : {QPointF(6, 6), QPointF(13, 6), QPointF(6, 13), QPointF(13, 13)})
                 p.drawRect(QRectF(q.x() - 1.5, q.y() - 1.5, 3, 3));
         }},
        {"SelezCong",
         [](QPainter& p) {
             // A grey disc on the left; three 8 px lines through (15, 10), at 0°, 60° and 120°
             // (1.047 ≈ π/3), form a six-pointed star.
             p.setPen(QPen(QColor(150, 150, 150), 1));
             p.setBrush(QColor(192, 192, 192));
             p.drawEllipse(QPointF(8, 10), 4, 4);
             p.setPen(QPen(QColor(0, 120, 220), 1.3));
             for (int k = 0; k < 3; ++k) {
                 const double a = k * 1.047;
                 p.drawLine(QPointF(15 - 4 * std::cos(a), 10 - 4 * std::sin(a)),
                            QPointF(15 + 4 * std::cos(a), 10 + 4 * std::sin(a)));
             }
         }},
        {"SpUndo",
         [](QPainter& p) {
             // The arc starts at -90°, straight down, and turns 240° counter-clockwise; the filled
             // triangle with its tip at (1, 8) is the head.
             p.setPen(QPen(QColor(0, 90, 170), 2));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(4, 5, 13, 11), -90 * 16, 240 * 16);
             p.setBrush(QColor(0, 90, 170));
             p.setPen(Qt::NoPen);
             p.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(8, 3), QPointF(8, 11)}));
         }},
        {"SpRedo",
         [](QPainter& p) {  // the undo arrow mirrored
             // Scaling and then translating maps each x to 20 - x, so the head's tip (1, 8) lands
             // at (19, 8).
             p.translate(20, 0);
             p.scale(-1, 1);
             p.setPen(QPen(QColor(0, 90, 170), 2));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(4, 5, 13, 11), -90 * 16, 240 * 16);
             p.setBrush(QColor(0, 90, 170));
             p.setPen(Qt::NoPen);
             p.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(8, 3), QPointF(8, 11)}));
         }},
    };
    return m;
}

}  // namespace

// nome is converted to a std::string for the lookup; an unknown name returns a null QIcon, which
// callers can test with isNull().
QIcon IconaComando(const char* nome) {
    const auto& m = Pittori();
    auto it = m.find(nome);
    if (it == m.end()) return QIcon();
    // A new QPixmap's content is not initialised, so it is cleared to transparent and only the
    // painted shapes show.
    QPixmap px(20, 20);
    px.fill(Qt::transparent);
    {
        QPainter p(&px);
        // Antialiasing is on for every icon, so fractional coordinates such as 5.5 or 8.3 blend
        // across neighbouring pixels.
        p.setRenderHint(QPainter::Antialiasing, true);
        it->second(p);
    }
    QIcon icona(px);
    return icona;
}

}  // namespace tef
