#include "editor/AreaDisegno.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "editor/DisegnoSezione.h"

namespace tef {

AreaDisegno::AreaDisegno(QWidget* padre) : QWidget(padre) {
    setObjectName("AreaDisegno");
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void AreaDisegno::EvidenziaLato(bool attivo, QPoint a, QPoint b) {
    lato_ = attivo;
    latoA_ = a;
    latoB_ = b;
    update();
}

void AreaDisegno::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect(), immagine_, e->rect());
    if (!ritaglio_.isNull()) p.setClipRect(ritaglio_);
    if (lato_) {
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.drawLine(latoA_, latoB_);
    }
    if (overlay_ && vista_) DisegnaOverlay(p, *overlay_, *vista_);
}

void AreaDisegno::mousePressEvent(QMouseEvent* e) {
    if (Premuto) Premuto(e);
}
void AreaDisegno::mouseMoveEvent(QMouseEvent* e) {
    if (Mosso) Mosso(e);
}
void AreaDisegno::mouseReleaseEvent(QMouseEvent* e) {
    if (Rilasciato) Rilasciato(e);
}
void AreaDisegno::wheelEvent(QWheelEvent* e) {
    if (Rotella) Rotella(e);
}
void AreaDisegno::leaveEvent(QEvent*) {
    if (Uscito) Uscito();
}

}  // namespace tef
