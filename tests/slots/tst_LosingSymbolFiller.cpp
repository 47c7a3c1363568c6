/*
 * Checks that slots::LosingSymbolFiller fills the empty cells of a part-planned board without
 * changing which pay lines win or how long their runs are. A simple reference fill, written here,
 * runs on a copy of the same board with the same seed. Where its result leaves the runs alone, the
 * filler must give the identical board; elsewhere it may mend the fill or refuse, and a mended
 * board is checked cell by cell. Two smaller tests pin down a refusal and the placing of scatters.
 */
#include "BoardText.h"

#include "engine/platform/RandomSource.h"
#include "slots/LosingSymbolFiller.h"
#include "slots/PayLineEvaluator.h"
#include "slots/Shuffle.h"
#include "slots/SlotLayoutTable.h"

#include <QtTest>

class tst_LosingSymbolFiller : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per data row.
    void keepsThePlainFillUnlessItCompletesARun_data();
    void keepsThePlainFillUnlessItCompletesARun();
    void failsWhenEveryChoiceCompletesARun();
    void scattersWhereTheyCompleteNoRun();
};

namespace {
// Eight normal symbols, so the planned symbols 0 and 1 and the fill symbols 2 to 4 are ordinary
// ones, apart from the placeholder, wild and scatter.
const slots::SymbolValues values(8);
const slots::BetPerLine onePerLine(engine::Money::fromWhole(1), 1);
const std::vector<slots::SlotCombinationCalculation::Symbol> table = {
    {0, 3, 5}, {1, 3, 5}, {2, 3, 5}, {3, 3, 5}};

std::vector<int> winningRuns(const slots::PayLineEvaluator& evaluator, const slots::SlotBoard& board) {
    std::vector<int> runs(evaluator.layout().linesCount(), 0);
    const slots::WinningLines wins = evaluator.checkWinningLines(board);
    for (std::size_t i = 0; i < wins.fillLinesIndex.size(); ++i)
        runs[wins.fillLinesIndex[i]] = wins.lineSize[i];
    return runs;
}

// The fill without any check: the list in turn, whatever runs appear; returns the filled cells.
std::vector<std::pair<int, int>> plainFill(slots::SlotBoard& board, const std::vector<int>& losing,
                                           engine::RandomSource& random) {
    std::vector<std::pair<int, int>> filled;
    // losing must not be empty, since losing[0] is read for the first empty cell. The list {2, 3}
    // gives 2, 3 and then goes on from a drawn index, 0 or 1, so later passes can be shorter than
    // the list.
    int index = 0;
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column) {
            if (board.at(row, column) != values.placeHolder)
                continue;
            board.set(row, column, losing[index]);
            filled.emplace_back(row, column);
            // The restart is drawn as soon as the list runs out, even if no empty cell follows.
            // That draw moves the random source on and so affects the shuffle of the scatters.
            if (++index == static_cast<int>(losing.size()))
                index = random.range(0, static_cast<int>(losing.size()));
        }
    }
    return filled;
}

// Then the scatters on the first shuffled cells.
void plainScatters(slots::SlotBoard& board, std::vector<std::pair<int, int>> filled, int scatters,
                   engine::RandomSource& random) {
    if (scatters == 0)
        return;
    // filled is a copy, so the caller's list keeps its row order.
    slots::shuffle(filled, random);
    for (int i = 0; i < scatters && i < static_cast<int>(filled.size()); ++i)
        board.set(filled[i].first, filled[i].second, values.scatterSymbol);
}
} // namespace

void tst_LosingSymbolFiller::keepsThePlainFillUnlessItCompletesARun_data() {
    QTest::addColumn<slots::BoardLayout>("layout");
    QTest::addColumn<int>("scatters");

    QTest::newRow("3x5") << slots::BoardLayout::Layout3x5 << 0;
    QTest::newRow("3x5 with scatters") << slots::BoardLayout::Layout3x5 << 4;
    QTest::newRow("5x5") << slots::BoardLayout::Layout5x5 << 0;
    QTest::newRow("5x5 with scatters") << slots::BoardLayout::Layout5x5 << 3;
}

void tst_LosingSymbolFiller::keepsThePlainFillUnlessItCompletesARun() {
    QFETCH(slots::BoardLayout, layout);
    QFETCH(int, scatters);
    const slots::SlotLayout& shape = slots::SlotLayoutTable::builtIn().layout(layout);
    const slots::PayLineEvaluator evaluator(shape, table, values, onePerLine);
    int mended = 0;
    int refused = 0;

    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        // A part-planned board: symbols 0 and 1 and wilds on some cells, the rest empty.
        engine::SeededRandom draw(seed);
        slots::SlotBoard board(shape.row, shape.column, values.placeHolder);
        for (int row = 0; row < shape.row; ++row) {
            for (int column = 0; column < shape.column; ++column) {
                // 0 and 1 plan a symbol, 2 plans a wild, and 3 to 7 leave the cell empty: five
                // cells in eight on average.
                const int kind = draw.range(0, 8);
                if (kind < 2)
                    board.set(row, column, kind);
                else if (kind == 2)
                    board.set(row, column, values.wildSymbol);
            }
        }
        const std::vector<int> runs = winningRuns(evaluator, board);
        std::vector<int> losing = {2, 3, 4};
        // range leaves out its upper bound, so {2}, {2, 3} or {2, 3, 4} remains. With {2} alone,
        // nothing but a scatter can break up a row of filled cells.
        losing.resize(draw.range(1, 4));

        slots::SlotBoard plain = board;
        engine::SeededRandom plainRandom(seed);
        const auto plainCells = plainFill(plain, losing, plainRandom);
        // Measured before the scatters go on: a scatter can land on a run that the plain fill
        // completed and hide it, while the filler may have mended that run already. The boards are
        // compared only if both stages leave the runs alone.
        const bool plainFillSound = winningRuns(evaluator, plain) == runs;
        plainScatters(plain, plainCells, scatters, plainRandom);
        slots::SlotBoard filled = board;
        engine::SeededRandom fillRandom(seed);
        const auto shown =
            slots::LosingSymbolFiller::fill(filled, evaluator, losing, runs, scatters, fillRandom);
        const bool done = shown.has_value();

        int emptyCells = 0;
        for (int row = 0; row < shape.row; ++row) {
            for (int column = 0; column < shape.column; ++column)
                emptyCells += board.at(row, column) == values.placeHolder;
        }
        if (plainFillSound && winningRuns(evaluator, plain) == runs) {
            // The reported count is capped by the room there is: 4 scatters asked for on 2 empty
            // cells give 2.
            QCOMPARE(shown, std::optional<int>(std::min(scatters, emptyCells)));
            QCOMPARE(boardToText(filled, values), boardToText(plain, values));
            continue;
        }
        // A refusal is accepted here without proof that no filling exists. Where the plain fill
        // shows that one does, the comparison above fails on a refusal.
        if (!done) {
            ++refused;
            continue;
        }
        ++mended;
        QCOMPARE(winningRuns(evaluator, filled), runs);
        int shownScatters = 0;
        for (int row = 0; row < shape.row; ++row) {
            for (int column = 0; column < shape.column; ++column) {
                const int before = board.at(row, column);
                const int after = filled.at(row, column);
                if (before != values.placeHolder) {
                    // Planned cells, wilds included, must come through the fill unchanged.
                    QCOMPARE(after, before);
                } else if (after == values.scatterSymbol) {
                    ++shownScatters;
                } else {
                    QVERIFY(std::find(losing.begin(), losing.end(), after) != losing.end());
                }
            }
        }
        QCOMPARE(shownScatters, *shown);
        // A mended board may show fewer scatters than asked for, as long as the returned count
        // says so.
        QVERIFY(shownScatters <= std::min(scatters, emptyCells));
    }
    qInfo("%d boards mended, %d refused", mended, refused);
    // Keeps the test from passing without a single board having reached the mending checks.
    QVERIFY(mended > 0);
}

void tst_LosingSymbolFiller::failsWhenEveryChoiceCompletesARun() {
    const slots::SlotLayout& shape = slots::SlotLayoutTable::builtIn().layout(slots::BoardLayout::Layout3x5);
    const slots::PayLineEvaluator evaluator(shape, table, values, onePerLine);
    engine::SeededRandom random(1);

    // One symbol to fill with: the top row becomes a run whatever is done.
    slots::SlotBoard empty(shape.row, shape.column, values.placeHolder);
    // Expected runs of zero ask for a board on which no line wins, and zero scatters leave nothing
    // to break up the 2s.
    QVERIFY(!slots::LosingSymbolFiller::fill(empty, evaluator, {2}, std::vector<int>(shape.linesCount(), 0),
                                             0, random));
}

void tst_LosingSymbolFiller::scattersWhereTheyCompleteNoRun() {
    const slots::SlotLayout& shape = slots::SlotLayoutTable::builtIn().layout(slots::BoardLayout::Layout3x5);
    const slots::PayLineEvaluator evaluator(shape, table, values, onePerLine);
    engine::SeededRandom random(1);

    // One empty cell carries one of three scatters.
    slots::SlotBoard full = boardFromText({"0 1 0 1 _", "1 0 1 0 1", "0 1 0 1 0"}, values);
    QCOMPARE(
        slots::LosingSymbolFiller::fill(full, evaluator, {2, 3}, winningRuns(evaluator, full), 3, random),
        std::optional<int>(1));
    QCOMPARE(full.at(0, 4), values.scatterSymbol);

    // Three scatters across the start of the top line would be a run of them: one goes elsewhere.
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        engine::SeededRandom draw(seed);
        slots::SlotBoard board = boardFromText({"_ _ _ 1 0", "1 0 1 _ 1", "0 1 0 1 0"}, values);
        QCOMPARE(
            slots::LosingSymbolFiller::fill(board, evaluator, {2, 3}, winningRuns(evaluator, board), 3, draw),
            std::optional<int>(3));
        // The evaluator matches scatters like plain symbols. Four cells are empty, and leaving out
        // (1, 3) is the one choice that puts three scatters in a row. So (1, 3) must hold one, and
        // the top row the other two.
        QCOMPARE(board.at(1, 3), values.scatterSymbol);
        QCOMPARE((board.at(0, 0) == values.scatterSymbol) + (board.at(0, 1) == values.scatterSymbol) +
                     (board.at(0, 2) == values.scatterSymbol),
                 2);
    }
}

QTEST_GUILESS_MAIN(tst_LosingSymbolFiller)
#include "tst_LosingSymbolFiller.moc"
