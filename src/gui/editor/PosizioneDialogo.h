// Where a dialog opens when it edits something on the drawing: beside it, not over it, so
// that the highlight of what is edited stays in sight.
#pragma once

#include <QRect>

class QWidget;

namespace tef {

// Moves `dialogo` (not yet shown, or shown) beside `zona` (global coordinates): to its right
// when there is room on the screen, else to its left, below or above; the dialog stays on
// the screen. An empty zone leaves the dialog where it is.
void MettiAccanto(QWidget* dialogo, const QRect& zona);

}  // namespace tef
