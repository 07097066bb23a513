// Small pieces shared by the settings windows: numeric boxes tied to a Casella, read-only
// panels, the OK/Annulla and Chiudi buttons, group boxes with the program's look.
#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "editor/Casella.h"

class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QPushButton;

namespace tef {

// A right-aligned box for a number; typing writes its text into `c` and calls `cambiato`.
QLineEdit* BoxNumero(QWidget* padre, const char* nome, Casella* c,
                     std::function<void()> cambiato = {});
// Shows the Casella's text in its box without signalling a user edit.
void MostraCasella(QLineEdit* e, const Casella& c);

// A sunken read-only panel (a value the window derives).
QLabel* Pannello(QWidget* padre, const char* nome);
// A caption label.
QLabel* Etichetta(QWidget* padre, const QString& testo, const char* nome = nullptr);
// A framed group with a bold title.
QGroupBox* Gruppo(QWidget* padre, const QString& titolo, const char* nome = nullptr);

// "OK" and "Annulla" (objectNames "OK" and "Annulla"): OK calls `ok`, Annulla rejects.
QDialogButtonBox* BottoniOkAnnulla(QDialog* d, std::function<void()> ok);
// A lone "Chiudi" button (objectName "Chiudi") that calls `chiudi`.
QPushButton* BottoneChiudi(QWidget* padre, std::function<void()> chiudi);

// A picture drawn by the program (a plot, a formula, a section): `disegna` paints it on the
// widget's whole rectangle; a click calls `click`.
class RiquadroDisegno : public QWidget {
public:
    RiquadroDisegno(QWidget* padre, const char* nome);
    std::function<void(QPainter&, const QRect&)> Disegna;
    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
};

}  // namespace tef
