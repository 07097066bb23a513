// Small pictures of the main window's buttons, drawn at run time (no image files).
#pragma once

#include <QIcon>

namespace tef {

// The icon of a control by its objectName; a null icon when it has none.
QIcon IconaComando(const char* nome);

}  // namespace tef
