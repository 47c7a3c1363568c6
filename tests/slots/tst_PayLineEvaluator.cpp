/*
 * Feeds fixed 3x5 boards, written as text, to slots::PayLineEvaluator and compares the total, the
 * winning lines, their run lengths and the summary text. Each data row isolates one rule, such as
 * how wilds, empty cells and scatters count, which table row pays and when money is rounded. The
 * boards mostly differ in the top row, with the other rows kept free of runs, so that an
 * unexpected line stands out.
 */
#include "BoardText.h"
#include "MoneyText.h"

#include "slots/PayLineEvaluator.h"
#include "slots/SlotLayoutTable.h"

#include <QtTest>

using Symbol = slots::SlotCombinationCalculation::Symbol;

class tst_PayLineEvaluator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixedBoards_data();
    void fixedBoards();
};

namespace {
// Symbol 2 has two rows for a run of 3: the later one counts. Symbol 1 has no row for a run of 5.
const std::vector<Symbol> table = {{0, 3, 5}, {0, 4, 10}, {0, 5, 20}, {1, 3, 2},
                                   {1, 4, 4}, {2, 3, 4},  {2, 3, 6}};
// Ten normal symbols, so the digits 0 to 9 in the board texts are plain symbols, beside W for a
// wild, S for a scatter and _ for an empty cell.
const slots::SymbolValues values(10);
// Rows 1 and 2 of most boards: no line starts a run on them.
const QString quietRow1 = QStringLiteral("7 8 9 5 6");
const QString quietRow2 = QStringLiteral("9 7 8 4 3");
// 2.5 a line, and 10 over 9 lines.
const slots::BetPerLine even(engine::Money::fromWhole(5), 2);
const slots::BetPerLine uneven(engine::Money::fromWhole(10), 9);
} // namespace

void tst_PayLineEvaluator::fixedBoards_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<slots::BetPerLine>("betPerLine");
    QTest::addColumn<engine::Money>("total");
    // lines and sizes are parallel lists: sizes[i] is the run length on line lines[i].
    QTest::addColumn<std::vector<int>>("lines");
    QTest::addColumn<std::vector<int>>("sizes");
    QTest::addColumn<QString>("summary");

    // Table row {0, 3, 5} at 2.5 a line pays 5 x 2.5 = 12.5. The summary gives the total with two
    // decimals but the line's win without trailing zeros, and a comma and space follow the last
    // line too.
    QTest::newRow("run of three") << QStringList{"0 0 0 5 6", quietRow1, quietRow2} << even << amount("12.5")
                                  << std::vector<int>{0} << std::vector<int>{3}
                                  << QStringLiteral(
                                         "Return to Player Rs: 12.50\n\nMultipliers: Line 0: x3 12.5, ");
    // The wild counts as a 0, so the run is four long and pays 10 x 2.5 = 25.
    QTest::newRow("wild continues the run")
        << QStringList{"0 W 0 0 6", quietRow1, quietRow2} << even << amount("25") << std::vector<int>{0}
        << std::vector<int>{4}
        << QStringLiteral("Return to Player Rs: 25.00\n\nMultipliers: Line 0: x4 25, ");
    // The run stops at three; the 0 in the last cell does not rejoin it.
    QTest::newRow("empty cell ends the run")
        << QStringList{"0 0 0 _ 0", quietRow1, quietRow2} << even << amount("12.5") << std::vector<int>{0}
        << std::vector<int>{3}
        << QStringLiteral("Return to Player Rs: 12.50\n\nMultipliers: Line 0: x3 12.5, ");
    // Two cells are too few for a run, so the line is left out of the lists instead of being
    // listed with a win of 0.
    QTest::newRow("empty cell before three")
        << QStringList{"0 0 _ 0 0", quietRow1, quietRow2} << even << amount("0") << std::vector<int>{}
        << std::vector<int>{} << QStringLiteral("Return to Player Rs: 0.00\n\nMultipliers: ");
    // Three wilds match one another, but no table row names the wild, so the run is worth 0.
    QTest::newRow("wild first cell pays nothing but is listed")
        << QStringList{"W W W 5 6", quietRow1, quietRow2} << even << amount("0") << std::vector<int>{0}
        << std::vector<int>{3} << QStringLiteral("Return to Player Rs: 0.00\n\nMultipliers: Line 0: x3 0, ");
    // The first cell sets the symbol of the run. A wild there does not turn into the 0 that
    // follows, so the run ends after one cell.
    QTest::newRow("wild first cell takes no symbol after it")
        << QStringList{"W 0 0 0 6", quietRow1, quietRow2} << even << amount("0") << std::vector<int>{}
        << std::vector<int>{} << QStringLiteral("Return to Player Rs: 0.00\n\nMultipliers: ");
    // Wilds continue whatever the first cell holds, even the empty value.
    QTest::newRow("empty first cell with wilds is listed")
        << QStringList{"_ W W 5 6", quietRow1, quietRow2} << even << amount("0") << std::vector<int>{0}
        << std::vector<int>{3} << QStringLiteral("Return to Player Rs: 0.00\n\nMultipliers: Line 0: x3 0, ");
    QTest::newRow("last matching row and a length without a row")
        << QStringList{"1 1 1 1 1", quietRow1, "2 2 2 4 3"} << even << amount("15") << std::vector<int>{0, 6}
        << std::vector<int>{5, 3}
        << QStringLiteral("Return to Player Rs: 15.00\n\nMultipliers: Line 0: x5 0, Line 6: x3 15, ");
    QTest::newRow("one wild serves two lines")
        << QStringList{"0 W 0 5 6", "7 0 0 5 6", quietRow2} << even << amount("25") << std::vector<int>{0, 1}
        << std::vector<int>{3, 3}
        << QStringLiteral("Return to Player Rs: 25.00\n\nMultipliers: Line 0: x3 12.5, Line 1: x3 12.5, ");
    // Each line lists its own worth; the lines pay together, rounded once to the cent.
    QTest::newRow("uneven bet per line")
        << QStringList{"0 0 0 5 6", quietRow1, quietRow2} << uneven << amount("5.56") << std::vector<int>{0}
        << std::vector<int>{3}
        << QStringLiteral("Return to Player Rs: 5.56\n\nMultipliers: Line 0: x3 5.555556, ");
    // 130/9 is 14.44; the lines' amounts in cents would add up to 14.45.
    QTest::newRow("uneven bet per line, lines rounded together")
        << QStringList{"0 0 0 5 6", "1 1 1 5 6", "2 2 2 4 3"} << uneven << amount("14.44")
        << std::vector<int>{0, 3, 6} << std::vector<int>{3, 3, 3}
        << QStringLiteral(
               "Return to Player Rs: 14.44\n\nMultipliers: Line 0: x3 5.555556, Line 3: x3 2.222222, "
               "Line 6: x3 6.666667, ");
    // Three scatters form a run like three equal digits; it is worth 0 because no table row names
    // them.
    QTest::newRow("scatters are plain symbols")
        << QStringList{"S S S 5 6", quietRow1, quietRow2} << even << amount("0") << std::vector<int>{0}
        << std::vector<int>{3} << QStringLiteral("Return to Player Rs: 0.00\n\nMultipliers: Line 0: x3 0, ");
}

void tst_PayLineEvaluator::fixedBoards() {
    QFETCH(QStringList, rows);
    QFETCH(slots::BetPerLine, betPerLine);
    const slots::SlotLayout& layout = slots::SlotLayoutTable::builtIn().layout(slots::BoardLayout::Layout3x5);
    const slots::PayLineEvaluator evaluator(layout, table, values, betPerLine);
    const slots::WinningLines wins = evaluator.checkWinningLines(boardFromText(rows, values));
    // QTEST finds the expected value by column name, so these names must match the ones added in
    // fixedBoards_data.
    QTEST(wins.total, "total");
    QTEST(wins.fillLinesIndex, "lines");
    QTEST(wins.lineSize, "sizes");
    QTEST(wins.summaryDetails, "summary");
}

QTEST_GUILESS_MAIN(tst_PayLineEvaluator)
#include "tst_PayLineEvaluator.moc"
