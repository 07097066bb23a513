// "Materiali": the settings of the bar steel, the structural steel and the bolt steel, the
// concrete parameters and the project's serviceability settings (environment, sensitivity
// of the reinforcement, kt); confirming refreshes the automatic fd of the polygons.
#pragma once

#include <array>
#include <vector>

#include <QDialog>

#include "editor/ModuloMateriali.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tef {

class FinestraPrincipale;

class TMaterialiDialog : public QDialog {
    Q_OBJECT
public:
    explicit TMaterialiDialog(FinestraPrincipale& fin);
    // The model's values in the controls, captions in the current stress unit.
    void Carica();
    void Esegui();
    // "OK": refuses a value the engine cannot use (message, the window stays open),
    // otherwise stores everything and refreshes the main window.
    void OKClick();
    const ModuloMateriali& Modulo() const { return modulo_; }

private:
    struct Controlli {
        QComboBox* Tipo = nullptr;
        QLineEdit* Fyk = nullptr;
        QLineEdit* Gamma = nullptr;
        QLabel* Fyd = nullptr;
        QComboBox* FC = nullptr;
        QLineEdit* Incr = nullptr;
        QLineEdit* E = nullptr;
        QLineEdit* Epscu = nullptr;
        QLineEdit* Omog = nullptr;
    };
    QWidget* CreaGruppoAcciaio(int g);
    QWidget* CreaGruppoCls();
    QWidget* CreaGruppoSLE();
    void Mostra();
    void MostraFyd(int g);

    FinestraPrincipale& fin_;
    ModuloMateriali modulo_;
    std::array<Controlli, 3> c_;
    QLineEdit* GammaCls = nullptr;
    QLineEdit* RFck = nullptr;
    QLineEdit* LunghDurata = nullptr;
    QComboBox* FC_cls = nullptr;
    QComboBox* CondizioniAmbientali = nullptr;
    QComboBox* SensibilitaArmature = nullptr;
    QLineEdit* KtQuasiPermanente = nullptr;
    QLineEdit* KtFrequente = nullptr;
    // Captions that carry the stress unit: (label, format with %1).
    std::vector<std::pair<QLabel*, QString>> etichetteTensione_;
    bool caricamento_ = false;
};

}  // namespace tef
