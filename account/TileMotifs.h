#pragma once

#include <QPointF>

class QPainter;
class QRectF;

namespace account {

// Drawings the home tiles put in front of or instead of their wheel, cards or reels, so that games
// which share a kind of table still have pictures of their own.
namespace TileMotifs {

// A lion's head of radius r: the animal roulette's mascot.
void lion(QPainter& painter, const QPointF& centre, double r);
// A red racing car seen from the side, length long.
void car(QPainter& painter, const QPointF& centre, double length);
// A slot machine cabinet with its lever, filling area's height.
void cabinet(QPainter& painter, const QRectF& area);
// A gold badge with a plus, of radius r.
void plusBadge(QPainter& painter, const QPointF& centre, double r);

} // namespace TileMotifs

} // namespace account
