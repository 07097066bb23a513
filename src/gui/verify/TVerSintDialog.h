// "Tabella riassuntiva di tutte le verifiche": the outcome of every load combination in one
// grid, the serviceability extremes, the ultimate safety coefficients and the three marked
// combinations.
#pragma once

#include <QColor>
#include <QDialog>

#include "analysis/Riepilogo.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tef {

class FinestraPrincipale;

class TVerSintDialog : public QDialog {
    Q_OBJECT
public:
    explicit TVerSintDialog(FinestraPrincipale& principale);

    // The main window's "Verifiche sintetiche": Riempi, then the window modally.
    void Verifichesintetiche1Click();
    // CalcolaRiepilogo over the model and the grid written from it.
    void Riempi();

    QTableWidget* Griglia() const { return TabVer; }
    const RiepilogoVerifiche& Riepilogo() const { return riepilogo_; }

private:
    FinestraPrincipale& fin_;
    RiepilogoVerifiche riepilogo_;
    QTableWidget* TabVer = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Legenda[3] = {};
    QLabel* Metodo = nullptr;
};

// The colour of a summary row by its mark, as the report prints it: black, maroon (highest
// concrete compression), blue (highest bar tension), red (lowest safety coefficient).
QColor ColoreEvidenza(int evidenza);

}  // namespace tef
