// "Controllo sui dati di input": the five checks of the section, each with its light and
// message, and the warning that they never block the verifications; below them the values
// no section can have, each with its item, which do block them. "Statistiche": the
// vertices of the first six polygons and the bars.
#pragma once

#include <array>

#include <QDialog>

class QLabel;

namespace tef {

class FinestraPrincipale;

class TControlloInputDialog : public QDialog {
    Q_OBJECT
public:
    explicit TControlloInputDialog(FinestraPrincipale& fin);
    // Runs the checks, marks the offending items as selected (the main window repaints
    // when something is marked) and fills the rows.
    void Carica();
    void Esegui();

private:
    FinestraPrincipale& fin_;
    std::array<QLabel*, 5> messaggi_{};
    std::array<QLabel*, 5> luci_{};
    QLabel* impossibili_ = nullptr;  // the values that block the verifications, in red
};

class TStatisticheDialog : public QDialog {
    Q_OBJECT
public:
    explicit TStatisticheDialog(FinestraPrincipale& fin);
    void Carica();
    void Esegui();

private:
    FinestraPrincipale& fin_;
    std::array<QLabel*, 6> vertici_{};
    QLabel* armature_ = nullptr;
    QLabel* percentuale_ = nullptr;
};

}  // namespace tef
