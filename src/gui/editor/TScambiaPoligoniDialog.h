// TScambiaPoligoniDialog ("Scambia poligoni"): the two polygons that exchange their places.
#pragma once

#include <QDialog>

#include "editor/RichiesteTrasformazioni.h"

class QComboBox;

namespace tef {

class TScambiaPoligoniDialog : public QDialog {
    Q_OBJECT
public:
    explicit TScambiaPoligoniDialog(QWidget* padre = nullptr);
    bool Esegui(RichiestaScambio& r);

private:
    QComboBox* Cont1;
    QComboBox* Cont2;
};

}  // namespace tef
