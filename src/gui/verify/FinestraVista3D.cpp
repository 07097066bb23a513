#include "verify/FinestraVista3D.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace tef {

FinestraVista3D::FinestraVista3D(QWidget* padre) : QDialog(padre) {
    setToolTip("Click sul pulsante centrale del mouse per scalare e ruotare la vista");
}

void FinestraVista3D::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::MiddleButton) return QDialog::mousePressEvent(e);
    const QPoint q = e->position().toPoint();
    vista_.PremiCentrale(q.x(), q.y());
}

void FinestraVista3D::mouseMoveEvent(QMouseEvent* e) {
    const QPoint q = e->position().toPoint();
    if (vista_.Muovi(q.x(), q.y())) update();
}

void FinestraVista3D::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) vista_.RilasciaCentrale();
    QDialog::mouseReleaseEvent(e);
}

void FinestraVista3D::wheelEvent(QWheelEvent* e) {
    const int passi = e->angleDelta().y();
    if (passi == 0) return;
    vista_.Rotella(passi < 0);
    update();
}

}  // namespace tef
