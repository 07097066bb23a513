#include "editor/PosizioneDialogo.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tef {

void MettiAccanto(QWidget* dialogo, const QRect& zona) {
    if (!dialogo || zona.isEmpty()) return;
    dialogo->adjustSize();
    // The frame is not known before the first show: a title bar's height is allowed for.
    QSize dim = dialogo->frameGeometry().size();
    if (!dialogo->isVisible()) dim += QSize(8, 32);
    const QScreen* schermo =
        dialogo->screen() ? dialogo->screen() : QGuiApplication::primaryScreen();
    const QRect libero = schermo ? schermo->availableGeometry() : QRect(zona.center(), dim);
    constexpr int Distacco = 24;
    const QPoint prove[] = {
        {zona.right() + Distacco, zona.center().y() - dim.height() / 2},
        {zona.left() - Distacco - dim.width(), zona.center().y() - dim.height() / 2},
        {zona.center().x() - dim.width() / 2, zona.bottom() + Distacco},
        {zona.center().x() - dim.width() / 2, zona.top() - Distacco - dim.height()},
    };
    auto sulloSchermo = [&](QPoint p) {
        p.setX(std::clamp(p.x(), libero.left(),
                          std::max(libero.left(), libero.right() - dim.width())));
        p.setY(std::clamp(p.y(), libero.top(),
                          std::max(libero.top(), libero.bottom() - dim.height())));
        return p;
    };
    QPoint scelto = sulloSchermo(prove[0]);
    int minimo = -1;
    for (const QPoint& p : prove) {
        const QPoint q = sulloSchermo(p);
        const QRect r(q, dim);
        const QRect comune = r.intersected(zona);
        const int coperto = comune.isEmpty() ? 0 : comune.width() * comune.height();
        if (minimo < 0 || coperto < minimo) {
            minimo = coperto;
            scelto = q;
        }
        if (coperto == 0) break;
    }
    dialogo->move(scelto);
}

}  // namespace tef
