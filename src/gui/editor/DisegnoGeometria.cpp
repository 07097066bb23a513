#include "editor/DisegnoGeometria.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "editor/DisegnoSezione.h"
#include "model/Scatola.h"

namespace tef {

namespace {

const QColor Porpora(128, 0, 128);
const QColor Lime(0, 255, 0);
const QColor Rosso(255, 0, 0);

}  // namespace

Vista VistaGeometria(const Sezione& s, const QRect& area, int estensione) {
    // The polygons and the active bars (the bolts do not widen the picture).
    const Scatola b = ScatolaSezione(s, {false, false});
    const float xmin = b.XMin, xmax = b.XMax, ymin = b.YMin, ymax = b.YMax;
    Vista v;
    const float estesa = std::max(xmax - xmin, ymax - ymin);
    v.Scala = estesa > 0 && std::isfinite(estesa) ? estesa / static_cast<float>(estensione) : 1.0f;
    const float cx = static_cast<float>(area.left()) + static_cast<float>(area.width()) / 2.0f;
    const float cy = static_cast<float>(area.top()) + static_cast<float>(area.height()) / 2.0f;
    v.OrigineX = cx - (xmin + xmax) / 2 / v.Scala;
    v.OrigineY = cy + (ymin + ymax) / 2 / v.Scala;
    return v;
}

void DisegnaGeometria(QPainter& p, const QRect& area, const Sezione& s,
                      const ProprietaGeometriche& g, const Contorno& nocciolo) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.setClipRect(area.adjusted(2, 2, -2, -2));

    const Vista v = VistaGeometria(s, area);
    // The section as the main window draws it, voids in white, without the editor's
    // selection marks.
    Sezione pulita = s;
    for (Poligono& q : pulita.Poligoni) q.SelVert.Azzera();
    for (Armatura& a : pulita.Armature) a.Selezionata = 0;
    for (Bullone& b : pulita.Bulloni) b.Selezionato = 0;
    OpzioniDisegno o;
    o.Larghezza = area.right();
    o.Altezza = area.bottom();
    o.Geometria = &g;
    o.SfondoVuoti = Qt::white;
    DisegnaSezione(p, pulita, v, o);

    QFont f;
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    QFontMetrics fm(f);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!s.Poligoni.empty() && nocciolo.NumVertici() > 0) {
        QPolygon k;
        for (int i = 0; i < nocciolo.NumVertici(); ++i)
            k << QPoint(v.PixelX(nocciolo.X[i]), v.PixelY(nocciolo.Y[i]));
        p.setPen(QPen(Porpora, 1));
        p.setBrush(QBrush(Porpora, Qt::BDiagPattern));
        p.drawPolygon(k);
        p.setPen(Rosso);
        for (int i = 0; i < 2 && i < k.size(); ++i)
            p.drawText(k[i] + QPoint(3, -3), QString::number(i + 1));
    }
    for (int c = 0; c < s.NumCombinazioni && c < MaxCombinazioni; ++c) {
        const Combinazione& q = s.Combinazioni[c];
        if (q.N == 0) continue;
        const QPoint m(v.PixelX(static_cast<float>(g.Xs + q.My / q.N)),
                       v.PixelY(static_cast<float>(g.Ys + q.Mx / q.N)));
        p.setPen(QPen(Lime, 3));
        p.drawLine(m.x() - 3, m.y(), m.x() + 3, m.y());
        p.drawLine(m.x(), m.y() - 3, m.x(), m.y() + 3);
        p.setPen(QColor(0, 120, 0));
        p.drawText(m + QPoint(5, -4), QString("s%1").arg(c + 1));
    }
    p.restore();
}

}  // namespace tef
