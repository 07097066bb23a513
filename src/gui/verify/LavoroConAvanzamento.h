// A long computation run off the user-interface thread: the window keeps repainting and its
// timers keep firing, and when the work lasts longer than a moment a small window with a
// progress bar and "Annulla" appears over the window that asked for it.
#pragma once

#include <functional>

#include <QString>

#include "analysis/Avanzamento.h"

class QWidget;

namespace tef {

// Milliseconds of work before the progress window appears (a quick computation shows none).
extern int RitardoAvanzamentoMs;

// Runs `lavoro` on a worker thread and returns when it has finished. Until the progress
// window appears the user's input waits; once it is up it blocks input to `padre` only,
// while repaints and timers go on. The work must touch nothing the user-interface thread
// reads: it computes on copies, which the caller applies afterwards. True when the work ran
// to its end; false when the user pressed "Annulla" (the work has stopped by then and its
// partial results are to be dropped). An exception thrown by the work is rethrown here.
bool EseguiConAvanzamento(QWidget* padre, const QString& testo,
                          const std::function<void(Avanzamento&)>& lavoro);

}  // namespace tef
