// Small pieces of the analysis windows placed at fixed positions: the white sunken panel of
// a computed value and a caption label.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace tef {

// A white sunken panel, text right-aligned (bold when asked).
QLabel* PannelloValore(QWidget* padre, const char* nome, const QRect& r, bool grassetto = false);
// A caption at r (objectName when given).
QLabel* Didascalia(QWidget* padre, const QString& testo, const QRect& r,
                   const char* nome = nullptr);

}  // namespace tef
