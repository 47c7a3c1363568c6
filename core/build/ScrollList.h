#pragma once

#include <QSizeF>

namespace engine {
class GameObject;
class GridLayoutGroup;
} // namespace engine

namespace core {

// Every list of rows on a screen: a viewport (an object already placed) that shows its rows through a mask,
// drawing and taps alike, and takes drags and the mouse wheel anywhere on it. Its child "Content" holds the
// rows: it keeps the viewport's size across the list and grows along it with the rows, from the viewport's
// start (its top for a column, its left for a row), filling the viewport at least, so that a few rows sit
// where its layout puts them (at the top of a column, in the middle of a row or a grid). Dragged or
// wheeled, it stays within its ends.
namespace ScrollList {

enum class Axis { Vertical, Horizontal };

// Rows one after another down a column (or along a row), SceneStyle::RowSpacing apart; returns the content.
engine::GameObject* rows(engine::GameObject* viewport, Axis axis);
// Rows in cells of one size, filling the content's width before growing down (Vertical), or filling its
// height before growing right (Horizontal, with the columns its constraint sets); returns the content's grid.
engine::GridLayoutGroup* grid(engine::GameObject* viewport, Axis axis, const QSizeF& cell,
                              const QSizeF& spacing);

} // namespace ScrollList

} // namespace core
