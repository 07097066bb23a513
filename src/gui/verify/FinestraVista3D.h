// A window with a turning three-dimensional picture: the view, kept for the whole run, that
// the middle mouse button turns and the wheel zooms, each change repainting the window.
#pragma once

#include <QDialog>

#include "verify/Vista3D.h"

namespace tef {

class FinestraVista3D : public QDialog {
    Q_OBJECT
public:
    Vista3D& Vista() { return vista_; }

protected:
    explicit FinestraVista3D(QWidget* padre);

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

    Vista3D vista_;
};

}  // namespace tef
