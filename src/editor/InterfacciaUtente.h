// Message boxes, questions and file dialogs of the main window behind one interface, so
// that tests answer them without a modal box. Every box has the caption TitoloMessaggi.
#pragma once

#include <QString>

#include "editor/MacchinaComandi.h"

class QWidget;

namespace tef {

enum class Icona { Errore, Informazione, Avviso };

class InterfacciaUtente {
public:
    virtual ~InterfacciaUtente() = default;
    virtual void Messaggio(QWidget* padre, const QString& testo, Icona icona);
    // Question icon, buttons Yes / No / Cancel.
    virtual Risposta Domanda(QWidget* padre, const QString& testo);
    // Open / save dialogs; an empty result is Cancel. `filtro` in Qt form.
    virtual QString ApriFile(QWidget* padre, const QString& cartella, const QString& filtro);
    virtual QString SalvaFile(QWidget* padre, const QString& cartella, const QString& filtro);
    virtual void Beep();
};

}  // namespace tef
