/*
 * Creates the generator dialogs once with the main window and fills DialoghiGeneratori with one
 * function per request, each passing its request to the matching dialog's Esegui and returning
 * that result. The dimensions and circle dialogs are first moved beside the drawing. The bar-entry
 * function picks one of two instances of the same dialog by the request's Distribuite flag. The
 * defaults function reads the window's controls at each call, and the catalogue path is fixed once
 * here.
 */
#include "editor/FinestreGeneratori.h"

#include <QCheckBox>
#include <QComboBox>
#include <QWidget>

#include "editor/CatalogoProfili.h"
#include "editor/PercorsiProgramma.h"
#include "editor/TCircArmDialog.h"
#include "editor/TDimensioniDialog.h"
#include "editor/TInsertArmVertDialog.h"
#include "editor/TModifArmDialog.h"
#include "editor/TModifDiamDialog.h"
#include "editor/TPassoArmDialog.h"
#include "editor/TSezProfDialog.h"

namespace tef {

namespace {

// The dialogs that open beside the drawing: the main window's left + 10, top + 56.
void AccantoA(QWidget* finestra, QWidget* d) {
    d->move(finestra->frameGeometry().topLeft() + QPoint(10, 56));
}

}  // namespace

// Each call builds a new set of dialogs and binds the functions of g to that set.
void CollegaFinestreGeneratori(QWidget* finestra, DialoghiGeneratori& g) {
    // The window's own controls, found before the dialogs add children of the same names.
    auto* diamArm = finestra->findChild<QComboBox*>("DiamArm");
    auto* diamBull = finestra->findChild<QComboBox*>("DiamBull");
    auto* areaNetta = finestra->findChild<QCheckBox*>("AreaNetta");
    auto* dimensioni = new TDimensioniDialog(finestra);
    auto* profilo = new TSezProfDialog(finestra);
    // The same dialog class is built once with false and once with true; ArmVert picks the
    // instance whose flag matches r.Distribuite.
    auto* vertici = new TInsertArmVertDialog(false, finestra);
    auto* distribuite = new TInsertArmVertDialog(true, finestra);
    auto* cerchio = new TCircArmDialog(finestra);
    auto* passo = new TPassoArmDialog(finestra);
    auto* diametri = new TModifDiamDialog(finestra);
    auto* proprieta = new TModifArmDialog(finestra);

    // The dialog moves only when the request asks for it; otherwise it opens where it was last
    // left.
    g.Dimensioni = [finestra, dimensioni](RichiestaDimensioni& r) {
        if (r.AccantoFinestra) AccantoA(finestra, dimensioni);
        return dimensioni->Esegui(r);
    };
    g.Profilo = [profilo](RichiestaProfilo& r) { return profilo->Esegui(r); };
    g.ArmVert = [vertici, distribuite](RichiestaArmVert& r) {
        return (r.Distribuite ? distribuite : vertici)->Esegui(r);
    };
    // Unlike Dimensioni, this one is placed beside the drawing at every opening.
    g.CircArm = [finestra, cerchio](RichiestaCircArm& r) {
        AccantoA(finestra, cerchio);
        return cerchio->Esegui(r);
    };
    g.PassoArm = [passo](RichiestaPassoArm& r) { return passo->Esegui(r); };
    g.ModifDiam = [diametri](RichiestaModifDiam& r) { return diametri->Esegui(r); };
    g.ModifArm = [proprieta](RichiestaModifArm& r) { return proprieta->Esegui(r); };
    // The controls are read at each call, so the defaults follow the window's current choice. A
    // control that was not found leaves DiametriCorrenti's own default for that field.
    g.Diametri = [diamArm, diamBull, areaNetta] {
        DiametriCorrenti d;
        if (diamArm) d.Barra = diamArm->currentText().toStdString();
        if (diamBull) d.IndiceBullone = diamBull->currentIndex();
        if (areaNetta) d.Netta = areaNetta->isChecked();
        return d;
    };
    // The path is resolved and converted to a std::string once, when the functions are bound, not
    // at each request.
    g.CatalogoProfili = PercorsoDati(NomeFileProfili).toStdString();
}

}  // namespace tef
