// Binds the dialogs of the polygon transformations and of the vertex editing to their Qt
// dialogs (created once as children of the main window and reused), and the distance tool to
// its panel InsDist and to the measuring buttons of the window.
#pragma once

#include "editor/RichiesteTrasformazioni.h"

class QWidget;

namespace tef {

void CollegaFinestreTrasformazioni(QWidget* finestra, DialoghiTrasformazioni& d);

}  // namespace tef
