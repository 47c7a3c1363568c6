/*
 * Converts between a slot board and its text form cell by cell, with the caller's SymbolValues
 * deciding which numbers stand for W, S and _. A board survives the round trip only with the same
 * values both ways. The written text is one line, so it has to be split at the slashes before it
 * can be read back.
 */
#include "BoardText.h"

slots::SlotBoard boardFromText(const QStringList& rows, const slots::SymbolValues& values) {
    // The first row sets the width, and an empty list gives a board of 0 x 0. Cells of a later row
    // past that width are dropped.
    const int columns = static_cast<int>(rows.value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    slots::SlotBoard board(static_cast<int>(rows.size()), columns, values.placeHolder);
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList cells = rows[row].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int column = 0; column < columns; ++column) {
            const QString& cell = cells.value(column);
            if (cell == QLatin1String("W"))
                board.set(row, column, values.wildSymbol);
            else if (cell == QLatin1String("S"))
                board.set(row, column, values.scatterSymbol);
            else if (cell != QLatin1String("_"))
                board.set(row, column, cell.toInt());
        }
    }
    return board;
}

QString boardToText(const slots::SlotBoard& board, const slots::SymbolValues& values) {
    QStringList rows;
    for (int row = 0; row < board.rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < board.columns(); ++column) {
            const int cell = board.at(row, column);
            if (cell == values.wildSymbol)
                cells << QStringLiteral("W");
            else if (cell == values.scatterSymbol)
                cells << QStringLiteral("S");
            else if (cell == values.placeHolder)
                cells << QStringLiteral("_");
            else
                cells << QString::number(cell);
        }
        rows << cells.join(QLatin1Char(' '));
    }
    return rows.join(QLatin1String(" / "));
}
