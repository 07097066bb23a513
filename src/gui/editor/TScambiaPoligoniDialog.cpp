#include "editor/TScambiaPoligoniDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "editor/PulsantiDialogo.h"
#include "editor/TCopiaContornoDialog.h"

namespace tef {

TScambiaPoligoniDialog::TScambiaPoligoniDialog(QWidget* padre) : QDialog(padre) {
    setObjectName("ScambiaPoligoniDialog");
    setWindowTitle("Scambia poligoni");
    Cont1 = new QComboBox(this);
    Cont1->setObjectName("Cont1");
    Cont2 = new QComboBox(this);
    Cont2->setObjectName("Cont2");
    auto* form = new QFormLayout;
    form->addRow("SCAMBIA il poligono:", Cont1);
    form->addRow("con il poligono:", Cont2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addWidget(PulsantiOkAnnulla(this));
}

bool TScambiaPoligoniDialog::Esegui(RichiestaScambio& r) {
    RiempiPoligoni(Cont1, r.Poligoni, r.Primo);
    RiempiPoligoni(Cont2, r.Poligoni, r.Secondo);
    if (exec() != QDialog::Accepted) return false;
    r.Primo = Cont1->currentIndex();
    r.Secondo = Cont2->currentIndex();
    return true;
}

}  // namespace tef
