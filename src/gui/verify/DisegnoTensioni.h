// The stress overlay of the section drawing on any QPainter (the main window in SLE mode, a
// PNG, the report's page): the compressed part of every polygon hatched in light blue, the
// tensile part of the polygons that react in tension hatched in orange, and the extreme
// stresses written beside their points.
#pragma once

#include <vector>

#include <QColor>
#include <QRectF>

#include "analysis/TensioniSLE.h"
#include "editor/Vista.h"
#include "model/Sezione.h"
#include "model/Unita.h"

class QPainter;

namespace tef {

namespace ColoriTensioni {
const QColor Compresso(160, 208, 232);  // hatch of the compressed part
const QColor Teso(255, 128, 64);        // hatch of the tensile part (Traz = 1)
const QColor ContornoTeso(255, 94, 94);
const QColor TestoCompressione(0, 0, 160);  // highest concrete stress
const QColor TestoTrazione(190, 40, 0);     // lowest stress of a tension-reacting polygon
const QColor TestoAcciaio(0, 128, 0);       // bars and bolts
}  // namespace ColoriTensioni

struct OpzioniTensioni {
    // Outline of the compressed part; invalid: the system highlight colour.
    QColor ContornoCompresso;
    // Device units per screen pixel: the hatch spacing (8), the label offsets (5, 7) and the
    // pen widths are multiplied by it, so that a printer page looks like the screen.
    double Unita = 1;
    int AltezzaTesto = 11;  // label font, pixels (times Unita)
    bool Etichette = true;
    // Where the labels must stay (device units); empty: the painter's whole device.
    QRectF Vista;
    // Parts of the view covered by something else (a floating panel): no label there.
    std::vector<QRectF> Coperti;
};

// Draws the overlay of the plane over a section already drawn with the same view. The labels
// are those of the extremes record (CalcolaEstremiSLE of the same plane), so they give the
// same stresses as the SLE window's table. A plane without a solution draws nothing. Each
// label goes beside its point, inside the view and off the other labels, the bars and bolts
// and the covered parts.
void DisegnaTensioni(QPainter& p, const Sezione& s, const Vista& v, const PianoTensioni& piano,
                     const EstremiSLE& estremi, const Parametri& par,
                     const OpzioniTensioni& o = {});

}  // namespace tef
