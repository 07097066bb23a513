#include "editor/TCopiaContornoDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/PulsantiDialogo.h"

namespace tef {

void RiempiPoligoni(QComboBox* lista, const std::vector<int>& poligoni, int scelto) {
    lista->clear();
    for (int p : poligoni) lista->addItem(QString("Poligono %1").arg(p + 1));
    if (scelto >= 0 && scelto < lista->count()) lista->setCurrentIndex(scelto);
}

TCopiaContornoDialog::TCopiaContornoDialog(QWidget* padre) : QDialog(padre) {
    setObjectName("CopiaContornoDialog");
    setWindowTitle("Copia poligoni");
    auto* l1 = new QLabel("GENERA il nuovo poligono:", this);
    l1->setObjectName("Label1");
    auto* l2 = new QLabel("dal poligono:", this);
    l2->setObjectName("Label2");
    Cont2 = new QComboBox(this);
    Cont2->setObjectName("Cont2");
    auto* l = new QVBoxLayout(this);
    l->addWidget(l1);
    l->addWidget(l2);
    l->addWidget(Cont2);
    l->addWidget(PulsantiOkAnnulla(this));
}

bool TCopiaContornoDialog::Esegui(RichiestaCopiaContorno& r) {
    RiempiPoligoni(Cont2, r.Poligoni, r.Scelto);
    if (exec() != QDialog::Accepted) return false;
    r.Scelto = Cont2->currentIndex();
    return true;
}

}  // namespace tef
