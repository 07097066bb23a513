// "Unità di misura" and "Autosalvataggio": the display units of the four groups (with the
// ultimate checks' settings) and the autosave interval, all kept in the parameters file.
#pragma once

#include <array>

#include <QDialog>

#include "editor/ModuloUnita.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace tef {

class FinestraPrincipale;

class TUnitaDialog : public QDialog {
    Q_OBJECT
public:
    explicit TUnitaDialog(FinestraPrincipale& fin);
    // Fills the controls from the current units (the window then shows them).
    void Carica();
    // Opens the window modally.
    void Esegui();
    // "OK": the units and the ultimate checks' settings into the parameters, the file
    // written, the main window repainted.
    void OKClick();

private:
    void Mostra();
    FinestraPrincipale& fin_;
    ModuloUnita modulo_;
    std::array<QComboBox*, 4> liste_{};
    std::array<QLabel*, 4> fattori_{};
    std::array<QSpinBox*, 4> cifre_{};
    QComboBox* DirezioniDominio = nullptr;
    QCheckBox* CoefficienteEsatto = nullptr;
};

class TAutosalvaDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAutosalvaDialog(FinestraPrincipale& fin);
    void Carica();
    void Esegui();
    // "OK": the interval into the timer and the parameters file.
    void OKClick();

private:
    FinestraPrincipale& fin_;
    QSpinBox* Intervallo = nullptr;
};

}  // namespace tef
