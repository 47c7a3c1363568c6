#pragma once

#include "engine/render/Sprite.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace core {

// The pictures every card table is drawn with, made in code. Each is a drawing rendered once per size it
// is shown at and kept, so a table pays for them when it is built, not every frame.
namespace TableArt {

// The table top: a felt of colour with a soft dark edge, a padded rail around it and a thin gold line
// inside the rail; an oval with straight sides, as wide as size.
engine::Sprite felt(const QSize& size, const QColor& colour);
// The whole 1280 x 720 screen behind a table: a dark room of colour and on it the same table top as felt()
// at table (screen pixels, y down), its corners of radius corner.
engine::Sprite room(const QColor& colour, const QRectF& table, double corner);
// Paints room() into rect (an opaque screenful), for a picture kept in another format.
void paintRoom(QPainter& painter, const QRectF& rect, const QColor& colour, const QRectF& table,
               double corner);
// A white ring for a seat's turn timer, to be tinted and cut as a pie (a filled, radial image); a soft
// halo outside it makes the seat glow.
engine::Sprite turnRing();
// A disc with the first letters of name, for a seat whose picture has not come (or never will).
engine::Sprite initials(const QString& name);
// A seat no one sits in: a dashed outline around a plus, with caption under it (none when empty).
engine::Sprite emptySeat(const QString& caption);
// The dark plate under a seat's name and balance, or under a caption on the felt.
engine::Sprite plate();

// A casino chip without a figure, for an amount written over it: a coloured rim with edge stripes around
// a cream centre, so dark figures read on it at any size.
engine::Sprite blankChip(const QColor& colour);

// Where a card will lie: a faint rounded outline on the felt, card-shaped (140 x 190).
engine::Sprite cardSlot();

// The mark around the chosen one of a row of choices (a tab, a table size): a bright rounded outline with
// a soft glow outside it and a clear middle, drawn over the choice without hiding its caption.
engine::Sprite selectionMark();

// The letters initials() shows: the first letter of the first two words that start with one, upper case;
// "?" for none.
QString initialsOf(const QString& name);

} // namespace TableArt

} // namespace core
