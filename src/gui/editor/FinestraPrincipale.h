// What a window (a settings dialog, a verification window, the print dialog) may ask of the
// main window: the section and the parameters, the command machine's view state, enabling
// and repainting, the message boxes, and a button's action. The windows see only this; the
// application's main window implements it.
#pragma once

#include <functional>

#include <QSize>
#include <QString>

#include "analysis/TensioniSLE.h"
#include "editor/MacchinaComandi.h"
#include "model/Sezione.h"
#include "model/Unita.h"

class QPainter;
class QWidget;

namespace tef {

class InterfacciaUtente;

class FinestraPrincipale {
public:
    virtual ~FinestraPrincipale() = default;

    // The widget the windows take as their parent.
    virtual QWidget* Widget() = 0;

    virtual Sezione& Sez() = 0;
    virtual Parametri& Par() = 0;
    virtual MacchinaComandi& Macchina() = 0;
    // Where the parameters file is written.
    virtual QString PercorsoParametri() const = 0;

    // Enabling of the main window's commands around a modal window, and the drawing.
    virtual void AbilitaComandi() = 0;
    virtual void DisabilitaComandi() = 0;
    virtual void FormPaint() = 0;
    // The drawing area as the screen shows it (section, and the stresses in SLE mode), on
    // any painter from (0, 0), for the pictures of the windows; and its size.
    virtual QSize DimensioneDisegno() const = 0;
    virtual void DisegnaDisegno(QPainter& p) = 0;

    // Message boxes and file dialogs.
    virtual InterfacciaUtente& Interfaccia() = 0;
    // The action of a main-window button (by its objectName) that opens a window.
    virtual void RegistraAzione(const QString& nome, std::function<void()> azione) = 0;

    // The polygon hatched on the canvas (-1 none).
    virtual void EvidenziaPoligono(int indice) = 0;
    // The stress plane the SLE window shows over the section.
    virtual void ImpostaTensioni(const PianoTensioni& piano, const EstremiSLE& estremi) = 0;
    virtual void ImpostaIntervalloAutosalva(int minuti) = 0;
};

}  // namespace tef
