#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

class QColor;
class QFont;
class QPainter;

namespace core {

// Cards and chips painted into a larger picture that is itself drawn once (a tile, the boot emblem).
namespace PaintedProps {

// Cards by code (ProceduralArt::cardFace; an empty code is a back) fanned spread degrees apart about a point
// below their middle, the fan's lowest edge near base; each card is height tall.
void cardFan(QPainter& painter, const QPointF& base, double height, const QStringList& codes, double spread);
// A chip of value centred at centre, with a soft shadow under it.
void chip(QPainter& painter, const QPointF& centre, double diameter, int value, const QColor& color);

// A bold font pixels high.
QFont boldFont(double pixels);
// A soft shadow, an ellipse of radii rx and ry fading out from centre.
void shadow(QPainter& painter, const QPointF& centre, double rx, double ry);

// A gold coin of radius with mark stamped on it, and its shadow.
void coin(QPainter& painter, const QPointF& centre, double radius, const QString& mark);

} // namespace PaintedProps

} // namespace core
