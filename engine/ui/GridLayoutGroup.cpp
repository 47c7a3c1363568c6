/*
 * Lays children out in equal cells, filling each row before starting the next. columnsFor()
 * settles the column count, the row count follows by rounding up, and blockSize() turns both into
 * the space the cells take. preferredSize() and arrange() share these steps, so measuring and
 * placing agree for the same width and children.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::setCellSize(const QSizeF& size) {
    m_cellSize = size;
    changed();
}

void GridLayoutGroup::setSpacing(const QSizeF& spacing) {
    m_spacing = spacing;
    changed();
}

void GridLayoutGroup::setConstraint(Constraint constraint) {
    m_constraint = constraint;
    changed();
}

void GridLayoutGroup::setConstraintCount(int count) {
    // Kept at 1 or more because columnsFor() divides by it and returns it as a column count that
    // others divide by.
    m_constraintCount = std::max(1, count);
    changed();
}

int GridLayoutGroup::columnsFor(int count) const {
    switch (m_constraint) {
    case Constraint::FixedColumnCount:
        return m_constraintCount;
    case Constraint::FixedRowCount:
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. The max keeps one column
        // when there are no children.
        return std::max(1, (count + m_constraintCount - 1) / m_constraintCount);
    case Constraint::Flexible:
        break;
    }
    const double width = rectTransform() ? innerArea().width() : 0.0;
    const double step = m_cellSize.width() + m_spacing.width();
    // The last column needs no gap after it, so one spacing is added to the width first: for width
    // 320, cells of 100 and spacing 10, 330 / 110 gives 3 columns.
    return step > 0.0 ? std::max(1, int(std::floor((width + m_spacing.width()) / step))) : 1;
}

QSizeF GridLayoutGroup::blockSize(int columns, int rows) const {
    return QSizeF(columns * m_cellSize.width() + std::max(0, columns - 1) * m_spacing.width(),
                  rows * m_cellSize.height() + std::max(0, rows - 1) * m_spacing.height());
}

QSizeF GridLayoutGroup::preferredSize() const {
    const int count = int(layoutChildren().size());
    const int columns = columnsFor(count);
    const int rows = (count + columns - 1) / columns;
    // Columns left unfilled by a single short row are not counted. With no children this is one
    // cell wide and zero high.
    const QSizeF block = blockSize(std::min(columns, std::max(count, 1)), rows);
    const Padding& pad = padding();
    return QSizeF(block.width() + pad.left + pad.right, block.height() + pad.top + pad.bottom);
}

void GridLayoutGroup::arrange(const std::vector<RectTransform*>& children) {
    const int count = int(children.size());
    if (count == 0)
        return;
    const int columns = columnsFor(count);
    const int rows = (count + columns - 1) / columns;
    const QRectF inner = innerArea();
    const QSizeF block = blockSize(std::min(columns, count), rows);
    // The block is aligned as a whole: with 80 units to spare and a fraction of 0.5 it starts 40
    // in. A short last row still begins at the block's left edge.
    const double left = inner.x() + (inner.width() - block.width()) * horizontalFraction(childAlignment());
    const double top = inner.y() + (inner.height() - block.height()) * verticalFraction(childAlignment());
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        place(children[std::size_t(i)], float(left + column * (m_cellSize.width() + m_spacing.width())),
              float(top + row * (m_cellSize.height() + m_spacing.height())), float(m_cellSize.width()),
              float(m_cellSize.height()));
    }
}

} // namespace engine
