/*
 * Creates the transformation and vertex-editing dialogs and the distance panel once, then fills
 * DialoghiTrasformazioni with functions that pass each request to its dialog. The coordinate and
 * fillet dialogs are first placed beside the drawing. When a zonaSelezione callback is given,
 * MettiAccanto then receives the selection area, read anew at each opening. A shared string names
 * the measuring button of the running tool: BottonePremuto writes it, and the buttons' click
 * handlers read it to keep that button pressed.
 */
#include "editor/FinestreTrasformazioni.h"

#include <memory>
#include <string>

#include <QToolButton>
#include <QWidget>

#include "editor/PannelloDistanza.h"
#include "editor/PosizioneDialogo.h"
#include "editor/TCopiaContornoDialog.h"
#include "editor/TModifCoordDialog.h"
#include "editor/TOffDialog.h"
#include "editor/TRaccordaDialog.h"
#include "editor/TScambiaPoligoniDialog.h"
#include "editor/TSelezPoliDialog.h"

namespace tef {

namespace {

// The dialogs that open beside the drawing: the main window's left + 10, top + 56.
void AccantoA(QWidget* finestra, QWidget* d) {
    d->move(finestra->frameGeometry().topLeft() + QPoint(10, 56));
}

}  // namespace

void CollegaFinestreTrasformazioni(QWidget* finestra, DialoghiTrasformazioni& d,
                                   std::function<QRect()> zonaSelezione) {
    auto* selezione = new TSelezPoliDialog(finestra);
    auto* copia = new TCopiaContornoDialog(finestra);
    auto* scambio = new TScambiaPoligoniDialog(finestra);
    auto* offset = new TOffDialog(finestra);
    auto* coordinate = new TModifCoordDialog(finestra);
    auto* raccordo = new TRaccordaDialog(finestra);
    auto* pannello = new PannelloDistanza(finestra);

    d.SelezPoli = [selezione](RichiestaSelezPoli& r) { return selezione->Esegui(r); };
    d.CopiaContorno = [copia](RichiestaCopiaContorno& r) { return copia->Esegui(r); };
    d.Scambia = [scambio](RichiestaScambio& r) { return scambio->Esegui(r); };
    d.Offset = [offset](RichiestaOffset& r) { return offset->Esegui(r); };
    // Beside the selected vertices, so that their marks stay in sight.
    auto accanto = [finestra, zonaSelezione](QWidget* dialogo) {
        AccantoA(finestra, dialogo);
        if (zonaSelezione) MettiAccanto(dialogo, zonaSelezione());
    };
    d.ModifCoord = [accanto, coordinate](RichiestaModifCoord& r) {
        accanto(coordinate);
        return coordinate->Esegui(r);
    };
    d.Raccordo = [accanto, raccordo](RichiestaRaccordo& r) {
        accanto(raccordo);
        return raccordo->Esegui(r);
    };
    // A null reading hides the panel; otherwise the panel is shown with the given readings.
    d.PannelloDistanza = [pannello](const LettureDistanza* l) {
        if (l)
            pannello->Mostra(*l);
        else
            pannello->hide();
    };
    // The button of a running tool stays enabled and pressed; a click on it does not release it.
    auto premuto = std::make_shared<std::string>();
    // A button that is not found in the window is skipped, with no handler connected.
    for (const char* nome : {"SpDist", "SpArea"})
        if (auto* b = finestra->findChild<QToolButton*>(nome))
            QObject::connect(b, &QToolButton::clicked, b, [b, premuto, nome] {
                if (*premuto == nome) b->setChecked(true);
            });
    // An empty name clears the running tool and touches no button. A name whose button is not
    // found is still stored, so the click handlers match against it.
    d.BottonePremuto = [finestra, premuto](const std::string& nome) {
        *premuto = nome;
        if (nome.empty()) return;
        if (auto* b = finestra->findChild<QToolButton*>(QString::fromStdString(nome))) {
            b->setEnabled(true);
            b->setChecked(true);
        }
    };
}

}  // namespace tef
