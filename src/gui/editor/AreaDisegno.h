// The drawing area of the main window: it covers the whole client area under the page
// control and the panels (so its coordinates are the window's), shows the off-screen
// picture of the section and draws the overlay (rubber bands, markers) over it.
#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

#include "editor/Overlay.h"
#include "editor/Vista.h"

namespace tef {

class AreaDisegno : public QWidget {
    Q_OBJECT
public:
    explicit AreaDisegno(QWidget* padre);

    QImage& Immagine() { return immagine_; }
    void ImpostaOverlay(const Overlay* o, const Vista* v) {
        overlay_ = o;
        vista_ = v;
    }
    void ImpostaRitaglio(const QRect& r) { ritaglio_ = r; }
    // A side drawn red, 2 pixels wide, over the picture (hover read-out), window pixels.
    void EvidenziaLato(bool attivo, QPoint a = {}, QPoint b = {});

    std::function<void(QMouseEvent*)> Premuto, Mosso, Rilasciato;
    std::function<void(QWheelEvent*)> Rotella;
    std::function<void()> Uscito;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent*) override;

private:
    QImage immagine_;
    const Overlay* overlay_ = nullptr;
    const Vista* vista_ = nullptr;
    QRect ritaglio_;
    bool lato_ = false;
    QPoint latoA_, latoB_;
};

}  // namespace tef
