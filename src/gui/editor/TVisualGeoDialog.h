// "Caratteristiche geometriche sezione": area, centroid, moments of inertia, principal
// axes, radii of gyration and load pole of the homogenised section, the vertices of the
// central kern, and the picture of the section with its ellipse of inertia and kern.
#pragma once

#include <map>

#include <QDialog>

#include "analysis/Geometria.h"

class QLabel;
class QTabWidget;
class QTableWidget;

namespace tef {

class RiquadroDisegno;
class FinestraPrincipale;

class TVisualGeoDialog : public QDialog {
    Q_OBJECT
public:
    explicit TVisualGeoDialog(FinestraPrincipale& fin);
    // Unit captions and panels from the properties of the section as it is now.
    void Carica();
    void Esegui();
    // The kern grid (does nothing when the section has no polygon).
    void NoccioloClick();
    QString Valore(const char* pannello) const;

private:
    FinestraPrincipale& fin_;
    ProprietaGeometriche geom_;
    Contorno nocciolo_;
    std::map<std::string, QLabel*> pannelli_;
    std::map<std::string, std::pair<QLabel*, QString>> etichette_;  // captions with the length unit
    QTabWidget* pagine_ = nullptr;
    QTableWidget* Nocciolo = nullptr;
    RiquadroDisegno* disegno_ = nullptr;
};

}  // namespace tef
