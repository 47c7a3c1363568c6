/*
 * Stores a grid as one flat vector, which makes copying, comparing and refilling whole boards
 * simple for the code that tries many of them.
 */
#pragma once

#include <vector>

namespace slots {

// A grid of symbol values, addressed [row, column].
class SlotBoard {
public:
    SlotBoard() = default;
    SlotBoard(int rows, int columns, int value)
        : m_rows(rows), m_columns(columns), m_cells(static_cast<std::size_t>(rows) * columns, value) {}

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int at(int row, int column) const { return m_cells[index(row, column)]; }
    void set(int row, int column, int value) { m_cells[index(row, column)] = value; }
    void fill(int value) { m_cells.assign(m_cells.size(), value); }

    bool operator==(const SlotBoard&) const = default;

private:
    // Row-major: on 5 columns, row 1, column 2 is cell 7. Callers must keep both within the grid.
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row) * m_columns + column;
    }

    int m_rows{0};
    int m_columns{0};
    std::vector<int> m_cells;
};

} // namespace slots
