// "Caratteristiche poligoni": the material of each polygon (homogenisation and tension for
// the serviceability checks; class, fd, law and strains for the ultimate ones), one polygon
// at a time; the main canvas shows the polygon being edited hatched in olive.
#pragma once

#include <QDialog>
#include <QRect>

#include "editor/ModuloPoligoni.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tef {

class FinestraPrincipale;

class TOmogDialog : public QDialog {
    Q_OBJECT
public:
    explicit TOmogDialog(FinestraPrincipale& fin);
    // The polygon list, polygon 1 shown and highlighted on the main canvas.
    void Carica();
    void Esegui();
    // Stores the current polygon and, unless refused, closes (also by the close box).
    bool Chiudi();
    void reject() override;
    int PoligonoCorrente() const { return corrente_; }
    const ModuloPoligoni& Modulo() const { return modulo_; }

private:
    // Moves the window beside the polygon it edits.
    void Accanto();
    // The current polygon's box on the screen (global), the part inside the main window.
    QRect ZonaCorrente() const;
    void ScegliPoliChange(int indice);
    void Reazione();
    void MostraPoligono();
    void Mostra();
    bool Memorizza();

    FinestraPrincipale& fin_;
    ModuloPoligoni modulo_;
    int corrente_ = -1;
    QComboBox* ScegliPoli = nullptr;
    QLineEdit* Omog1 = nullptr;
    QCheckBox* Traz1 = nullptr;
    QCheckBox* Prof1 = nullptr;
    QLabel* etichettaClasse_ = nullptr;
    QComboBox* Classe1 = nullptr;
    QLabel* etichettaFd_ = nullptr;
    QLineEdit* Fd1 = nullptr;
    QCheckBox* AutomFd1 = nullptr;
    QLabel* etichettaLegame_ = nullptr;
    QComboBox* Dominio = nullptr;
    QLabel* etichettaEpsc0_ = nullptr;
    QLineEdit* Epsc01 = nullptr;
    QLabel* etichettaEpscu_ = nullptr;
    QLineEdit* Epscu1 = nullptr;
    QCheckBox* AutomEps1 = nullptr;
};

}  // namespace tef
