#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/LayoutGroup.h"

#include <QSizeF>

namespace engine {

// Children in cells of one size, row by row from the top-left corner. The number of columns is fixed
// (FixedColumnCount), follows from a fixed number of rows (FixedRowCount), or is as many as fit the width
// (Flexible). Children are resized to the cell size.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    QSizeF cellSize() const { return m_cellSize; }
    void setCellSize(const QSizeF& size);
    QSizeF spacing() const { return m_spacing; }
    void setSpacing(const QSizeF& spacing);
    Constraint constraint() const { return m_constraint; }
    void setConstraint(Constraint constraint);
    // At least 1.
    int constraintCount() const { return m_constraintCount; }
    void setConstraintCount(int count);

    // Columns and rows for count children.
    int columnsFor(int count) const;
    QSizeF preferredSize() const override;

protected:
    void arrange(const std::vector<RectTransform*>& children) override;

private:
    QSizeF blockSize(int columns, int rows) const;

    QSizeF m_cellSize{100.0, 100.0};
    QSizeF m_spacing{0.0, 0.0};
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

} // namespace engine
