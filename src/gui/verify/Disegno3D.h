// Painting of the turning three-dimensional pictures on any QPainter: the white rounded
// frame, a surface of quadrilaterals by the painter's algorithm, lines and labels of model
// points through the view.
#pragma once

#include <string>
#include <vector>

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "verify/Vista3D.h"

class QPainter;

namespace tef {

// The picture's white rounded rectangle (corner 5, black outline); the painter is then
// clipped to it until the caller restores.
void CorniceFigura(QPainter& p, const QRectF& r);
// The quadrilaterals, farthest first, each filled with the colour of its place in the
// order, black outline. The model point (u, v, w) is drawn at centro + (x / Z, −z / Z).
void DisegnaSuperficie(QPainter& p, const std::vector<Quadrilatero>& q, const Vista3D& v,
                       const QPointF& centro);
// A segment between two model points.
void Segmento3D(QPainter& p, const Vista3D& v, const QPointF& centro, const Punto3& a,
                const Punto3& b, const QColor& colore, double spessore = 1);
// A polyline through model points.
void Spezzata3D(QPainter& p, const Vista3D& v, const QPointF& centro,
                const std::vector<Punto3>& punti, const QColor& colore, double spessore = 1);
// A short label just beyond a model point.
void Etichetta3D(QPainter& p, const Vista3D& v, const QPointF& centro, const Punto3& a,
                 const QString& testo, const QColor& colore);
// Lines of text centred in a rectangle (the messages that replace a picture).
void MessaggioCentrato(QPainter& p, const QRectF& r, const std::vector<std::string>& righe,
                       const QColor& colore);

}  // namespace tef
