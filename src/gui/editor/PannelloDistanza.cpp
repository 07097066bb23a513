#include "editor/PannelloDistanza.h"

#include <QLabel>

namespace tef {

namespace {

QLabel* Testo(QWidget* padre, const char* nome, const QString& t, int x, int y, int w) {
    auto* l = new QLabel(t, padre);
    if (nome) l->setObjectName(nome);
    QFont f = l->font();
    f.setPixelSize(10);  // three lines in 52 pixels
    l->setFont(f);
    l->setGeometry(x, y, w, 15);
    return l;
}

QLabel* Lettura(QWidget* padre, const char* nome, int x, int y) {
    QLabel* l = Testo(padre, nome, "0.00", x, y, 62);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

PannelloDistanza::PannelloDistanza(QWidget* finestra) : QFrame(finestra) {
    setObjectName("InsDist");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setStyleSheet("QFrame#InsDist { background: #fff8dc; }");
    resize(490, 52);
    Testo(this, nullptr, "Click su vertice, mezzeria lato o barra,", 4, 2, 240);
    Testo(this, nullptr, "poi su altro vertice, mezzeria lato o barra", 4, 18, 240);
    Testo(this, nullptr, "Uscita: ESC,  pulsante dx mouse", 4, 34, 240);
    Label20 = Testo(this, "Label20", "da:", 248, 2, 120);
    Label22 = Testo(this, "Label22", "a:", 248, 18, 120);
    Testo(this, nullptr, "Distanza:", 370, 2, 52);
    Testo(this, nullptr, "dX:", 370, 18, 52);
    Testo(this, nullptr, "dY:", 370, 34, 52);
    Dist = Lettura(this, "Dist", 424, 2);
    DeltaX = Lettura(this, "DeltaX", 424, 18);
    DeltaY = Lettura(this, "DeltaY", 424, 34);
    hide();
}

void PannelloDistanza::Mostra(const LettureDistanza& l) {
    Label20->setText(QString::fromStdString(l.Da));
    Label22->setText(QString::fromStdString(l.A));
    Dist->setText(QString::fromStdString(l.Dist));
    DeltaX->setText(QString::fromStdString(l.DeltaX));
    DeltaY->setText(QString::fromStdString(l.DeltaY));
    if (QWidget* w = parentWidget()) move(w->width() - 495, w->height() - 111);
    show();
    raise();
}

}  // namespace tef
