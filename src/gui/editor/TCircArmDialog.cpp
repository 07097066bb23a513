#include "editor/TCircArmDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/PulsantiDialogo.h"

namespace tef {

TCircArmDialog::TCircArmDialog(QWidget* padre) : QDialog(padre) {
    setObjectName("CircArmDialog");
    setWindowTitle("Genera armature su cerchio");
    Label1 = new QLabel("Raggio serie (cm):", this);
    Label1->setObjectName("Label1");
    R = new QLineEdit(this);
    R->setObjectName("R");
    R->setAlignment(Qt::AlignRight);
    R->setMaximumWidth(100);
    Label2 = new QLabel("Numero barre:", this);
    Label2->setObjectName("Label2");
    Num = new QSpinBox(this);
    Num->setObjectName("Num");
    Num->setRange(4, 50);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(Label1, R);
    form->addRow(Label2, Num);
    auto* l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addWidget(PulsantiOkAnnulla(this));
}

void TCircArmDialog::Prepara(const RichiestaCircArm& r) {
    setWindowTitle(QString::fromStdString(r.Titolo));
    Label1->setText(QString::fromStdString(r.EtichettaR));
    R->setText(QString::fromStdString(r.R));
    Num->setValue(r.Num);
    R->setFocus();
    R->selectAll();
}

bool TCircArmDialog::Esegui(RichiestaCircArm& r) {
    Prepara(r);
    if (exec() != QDialog::Accepted) return false;
    r.R = R->text().toStdString();
    r.Num = Num->value();
    return true;
}

}  // namespace tef
