// "Salva immagine...": a plot written as PNG or SVG at a chosen size, drawn by the same
// painting routine as its window (the routine paints at its natural size; the picture
// scales it).
#pragma once

#include <functional>

#include <QSize>
#include <QString>

class QMenu;
class QPainter;
class QPushButton;
class QWidget;

namespace tef {

class RiquadroDisegno;

// Paints the plot in its own coordinates, from (0, 0) to the natural size.
using DisegnoGrafico = std::function<void(QPainter&)>;

// Writes the picture: the format by the file's extension (".svg", else PNG), `dimensione`
// pixels, the drawing scaled from `naturale` keeping its proportions and centred. False
// when the file cannot be written.
bool ScriviImmagine(const QString& file, const QSize& dimensione, const QSize& naturale,
                    const DisegnoGrafico& disegno, const QString& titolo);

// The dialog of "Salva immagine..." (tests put their answer here): the file (its extension
// says PNG or SVG) and the size; an empty name is Cancel.
struct SceltaImmagine {
    QString File;
    QSize Dimensione;
};
using ScegliImmagine =
    std::function<SceltaImmagine(QWidget* padre, const QString& proposta, const QSize& naturale)>;
ScegliImmagine& ScegliFileImmagine();

// Asks for file and size, writes, names the file in a message when it cannot be written.
void SalvaImmagine(QWidget* padre, const QString& nomeProposto, const QSize& naturale,
                   const DisegnoGrafico& disegno, const QString& titolo);

// The item "Salva immagine..." in a menu.
void VoceSalvaImmagine(QMenu* menu, QWidget* finestra, const QString& nomeProposto,
                       const QSize& naturale, DisegnoGrafico disegno, const QString& titolo);

// A "Salva immagine..." button (objectName "SalvaImmagine") for a drawing box: the picture
// is the box's own painting at the box's size; the proposed name and the title are asked
// for when the button is pressed, so they follow what the box shows.
QPushButton* BottoneSalvaImmagine(QWidget* finestra, RiquadroDisegno* riquadro,
                                  std::function<QString()> nomeProposto,
                                  std::function<QString()> titolo);

}  // namespace tef
