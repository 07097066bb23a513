// "Sezioni ricorrenti -> Profili": the family of rolled profile (Tipo) and its size (Altez),
// the sizes read from the catalogue whenever the family changes (TipoChange).
#pragma once

#include <QDialog>

#include "editor/RichiesteGeneratori.h"

class QComboBox;
class QLabel;

namespace tef {

class TSezProfDialog : public QDialog {
    Q_OBJECT
public:
    explicit TSezProfDialog(QWidget* padre = nullptr);
    bool Esegui(RichiestaProfilo& r);
    // Fills the lists without showing the dialog (for a picture of it).
    void Prepara(RichiestaProfilo& r);

private:
    void TipoChange();
    RichiestaProfilo* richiesta_ = nullptr;
    QLabel* Label1;
    QLabel* Label2;
    QComboBox* Tipo;
    QComboBox* Altez;
};

}  // namespace tef
