// Binds the dialogs of the polygon transformations and of the vertex editing to their Qt
// dialogs (created once as children of the main window and reused), and the distance tool to
// its panel InsDist and to the measuring buttons of the window.
#pragma once

#include <functional>

#include <QRect>

#include "editor/RichiesteTrasformazioni.h"

class QWidget;

namespace tef {

// `zonaSelezione` gives the place of the selected entities on the screen (global
// coordinates): the coordinate and fillet dialogs open beside it.
void CollegaFinestreTrasformazioni(QWidget* finestra, DialoghiTrasformazioni& d,
                                   std::function<QRect()> zonaSelezione = {});

}  // namespace tef
