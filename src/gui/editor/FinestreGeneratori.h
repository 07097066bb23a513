// Binds the generators' dialog functions to their Qt dialogs, created once as children of
// the main window and reused, and the entry defaults to the window's DiamArm, DiamBull and
// AreaNetta controls; the profile catalogue is the one beside the program.
#pragma once

#include "editor/RichiesteGeneratori.h"

class QWidget;

namespace tef {

void CollegaFinestreGeneratori(QWidget* finestra, DialoghiGeneratori& g);

}  // namespace tef
