#include "editor/ControlliFinestre.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace tef {

QLineEdit* BoxNumero(QWidget* padre, const char* nome, Casella* c, std::function<void()> cambiato) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(nome);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedWidth(96);
    if (c)
        QObject::connect(e, &QLineEdit::textChanged, e, [c, cambiato](const QString& t) {
            c->Testo = t.toStdString();
            if (cambiato) cambiato();
        });
    return e;
}

void MostraCasella(QLineEdit* e, const Casella& c) {
    const QSignalBlocker b(e);
    const QString t = QString::fromStdString(c.Testo);
    if (e->text() != t) e->setText(t);
}

QLabel* Pannello(QWidget* padre, const char* nome) {
    auto* l = new QLabel(padre);
    l->setObjectName(nome);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedWidth(96);
    l->setMinimumHeight(22);
    l->setStyleSheet("QLabel { background: #f4f4ee; padding: 0 4px; color: #102a60; }");
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QLabel* Etichetta(QWidget* padre, const QString& testo, const char* nome) {
    auto* l = new QLabel(testo, padre);
    if (nome) l->setObjectName(nome);
    return l;
}

QGroupBox* Gruppo(QWidget* padre, const QString& titolo, const char* nome) {
    auto* g = new QGroupBox(titolo, padre);
    if (nome) g->setObjectName(nome);
    g->setStyleSheet(
        "QGroupBox { font-weight: bold; border: 1px solid #a8b0bc; border-radius: 4px;"
        " margin-top: 10px; padding: 10px 6px 6px 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: #1f3d7a; }"
        "QGroupBox > QLabel, QGroupBox > QCheckBox, QGroupBox > QLineEdit,"
        " QGroupBox > QComboBox { font-weight: normal; }");
    return g;
}

QDialogButtonBox* BottoniOkAnnulla(QDialog* d, std::function<void()> ok) {
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    QPushButton* o = b->button(QDialogButtonBox::Ok);
    o->setText("OK");
    o->setObjectName("OK");
    QPushButton* a = b->button(QDialogButtonBox::Cancel);
    a->setText("Annulla");
    a->setObjectName("Annulla");
    QObject::connect(o, &QPushButton::clicked, d, [ok] { ok(); });
    QObject::connect(a, &QPushButton::clicked, d, &QDialog::reject);
    return b;
}

QPushButton* BottoneChiudi(QWidget* padre, std::function<void()> chiudi) {
    auto* b = new QPushButton("Chiudi", padre);
    b->setObjectName("Chiudi");
    b->setMinimumWidth(90);
    QObject::connect(b, &QPushButton::clicked, padre, [chiudi] { chiudi(); });
    return b;
}

RiquadroDisegno::RiquadroDisegno(QWidget* padre, const char* nome) : QWidget(padre) {
    setObjectName(nome);
}

void RiquadroDisegno::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Disegna) Disegna(p, rect());
}

void RiquadroDisegno::mousePressEvent(QMouseEvent*) {
    if (Click) Click();
    update();
}

}  // namespace tef
