#include "verify/DisegnoTensioni.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>

#include "verify/CollocaEtichette.h"
#include "verify/SovrapposizioneTensioni.h"
#include "verify/Tratteggio.h"

namespace tef {

namespace {

QPolygonF InFinestra(const std::vector<Punto2>& c, const Vista& v) {
    QPolygonF poly;
    for (const Punto2& q : c) poly << QPointF(v.FinestraX(q.X), v.FinestraY(q.Y));
    return poly;
}

// Radius of a bar's disc on the drawing: 2 pixels, or the bar's own size when the zoom makes
// it larger (as the section drawing draws it).
double RaggioBarra(float diametro, const Vista& v) {
    return std::max(2.0, static_cast<double>(diametro) / 20.0 / v.Scala);
}

// The outline as an area, without the voids drawn after polygon k (they show as holes) and
// without the steel symbols, which stay readable.
QPainterPath Area(const QPolygonF& poly, const Sezione& s, const Vista& v, int k) {
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    QPainterPath acciai;
    for (const Armatura& a : s.Armature) {
        const double r = RaggioBarra(a.Diametro, v) + 1;
        acciai.addEllipse(QPointF(v.FinestraX(a.X), v.FinestraY(a.Y)), r, r);
    }
    for (const Bullone& b : s.Bulloni)
        acciai.addRect(QRectF(v.FinestraX(b.X) - 4, v.FinestraY(b.Y) - 4, 8, 8));
    if (!acciai.isEmpty()) path = path.subtracted(acciai);
    for (int j = k + 1; j < s.NumPoligoni(); ++j) {
        const Poligono& q = s.Poligoni[j];
        if (q.Omog > 0 || q.NumVertici < 3) continue;
        QPolygonF vuoto;
        for (int i = 0; i < std::min(q.NumVertici, MaxVertici); ++i)
            vuoto << QPointF(v.FinestraX(q.X[i]), v.FinestraY(q.Y[i]));
        QPainterPath buco;
        buco.addPolygon(vuoto);
        buco.closeSubpath();
        path = path.subtracted(buco);
    }
    return path;
}

}  // namespace

void DisegnaTensioni(QPainter& p, const Sezione& s, const Vista& v, const PianoTensioni& piano,
                     const EstremiSLE& estremi, const Parametri& par, const OpzioniTensioni& o) {
    if (!piano.Risolto()) return;
    const double u = o.Unita > 0 ? o.Unita : 1;
    const QColor contorno = o.ContornoCompresso.isValid()
                                ? o.ContornoCompresso
                                : QGuiApplication::palette().color(QPalette::Highlight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const PartiPoligono& pp : DividiPoligoni(s, piano)) {
        // A void is a hole: nothing of it is hatched.
        if (s.Poligoni[pp.Poligono].Omog <= 0) continue;
        if (!pp.Compressa.empty()) {
            const QPainterPath area = Area(InFinestra(pp.Compressa, v), s, v, pp.Poligono);
            Tratteggia(p, area, ColoriTensioni::Compresso, 8 * u, 1.5 * u);
            p.setPen(QPen(contorno, 1.5 * u));
            p.setBrush(Qt::NoBrush);
            p.drawPath(area);
        }
        if (pp.Traz && !pp.Tesa.empty()) {
            const QPainterPath area = Area(InFinestra(pp.Tesa, v), s, v, pp.Poligono);
            Tratteggia(p, area, ColoriTensioni::Teso, 8 * u, 1.5 * u);
            p.setPen(QPen(ColoriTensioni::ContornoTeso, 1.5 * u));
            p.setBrush(Qt::NoBrush);
            p.drawPath(area);
        }
    }
    if (o.Etichette) {
        QFont f;
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(o.AltezzaTesto * u))));
        f.setBold(true);
        p.setFont(f);
        const QFontMetricsF fm(f);
        QRectF vista = o.Vista;
        if (vista.isEmpty() && p.device())
            vista = QRectF(0, 0, p.device()->width(), p.device()->height());
        CollocaEtichette posti(Riquadro{vista.x(), vista.y(), vista.width(), vista.height()});
        for (const QRectF& c : o.Coperti)
            posti.Occupa(Riquadro{c.x(), c.y(), c.width(), c.height()});
        // The steel symbols stay readable: no label over a bar or a bolt.
        for (const Armatura& a : s.Armature)
            if (!a.Congelata)
                posti.OccupaPunto(v.FinestraX(a.X), v.FinestraY(a.Y),
                                  RaggioBarra(a.Diametro, v) + 2 * u);
        for (const Bullone& b : s.Bulloni)
            if (!b.Congelato) posti.OccupaPunto(v.FinestraX(b.X), v.FinestraY(b.Y), 5 * u);
        for (const EtichettaTensione& e : EtichetteTensioni(s, estremi, par)) {
            const QColor colore =
                e.Genere == EtichettaTensione::Calcestruzzo ? ColoriTensioni::TestoCompressione
                : e.Genere == EtichettaTensione::Trazione   ? ColoriTensioni::TestoTrazione
                                                            : ColoriTensioni::TestoAcciaio;
            const QString t = QString::fromStdString(e.Testo);
            // Beside its point at the usual offset where that place is free, else the nearest
            // free place around it; a pale box keeps it readable over the hatch and the
            // outlines. Beside a bar disc grown with the zoom, the offset grows with it.
            double d = e.DX * u;
            if (e.Genere == EtichettaTensione::Barra)
                d = std::max(d, (RaggioBarra(e.Diametro, v) + 3) * u);
            const double x = std::trunc(v.FinestraX(e.Punto.X));
            const double y = std::trunc(v.FinestraY(e.Punto.Y));
            const double l = fm.horizontalAdvance(t) + 2 * u, h = fm.height();
            const Riquadro r = posti.Colloca(x, y, l, h, d);
            const QRectF box(r.X, r.Y, r.L, r.A);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 190));
            p.drawRect(box);
            p.setPen(colore);
            p.drawText(QPointF(box.x() + 1 * u, box.y() + fm.ascent()), t);
        }
    }
    p.restore();
}

}  // namespace tef
