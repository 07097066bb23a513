/*
 * Draws the three moment-curvature pictures with a QPainter: the 3D surface with its load path and
 * axes, the plane diagram of moment against curvature, and the section at one point with its
 * compressed zone, neutral axis and resultants. Each function saves the painter and restores it on
 * every return, so the caller's pen, brush and font are unchanged. The data come from
 * VerificaMomCurv (Esiste, Scala, Diagramma, Superficie) and from the Sezione fitted into the
 * frame by AdattaSezione. Diagram points are read from index 1 to NumLivelliCurvatura - 1, and
 * only those marked Trovato are drawn.
 */
#include "verify/DisegnoMomCurv.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "verify/DettaglioDominio.h"
#include "verify/Disegno3D.h"
#include "verify/Tratteggio.h"

namespace tef {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const QColor Acqua(0, 255, 255);
const QColor Verde(0, 128, 0);
const QColor Marrone(128, 0, 0);
const QColor Blu(0, 0, 255);
const QColor Rosso(255, 0, 0);
const QColor Grigio(128, 128, 128);
const QColor Argento(192, 192, 192);

QFont Carattere(int pixel, bool grassetto = false) {
    QFont f;
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    return f;
}

// Text with its top-left corner at (x, y).
void Scrivi(QPainter& p, double x, double y, const QString& t) {
    // drawText places text on its baseline, so the font ascent is added to turn (x, y) into the
    // top-left corner.
    const QFontMetricsF fm(p.font());
    p.drawText(QPointF(x, y + fm.ascent()), t);
}

}  // namespace

void DisegnaSuperficieMC(QPainter& p, const VerificaMomCurv& v, const Vista3D& vista,
                         const Parametri& par) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    CorniceFigura(p, RiquadroSuperficieMC);
    p.setFont(Carattere(11));
    // With no result, only the frame and the limits message are drawn.
    if (!v.Esiste()) {
        MessaggioCentrato(p, RiquadroSuperficieMC, v.MessaggioLimiti(par), Rosso);
        p.restore();
        return;
    }
    // The origin of the picture is the frame's top-left corner moved by OrigineFigura.
    const QPointF centro = RiquadroSuperficieMC.topLeft() +
                           QPointF(VerificaMomCurv::OrigineFigura.X, VerificaMomCurv::OrigineFigura.Y);
    DisegnaSuperficie(p, v.Superficie(), vista, centro);
    Spezzata3D(p, vista, centro, v.Percorso(), Acqua, 2);
    // All three axes start from a default-constructed Punto3.
    const Punto3 o;
    Segmento3D(p, vista, centro, o, v.FineAsseMx(), Verde, 1.5);
    Segmento3D(p, vista, centro, o, v.FineAsseMy(), Marrone, 1.5);
    Segmento3D(p, vista, centro, o, VerificaMomCurv::FineAsseCurvatura(), Blu, 1.5);
    p.setFont(Carattere(11, true));
    Etichetta3D(p, vista, centro, v.FineAsseMx(), "Mx", Verde);
    Etichetta3D(p, vista, centro, v.FineAsseMy(), "My", Marrone);
    Etichetta3D(p, vista, centro, VerificaMomCurv::FineAsseCurvatura(), QString::fromUtf8("µ"), Blu);
    p.restore();
}

void DisegnaDiagrammaMC(QPainter& p, const VerificaMomCurv& v, const Parametri& par) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    CorniceFigura(p, RiquadroDiagrammaMC);
    p.setFont(Carattere(11));
    // Axes and their labels.
    p.setPen(QPen(Qt::black, 1));
    // These are fixed pixel axes: horizontal at y 559 from x 16 to 534, vertical at x 24 from y
    // 569 up to 400.
    p.drawLine(QPointF(16, 559), QPointF(534, 559));
    p.drawLine(QPointF(24, 569), QPointF(24, 400));
    Scrivi(p, 500, 560, QString::fromUtf8("µ*1000"));
    Scrivi(p, 30, 400, Q(TestoAsseMomenti(par)));
    const ScalaDiagrammaMC s = v.Scala();
    // The axes stay even without a diagram. The red message appears only when a result exists but
    // its scale is invalid.
    if (!v.Esiste() || !s.Valida) {
        if (v.Esiste()) {
            p.setPen(Rosso);
            p.drawText(QRectF(24, 400, 510, 159), Qt::AlignCenter,
                       QString("Diagramma n.d.: momento o curvatura a rottura nulli"));
        }
        p.restore();
        return;
    }
    const DiagrammaMC& d = v.Diagramma();
    auto P = [&](int r) { return QPointF(s.X(d.Punti[r].Curvatura), s.Y(d.Punti[r].M)); };
    // Vertical lines: green to points 1 and 11, silver to the others.
    for (int r = 1; r < NumLivelliCurvatura; ++r) {
        if (!d.Punti[r].Trovato) continue;
        const bool estremo = r == 1 || r == NumLivelliCurvatura - 1;
        p.setPen(QPen(estremo ? Verde : Argento, 1));
        p.drawLine(QPointF(P(r).x(), s.OY), P(r));
    }
    // The diagram from the origin through the points found.
    QPolygonF linea;
    linea << QPointF(s.OX, s.OY);
    for (int r = 1; r < NumLivelliCurvatura; ++r)
        if (d.Punti[r].Trovato) linea << P(r);
    p.setPen(QPen(Rosso, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(linea);
    // Values of points 1 and 11 in grey (once when the two coincide, as where the concrete
    // fails before any steel yields), numbers of the points in blue.
    const int ultimo = NumLivelliCurvatura - 1;
    // Within one pixel on both axes, the two points count as the same point. Their values are then
    // written once, for the last point only.
    const bool coincidono = d.Punti[1].Trovato && d.Punti[ultimo].Trovato &&
                            std::abs(P(1).x() - P(ultimo).x()) < 1 && std::abs(P(1).y() - P(ultimo).y()) < 1;
    p.setFont(Carattere(10));
    const QFontMetricsF fm(p.font());
    p.setPen(Grigio);
    for (int r : {1, ultimo}) {
        const PuntoMomentoCurvatura& pt = d.Punti[r];
        if (!pt.Trovato || (r == 1 && coincidono)) continue;
        const QPointF q = P(r);
        const QString m = Q(MostraValore(par, GrMomenti, pt.M));
        const QString k = Q(TestoCurvatura(pt.Curvatura));
        // Near the right edge the values go to the left of the point's line.
        const double destra = RiquadroDiagrammaMC.right() - 4;
        const double xm = q.x() + 4 + fm.horizontalAdvance(m) > destra ? q.x() - 4 - fm.horizontalAdvance(m)
                                                                      : q.x() + 4;
        const double xk = q.x() + 3 + fm.horizontalAdvance(k) > destra ? q.x() - 3 - fm.horizontalAdvance(k)
                                                                      : q.x() + 3;
        Scrivi(p, xm, q.y() - fm.height() - 1, m);
        // The curvature is written at a fixed y of 547, just above the horizontal axis. The moment
        // goes one line above the point.
        Scrivi(p, xk, 547, k);
    }
    p.setFont(Carattere(11, true));
    p.setPen(Blu);
    Scrivi(p, 32, 546, "1");
    if (d.Punti[ultimo].Trovato) Scrivi(p, P(ultimo).x() + 3, P(ultimo).y() - 6, "12");
    // When points coincide, "2" goes below-right of the point so it does not overlap "12", which
    // is written above it.
    if (coincidono)
        Scrivi(p, P(1).x() + 3, P(1).y() + 8, "2");
    else if (d.Punti[1].Trovato)
        Scrivi(p, P(1).x() - 12, P(1).y() - 15, "2");
    p.restore();
}

void DisegnaSezioneCurvatura(QPainter& p, const Sezione& s, const PuntoMomentoCurvatura& pt,
                             const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    CorniceFigura(p, r);
    // Fits the section into the frame less 10 px on each side, anchored at the bottom centre. An
    // empty fit leaves only the frame.
    const AdattamentoSezione a = AdattaSezione(s, r.width() - 20, r.height() - 20, r.center().x(),
                                               r.bottom() - 10);
    if (a.Vuoto) {
        p.restore();
        return;
    }
    auto P = [&](float x, float y) { return QPointF(a.X(x), a.Y(y)); };
    auto contorno = [&](const Poligono& q) {
        QPolygonF poly;
        // The vertex count is clamped to 0..MaxVertici before X and Y are read.
        for (int i = 0; i < std::clamp(q.NumVertici, 0, MaxVertici); ++i) poly << P(q.X[i], q.Y[i]);
        return poly;
    };
    p.setPen(QPen(Qt::black, 1));
    for (const Poligono& q : s.Poligoni) {
        if (q.NumVertici < 1) continue;
        // Polygons with Omog ≤ 0 are filled white. The others are pink when Traz is 1 and green
        // otherwise.
        p.setBrush(q.Omog <= 0 ? QColor(Qt::white)
                               : (q.Traz == 1 ? QColor(240, 206, 200) : QColor(220, 254, 180)));
        p.drawPolygon(contorno(q));
    }
    if (pt.Trovato) {
        // The compressed zone of every solid polygon, the voids drawn after it left out.
        for (int i = 0; i < s.NumPoligoni(); ++i) {
            const Poligono& q = s.Poligoni[i];
            if (q.Omog <= 0) continue;
            const std::vector<Punto2> parte = ParteCompressaAngolo(q, pt.Theta, pt.yNeutro);
            if (parte.empty()) continue;
            QPolygonF poly;
            for (const Punto2& v : parte) poly << P(v.X, v.Y);
            QPainterPath area;
            area.addPolygon(poly);
            area.closeSubpath();
            // Only void polygons with a higher index and at least 3 vertices are cut out of the
            // hatched zone. Voids earlier in the list are not subtracted.
            for (int j = i + 1; j < s.NumPoligoni(); ++j) {
                const Poligono& vuoto = s.Poligoni[j];
                if (vuoto.Omog > 0 || vuoto.NumVertici < 3) continue;
                QPainterPath buco;
                buco.addPolygon(contorno(vuoto));
                buco.closeSubpath();
                area = area.subtracted(buco);
            }
            Tratteggia(p, area, QColor(160, 208, 232), 6, 1.5);
            p.setPen(QPen(QColor(90, 160, 200), 1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(area);
        }
        Punto2 n0, n1;
        // AsseNeutroAngolo fills n0 and n1 with the ends of the neutral axis for the same Theta
        // and yNeutro as the compressed zones.
        AsseNeutroAngolo(s, pt.Theta, pt.yNeutro, n0, n1);
        p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
        p.drawLine(P(n0.X, n0.Y), P(n1.X, n1.Y));
    }
    for (const Armatura& b : s.Armature) {
        // Frozen bars and bolts are left out. Each drawn item gets a grey 8 px cross under it;
        // bars are blue dots of radius 2, bolts 6 px squares.
        if (b.Congelata) continue;
        const QPointF c = P(b.X, b.Y);
        p.setPen(QPen(Grigio, 1));
        p.drawLine(c - QPointF(4, 0), c + QPointF(4, 0));
        p.drawLine(c - QPointF(0, 4), c + QPointF(0, 4));
        p.setPen(QPen(Blu, 1));
        p.setBrush(Blu);
        p.drawEllipse(c, 2, 2);
    }
    for (const Bullone& b : s.Bulloni) {
        if (b.Congelato) continue;
        const QPointF c = P(b.X, b.Y);
        p.setPen(QPen(Grigio, 1));
        p.drawLine(c - QPointF(4, 0), c + QPointF(4, 0));
        p.drawLine(c - QPointF(0, 4), c + QPointF(0, 4));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(50, 250, 170));
        p.drawRect(QRectF(c.x() - 3, c.y() - 3, 6, 6));
    }
    // The resultants are drawn last so they lie on top: compression in blue at (xc, yc), tension
    // in red at (xt, yt).
    if (pt.Trovato) {
        auto croce = [&](float x, float y, const QColor& col) {
            const QPointF c = P(x, y);
            p.setPen(QPen(col, 2));
            p.drawLine(c - QPointF(5, 0), c + QPointF(5, 0));
            p.drawLine(c - QPointF(0, 5), c + QPointF(0, 5));
        };
        croce(pt.xc, pt.yc, Blu);
        croce(pt.xt, pt.yt, Rosso);
    }
    p.restore();
}

}  // namespace tef
