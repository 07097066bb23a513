#include "verify/FinestraDettaglio.h"

#include <QLabel>
#include <QPushButton>

namespace tef {

FinestraDettaglio::FinestraDettaglio(QWidget* padre, const char* nome, const QString& titolo,
                                     const QSize& dimensione, int y)
    : QDialog(padre) {
    setObjectName(nome);
    setWindowTitle(titolo);
    setModal(true);
    setFixedSize(dimensione);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);

    BitBtn1 = new QPushButton(QString::fromUtf8("◀ Precedente"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(8, y, 110, 28);
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(124, y, 60, 28);
    Label1->setAlignment(Qt::AlignCenter);
    QFont g = Label1->font();
    g.setBold(true);
    g.setPixelSize(14);
    Label1->setFont(g);
    BitBtn2 = new QPushButton(QString::fromUtf8("Successivo ▶"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(190, y, 110, 28);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("Button1");
    chiudi->setGeometry(dimensione.width() - 98, y, 90, 28);
    chiudi->setDefault(true);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void FinestraDettaglio::MostraPosizione(const std::string& posizione, bool primo, bool ultimo) {
    Label1->setText(QString::fromStdString(posizione));
    BitBtn1->setEnabled(!primo);
    BitBtn2->setEnabled(!ultimo);
}

}  // namespace tef
