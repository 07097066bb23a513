#include "verify/ControlliAnalisi.h"

#include <QLabel>

namespace tef {

QLabel* PannelloValore(QWidget* padre, const char* nome, const QRect& r, bool grassetto) {
    auto* l = new QLabel(padre);
    l->setObjectName(nome);
    l->setGeometry(r);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    l->setContentsMargins(2, 0, 4, 0);
    if (grassetto) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLabel* Didascalia(QWidget* padre, const QString& testo, const QRect& r, const char* nome) {
    auto* l = new QLabel(testo, padre);
    if (nome) l->setObjectName(nome);
    l->setGeometry(r);
    return l;
}

}  // namespace tef
