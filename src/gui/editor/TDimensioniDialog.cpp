#include "editor/TDimensioniDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/PulsantiDialogo.h"
#include "editor/TestoQt.h"

namespace tef {

namespace {}  // namespace

TDimensioniDialog::TDimensioniDialog(QWidget* padre) : QDialog(padre) {
    setObjectName("SezRettDialog");
    layout_ = new QVBoxLayout(this);
    layout_->addWidget(PulsantiOkAnnulla(this));
}

void TDimensioniDialog::Prepara(const RichiestaDimensioni& r) {
    delete corpo_;
    caselle_.clear();
    setObjectName(Q(r.Nome));
    setWindowTitle(Q(r.Titolo));
    corpo_ = new QWidget(this);
    auto* v = new QVBoxLayout(corpo_);
    v->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    int k = 1;
    for (const CampoDimensione& c : r.Campi) {
        auto* l = new QLabel(Q(c.Etichetta), corpo_);
        l->setObjectName(QString("Label%1").arg(k++));
        auto* e = new QLineEdit(Q(c.Testo), corpo_);
        e->setObjectName(Q(c.Nome));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
        l->setBuddy(e);
        form->addRow(l, e);
        caselle_.push_back(e);
    }
    v->addLayout(form);
    for (const std::string& n : r.Note) {
        auto* l = new QLabel(Q(n), corpo_);
        l->setObjectName(QString("Label%1").arg(k++));
        v->addWidget(l);
    }
    layout_->insertWidget(0, corpo_);
    if (!caselle_.empty()) {
        caselle_.front()->setFocus();
        caselle_.front()->selectAll();
    }
    adjustSize();
}

bool TDimensioniDialog::Esegui(RichiestaDimensioni& r) {
    Prepara(r);
    if (exec() != QDialog::Accepted) return false;
    for (std::size_t i = 0; i < r.Campi.size() && i < caselle_.size(); ++i)
        r.Campi[i].Testo = caselle_[i]->text().toStdString();
    return true;
}

}  // namespace tef
