// TCopiaContornoDialog ("Copia poligoni"): the polygon a copy is made of.
#pragma once

#include <vector>

#include <QDialog>

#include "editor/RichiesteTrasformazioni.h"

class QComboBox;

namespace tef {

class TCopiaContornoDialog : public QDialog {
    Q_OBJECT
public:
    explicit TCopiaContornoDialog(QWidget* padre = nullptr);
    bool Esegui(RichiestaCopiaContorno& r);

private:
    QComboBox* Cont2;
};

// Fills a list with "Poligono %d" of the given 0-based polygons.
void RiempiPoligoni(QComboBox* lista, const std::vector<int>& poligoni, int scelto);

}  // namespace tef
