/*
 * Runs slots::SlotBoardSearch on seeded random sources and checks the boards it ends with. A Scene
 * ties one search to its layout, symbol table, cache and source, and Scene::run turns a target and
 * a bet into a request. The resulting board is evaluated afresh with PayLineEvaluator, so that
 * what the search reports is held against what the board pays. The tests cover boards that are
 * composed, taken from the cache or built to win nothing, searches that find none, and two error
 * cases. Outcomes come back by reference, so a test that needs one after a further run, or after
 * its Scene is gone, copies it.
 */
#include "BoardText.h"
#include "MoneyText.h"

#include "engine/platform/RandomSource.h"
#include "slots/InstantSlotPayTable.h"
#include "slots/SlotBoardSearch.h"
#include "slots/SlotLayoutTable.h"

#include <QtTest>

using Source = slots::BoardOutcome::Source;
using Symbol = slots::SlotCombinationCalculation::Symbol;
using engine::Money;

class tst_SlotBoardSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void composedBoardsPayWhatTheyReport_data();
    void composedBoardsPayWhatTheyReport();
    void exactTargetsAreMetInTheExactAttempts_data();
    void exactTargetsAreMetInTheExactAttempts();
    void triggeringSpinShowsScatters_data();
    void triggeringSpinShowsScatters();
    void seedReproducesBoard();
    void stepsGiveTheSameBoard();
    void zeroTargetGivesNoWinBoard_data();
    void zeroTargetGivesNoWinBoard();
    void undrawableGreedyChoiceFallsBack();
    void noWinBoardAvoidsRunsWithFewSymbols();
    void nearestBelowUnreachableTarget();
    void targetBelowEveryRowPaysNothing();
    void impossibleTargetFails();
    void impossibleTargetShowsCachedBoard();
    void noLosingSymbolsIsAnError();
    void noPayLinesIsAnError();
};

namespace {
const QString notFoundText =
    QStringLiteral("No Combination found in 3000 tries (Combination may not be possible)");

// One scene's search: layout, symbol table, cache and a seeded source.
struct Scene {
    // search is handed calculation, cache and random and works on these very objects, which is why
    // tests can read scene.calculation and scene.cache after a run. calculation gets its symbols
    // in the body, after search is built but before a run needs them.
    Scene(slots::BoardLayout kind, const slots::InstantSlotPayTable& table, std::uint32_t seed)
        : layout(slots::SlotLayoutTable::builtIn().layout(kind)), values(table.symbolCount), random(seed),
          search(layout, calculation, table.symbolCount, cache, random) {
        calculation.symbols = table.symbols;
        calculation.maxLines = table.maxLines;
    }

    // A search for target at a total bet spread over the layout's lines.
    const slots::BoardOutcome& run(Money target, int currentBet, bool isFreeSpin = false) {
        // The rtp is the target over the whole bet, while wins are counted per line. A target of
        // 40 on a bet of 9 over nine lines means 1 a line, so the line multipliers must add up to
        // 40.
        slots::BoardRequest request;
        request.currentBetPerLine = betPerLine(currentBet);
        request.moneyToGiveRound = target;
        request.rtp = slots::Rtp(target, Money::fromWhole(currentBet));
        request.isFreeSpin = isFreeSpin;
        return search.run(request);
    }

    slots::BetPerLine betPerLine(int currentBet) const {
        return slots::BetPerLine(Money::fromWhole(currentBet), layout.linesCount());
    }

    slots::PayLineEvaluator evaluator(int currentBet) const {
        return slots::PayLineEvaluator(layout, calculation.symbols, values, betPerLine(currentBet));
    }

    // search has to stay the last member. Members are built in declared order and destroyed in
    // reverse, so the ones it is handed exist before it and outlive it.
    const slots::SlotLayout& layout;
    slots::SymbolValues values;
    slots::SlotCombinationCalculation calculation;
    slots::RtpBoardCache cache;
    engine::SeededRandom random;
    slots::SlotBoardSearch search;
};

int countOf(const slots::SlotBoard& board, int value) {
    int count = 0;
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column)
            count += board.at(row, column) == value;
    }
    return count;
}

// Four symbols: a choice of several lines often leaves a single one to fill with.
slots::InstantSlotPayTable fewSymbols() {
    // Symbol s pays 5, 15 and 40 times s + 1 for runs of 3, 4 and 5, so symbol 3 pays 20, 60 and
    // 160.
    slots::InstantSlotPayTable table;
    table.symbolCount = 4;
    for (int symbol = 0; symbol < 4; ++symbol) {
        table.symbols.push_back({symbol, 3, 5 * (symbol + 1)});
        table.symbols.push_back({symbol, 4, 15 * (symbol + 1)});
        table.symbols.push_back({symbol, 5, 40 * (symbol + 1)});
    }
    return table;
}

// Cells that belong to a winning run.
int cellsOnRuns(const slots::SlotLayout& layout, const slots::BoardOutcome& outcome) {
    // layout.lines[line][column] is the row that the line crosses in that column, and cells are
    // numbered row by row: row 1, column 2 of a 3x5 board is 1 x 5 + 2 = 7. Marking cells, rather
    // than adding up run lengths, counts a cell shared by two lines once.
    std::vector<bool> onRun(static_cast<std::size_t>(layout.row) * layout.column, false);
    for (std::size_t i = 0; i < outcome.fillLinesIndex.size(); ++i) {
        for (int column = 0; column < outcome.lineSize[i]; ++column)
            onRun[layout.lines[outcome.fillLinesIndex[i]][column] * layout.column + column] = true;
    }
    return static_cast<int>(std::count(onRun.begin(), onRun.end(), true));
}

// Fails unless the shown board holds only pictures and evaluates to exactly what the outcome reports,
// every listed line paying.
QString boardFault(const Scene& scene, const slots::BoardOutcome& outcome, int currentBet) {
    const slots::SlotBoard& board = outcome.board;
    if (board.rows() != scene.layout.row || board.columns() != scene.layout.column)
        return QStringLiteral("board of the wrong size");
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column) {
            const int cell = board.at(row, column);
            // A placeholder left on the finished board is caught here.
            if (!scene.values.isNormal(cell) && cell != scene.values.wildSymbol &&
                cell != scene.values.scatterSymbol)
                return QStringLiteral("cell %1,%2 holds %3").arg(row).arg(column).arg(cell);
        }
    }
    const slots::WinningLines wins = scene.evaluator(currentBet).checkWinningLines(board);
    // The lists are compared as they stand, so the outcome must name its lines in the evaluator's
    // order.
    if (wins.total != outcome.finalPayout || wins.fillLinesIndex != outcome.fillLinesIndex ||
        wins.lineSize != outcome.lineSize)
        return QStringLiteral("board pays %1, reported %2").arg(wins.summaryDetails, outcome.summaryDetails);
    // For NotFound and NoWinBoard the summary text is not compared, though their payout and lines
    // were checked just above.
    if (outcome.source != Source::NotFound && outcome.source != Source::NoWinBoard &&
        wins.summaryDetails != outcome.summaryDetails)
        return QStringLiteral("summary %1, board %2").arg(outcome.summaryDetails, wins.summaryDetails);
    // The evaluator also lists runs worth 0, such as one that begins with a wild. The payout would
    // still agree, so such runs need a check of their own.
    for (Money win : wins.lineWin) {
        if (!win.isPositive())
            return QStringLiteral("a drawn run pays nothing: %1").arg(wins.summaryDetails);
    }
    return {};
}
} // namespace

void tst_SlotBoardSearch::composedBoardsPayWhatTheyReport_data() {
    QTest::addColumn<slots::BoardLayout>("layout");
    QTest::addColumn<bool>("fewSymbolTable");
    QTest::addColumn<bool>("isFreeSpin");

    // Five layouts, two symbol tables, with and without free spins: 20 data rows.
    for (slots::BoardLayout layout :
         {slots::BoardLayout::Layout3x4, slots::BoardLayout::Layout3x5, slots::BoardLayout::Layout4x4,
          slots::BoardLayout::Layout4x5, slots::BoardLayout::Layout5x5}) {
        const QByteArray name = slots::boardLayoutName(layout).toLatin1();
        QTest::newRow(name + " packaged table") << layout << false << false;
        QTest::newRow(name + " packaged table, free spins") << layout << false << true;
        QTest::newRow(name + " four symbols") << layout << true << false;
        QTest::newRow(name + " four symbols, free spins") << layout << true << true;
    }
}

void tst_SlotBoardSearch::composedBoardsPayWhatTheyReport() {
    QFETCH(slots::BoardLayout, layout);
    QFETCH(bool, fewSymbolTable);
    QFETCH(bool, isFreeSpin);
    const slots::InstantSlotPayTable table =
        fewSymbolTable ? fewSymbols() : slots::InstantSlotPayTable::builtIn();
    const int bets[] = {9, 10, 25};
    int exactTargets = 0;
    int exactNotFound = 0;
    int crowded = 0;

    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        // One Scene serves the six targets of a seed, so its cache fills along the way and a later
        // search may end with a cached board.
        Scene scene(layout, table, seed);
        // Targets come from a source of their own, so drawing them does not shift the random
        // sequence of the search.
        engine::SeededRandom targets(seed * 7919);
        for (int n = 0; n < 6; ++n) {
            const int currentBet = bets[targets.range(0, 3)];
            // Targets alternate: three per seed are sums of table rows, three are arbitrary
            // amounts.
            const bool exact = n % 2 == 0;
            Money target;
            if (exact) {
                // The win of 1 to 4 drawable rows.
                long long sum = 0;
                // range leaves out its upper bound, so one to four rows are added up. A row longer
                // than the board is wide, such as a run of 5 on four columns, is drawn again,
                // because no line could show it.
                for (int lines = targets.range(1, 5); lines > 0; --lines) {
                    Symbol row;
                    do
                        row = table.symbols[targets.range(0, static_cast<int>(table.symbols.size()))];
                    while (row.combination > scene.layout.column);
                    sum += row.multiplier;
                }
                // The multipliers are added first and the money is rounded once: on nine lines, a
                // bet of 10 and a sum of 15 give 16.67.
                target = scene.betPerLine(currentBet).win(sum);
            } else {
                // From one cent to just under 60 times the bet, so up to 599.99 on a bet of 10.
                // Such a target need not match a sum of line wins.
                target = Money::fromCents(targets.range(1, 6000 * currentBet));
            }

            const slots::BoardOutcome& outcome = scene.run(target, currentBet, isFreeSpin);
            const QString where =
                QStringLiteral("seed %1, target %2, bet %3: ").arg(seed).arg(target.toText()).arg(currentBet);
            const QString fault = boardFault(scene, outcome, currentBet);
            QVERIFY2(fault.isEmpty(), qPrintable(where + fault + QStringLiteral(" on ") +
                                                 boardToText(outcome.board, scene.values)));
            // Four symbols can all be taken by the choice.
            if (!fewSymbolTable || outcome.error != slots::BoardOutcome::Error::NoLosingSymbols)
                QCOMPARE(outcome.error, slots::BoardOutcome::Error::None);
            if (outcome.source == Source::Composed) {
                // Up to attempt 199 the target must be met to the cent. Attempt 200 may fall short
                // by 1, and each later attempt by 1 more, so attempt 205 by 6.
                const Money tolerance = Money::fromWhole(std::max(0, outcome.attempts - 199));
                QVERIFY2(outcome.finalPayout <= target, qPrintable(where + outcome.summaryDetails));
                QVERIFY2(target - outcome.finalPayout <= tolerance,
                         qPrintable(where + outcome.summaryDetails));
                // Scatters stand off the winning runs; a board crowded with runs has room for fewer.
                const int scatters = countOf(outcome.board, scene.values.scatterSymbol);
                // With 13 of 15 cells on winning runs, 2 are left, and no more than 2 scatters may
                // show.
                const int offRuns =
                    scene.layout.row * scene.layout.column - cellsOnRuns(scene.layout, outcome);
                QVERIFY2(isFreeSpin ? scatters <= std::min(4, offRuns) : scatters == 0, qPrintable(where));
                // Fewer than three scatters on a free spin are counted for the log below and do
                // not fail the test.
                crowded += isFreeSpin && scatters < 3;
                QCOMPARE(outcome.resultSummary, outcome.summaryDetails);
            } else if (outcome.source == Source::NotFound) {
                QCOMPARE(outcome.resultSummary, notFoundText);
                QVERIFY(outcome.fillLinesIndex.empty());
            } else {
                // The targets here are above zero, so a NoWinBoard would be wrong, and a cached
                // board is the one source left.
                QCOMPARE(outcome.source, Source::Cached);
            }
            exactTargets += exact;
            // Logged and not asserted, since a sum of rows can be impossible to draw: chosen lines
            // may cover cells that make a further line win, as in undrawableGreedyChoiceFallsBack.
            exactNotFound += exact && outcome.source != Source::Composed;
        }
    }
    qInfo("%d of %d exact targets without a composed board; %d boards with fewer than 3 scatters",
          exactNotFound, exactTargets, crowded);
}

void tst_SlotBoardSearch::exactTargetsAreMetInTheExactAttempts_data() {
    QTest::addColumn<int>("currentBet");
    QTest::addColumn<Money>("target");
    // 10 over 9 lines: 45 line multipliers pay 50 exactly (a float sum reads 50.0000005 and loses the
    // board), 10 pay 11.11 and 15 pay 16.67 to the cent.
    QTest::newRow("50 at 10/9") << 10 << amount("50");
    QTest::newRow("11.11 at 10/9") << 10 << amount("11.11");
    QTest::newRow("16.67 at 10/9") << 10 << amount("16.67");
    // 1000 line multipliers at 10/9 a line.
    QTest::newRow("1111.11 at 10/9") << 10 << amount("1111.11");
    // 5 x 10/9 is 5.5556. Held against the unrounded win, the target of 5.56 would seem to be
    // missed by a fraction of a cent.
    QTest::newRow("5.56 at 10/9") << 10 << amount("5.56");
    QTest::newRow("25 at 1 a line") << 9 << amount("25");
}

void tst_SlotBoardSearch::exactTargetsAreMetInTheExactAttempts() {
    QFETCH(int, currentBet);
    QFETCH(Money, target);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Scene scene(slots::BoardLayout::Layout3x5, slots::InstantSlotPayTable::builtIn(), seed);
        const slots::BoardOutcome& outcome = scene.run(target, currentBet);
        QCOMPARE(outcome.source, Source::Composed);
        QCOMPARE(outcome.finalPayout, target);
        // Below attempt 200 nothing may be missing yet, so the target was met and not merely
        // approached.
        QVERIFY2(outcome.attempts < 200, qPrintable(QString::number(outcome.attempts)));
        QVERIFY(boardFault(scene, outcome, currentBet).isEmpty());
    }
}

void tst_SlotBoardSearch::triggeringSpinShowsScatters_data() {
    QTest::addColumn<slots::BoardLayout>("layout");
    for (slots::BoardLayout layout :
         {slots::BoardLayout::Layout3x4, slots::BoardLayout::Layout3x5, slots::BoardLayout::Layout4x4,
          slots::BoardLayout::Layout4x5, slots::BoardLayout::Layout5x5})
        QTest::newRow(slots::boardLayoutName(layout).toLatin1()) << layout;
}

void tst_SlotBoardSearch::triggeringSpinShowsScatters() {
    // A spin that triggers free spins keeps one line's win on its own board.
    QFETCH(slots::BoardLayout, layout);
    const slots::InstantSlotPayTable& table = slots::InstantSlotPayTable::builtIn();
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        Scene scene(layout, table, seed);
        // The seeds step through the table rows in turn; rows too long for the layout are passed
        // over below.
        const Symbol& row = table.symbols[seed % table.symbols.size()];
        if (row.combination > scene.layout.column)
            continue;
        const int currentBet = 10;
        const Money target = scene.betPerLine(currentBet).win(row.multiplier);
        const slots::BoardOutcome& outcome = scene.run(target, currentBet, true);
        QCOMPARE(outcome.source, Source::Composed);
        QCOMPARE(outcome.finalPayout, target);
        const int scatters = countOf(outcome.board, scene.values.scatterSymbol);
        // One winning line takes up at most one cell per column, which leaves ample room for
        // scatters. So three is a firm lower limit here, unlike in
        // composedBoardsPayWhatTheyReport.
        QVERIFY2(scatters == 3 || scatters == 4, qPrintable(boardToText(outcome.board, scene.values)));
        QVERIFY(boardFault(scene, outcome, currentBet).isEmpty());
    }
}

void tst_SlotBoardSearch::seedReproducesBoard() {
    // The board is returned by value, because the Scene that holds the outcome ends with the call.
    const auto boardFor = [](std::uint32_t seed) {
        Scene scene(slots::BoardLayout::Layout4x5, slots::InstantSlotPayTable::builtIn(), seed);
        return scene.run(amount("37.5"), 12, true).board;
    };
    QCOMPARE(boardFor(5), boardFor(5));
    // Two seeds that differ show that the seed reaches the search; a search that gave one fixed
    // board would pass the first comparison as well.
    QVERIFY(boardFor(5) != boardFor(6));
}

void tst_SlotBoardSearch::stepsGiveTheSameBoard() {
    // 13.37 is no sum of line wins: the search needs the tolerance of attempt 200 and later.
    Scene whole(slots::BoardLayout::Layout3x5, slots::InstantSlotPayTable::builtIn(), 11);
    const slots::BoardOutcome expected = whole.run(amount("13.37"), 9);
    // At 1 a line the nearest sum below is 10, which is 3.37 short and so out of reach while the
    // tolerance is zero.
    QVERIFY(expected.attempts >= 200);

    // The same layout, table and seed as whole, so both searches draw the same sequence however
    // the attempts are split up.
    Scene stepped(slots::BoardLayout::Layout3x5, slots::InstantSlotPayTable::builtIn(), 11);
    slots::BoardRequest request;
    request.currentBetPerLine = stepped.betPerLine(9);
    request.moneyToGiveRound = amount("13.37");
    request.rtp = slots::Rtp(amount("13.37"), Money::fromWhole(9));
    // start takes the request and has to come first. runAttempts is then called with a batch size
    // until finished() holds, and its return value must agree with finished() after each batch.
    stepped.search.start(request);
    int batches = 0;
    while (!stepped.search.finished()) {
        const bool done = stepped.search.runAttempts(slots::SlotBoardSearch::attemptsPerFrame);
        ++batches;
        QCOMPARE(done, stepped.search.finished());
    }
    // Division rounded up: with batches of 100, 250 attempts would take (250 + 99) / 100 = 3. An
    // extra empty batch at the end would break the count.
    QCOMPARE(batches, (expected.attempts + slots::SlotBoardSearch::attemptsPerFrame - 1) /
                          slots::SlotBoardSearch::attemptsPerFrame);
    QCOMPARE(stepped.search.outcome().board, expected.board);
    QCOMPARE(stepped.search.outcome().finalPayout, expected.finalPayout);
}

void tst_SlotBoardSearch::zeroTargetGivesNoWinBoard_data() {
    QTest::addColumn<slots::BoardLayout>("layout");
    QTest::addColumn<bool>("isFreeSpin");
    QTest::addColumn<Money>("target");

    // Walks the enum by number, so it covers the layouts whose values lie between 0 and that of
    // Layout6x6.
    for (int i = 0; i <= static_cast<int>(slots::BoardLayout::Layout6x6); ++i) {
        const auto layout = static_cast<slots::BoardLayout>(i);
        const QByteArray name = slots::boardLayoutName(layout).toLatin1();
        QTest::newRow(name + " free spins") << layout << true << Money();
        QTest::newRow(name) << layout << false << Money();
    }
    // A target below zero must behave like zero: no attempts and a payout of 0.
    QTest::newRow("negative target") << slots::BoardLayout::Layout3x5 << true << amount("-5");
}

void tst_SlotBoardSearch::zeroTargetGivesNoWinBoard() {
    QFETCH(slots::BoardLayout, layout);
    QFETCH(bool, isFreeSpin);
    QFETCH(Money, target);

    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Scene scene(layout, slots::InstantSlotPayTable::builtIn(), seed);
        const slots::BoardOutcome& outcome = scene.run(target, 10, isFreeSpin);
        QCOMPARE(outcome.source, Source::NoWinBoard);
        QCOMPARE(outcome.resultSummary, QString());
        QCOMPARE(outcome.finalPayout, Money());
        QCOMPARE(outcome.attempts, 0);
        // A no-win board is built without a search and is not stored for later reuse.
        QVERIFY(scene.cache.empty());
        QVERIFY(scene.evaluator(10).checkWinningLines(outcome.board).fillLinesIndex.empty());

        const slots::SlotBoard& board = outcome.board;
        const int n = scene.values.normalCount;
        // Column 0 counts up by one from its top cell, whatever that is, and goes back to 0 after
        // the last symbol. With ten symbols and a 4 on top, three rows read 4, 5, 6, and b carries
        // 7 over into column 1.
        int b = board.at(0, 0);
        for (int row = 0; row < board.rows(); ++row) {
            QCOMPARE(board.at(row, 0), b);
            b = b + 1 >= n ? 0 : b + 1;
        }
        for (int row = 0; row < board.rows(); ++row) {
            QCOMPARE(board.at(row, 1), b);
            // Steps of two that restart at 0 instead of wrapping round by remainder: from 7 with
            // ten symbols the column reads 7, 9, 0. It shares no value with 4, 5, 6 in column 0,
            // so no line can start a run.
            b = b + 2 >= n ? 0 : b + 2;
        }
        int scatters = 0;
        for (int row = 0; row < board.rows(); ++row) {
            // Scatters may stand from column 2 on; the loops above hold columns 0 and 1 to the
            // counting pattern.
            for (int column = 2; column < board.columns(); ++column) {
                const int cell = board.at(row, column);
                QVERIFY(scene.values.isNormal(cell) || cell == scene.values.scatterSymbol);
                scatters += cell == scene.values.scatterSymbol;
            }
        }
        // Column 2 of a 3 x 3 board has room for three only.
        const int most = board.rows() * (board.columns() - 2) >= 4 ? 4 : 3;
        // A free spin shows three or four scatters even on a board that wins nothing; an ordinary
        // spin shows none.
        QVERIFY2(isFreeSpin ? scatters >= 3 && scatters <= most : scatters == 0,
                 qPrintable(QString::number(scatters)));
    }
}

void tst_SlotBoardSearch::noWinBoardAvoidsRunsWithFewSymbols() {
    // With five symbols on five rows column 1 repeats column 0's values, so line 00000 can start 0 0 and
    // column 2 must not go on with 0.
    slots::InstantSlotPayTable table;
    // With a 3 on top, column 0 reads 3, 4, 0, 1, 2 and column 1 reads 3, 0, 2, 4, 0, so the top
    // row begins with a pair.
    table.symbolCount = 5;
    for (int symbol = 0; symbol < 5; ++symbol)
        table.symbols.push_back({symbol, 3, 5});
    // Even seeds run as free spins, so boards with and without scatters are both covered.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Scene scene(slots::BoardLayout::Layout5x5, table, seed);
        const slots::BoardOutcome& outcome = scene.run(Money(), 14, seed % 2 == 0);
        const slots::WinningLines wins = scene.evaluator(14).checkWinningLines(outcome.board);
        QVERIFY2(wins.fillLinesIndex.empty(), qPrintable(boardToText(outcome.board, scene.values)));
    }
}

void tst_SlotBoardSearch::undrawableGreedyChoiceFallsBack() {
    // At 1 per line the greedy pass meets 40 with eight lines of the first row, which no three-row board can
    // show alone: they cover the first three columns, so the ninth line wins too. One line of 40 can.
    Scene scene(slots::BoardLayout::Layout3x4, slots::InstantSlotPayTable::builtIn(), 12);
    const slots::BoardOutcome& outcome = scene.run(amount("40"), 9);
    QCOMPARE(outcome.source, Source::Composed);
    QCOMPARE(outcome.finalPayout, amount("40"));
    // The count runs on from the tries spent on the greedy choice into those of the choice that
    // follows it.
    QVERIFY(outcome.attempts > 3000);
    // calculation is left holding the choice that worked: a single run of four of symbol 4, worth
    // 40 by itself.
    QVERIFY(!scene.calculation.greedyChoice);
    QCOMPARE(scene.calculation.winningSymbolList(), std::vector<int>{4});
    QCOMPARE(outcome.lineSize, std::vector<int>{4});
    // Asked directly, combinationSymbols still gives the greedy answer, eight times the first
    // table row: 8 x 5 = 40.
    QCOMPARE(scene.calculation.combinationSymbols(amount("40")),
             std::vector<Symbol>(8, slots::InstantSlotPayTable::builtIn().symbols.front()));
}

void tst_SlotBoardSearch::nearestBelowUnreachableTarget() {
    // At 1 per line every line wins a multiple of 5: 52.5 is met by 50 once the tolerance allows it.
    Scene scene(slots::BoardLayout::Layout3x5, slots::InstantSlotPayTable::builtIn(), 3);
    const slots::BoardOutcome& outcome = scene.run(amount("52.5"), 9);
    QCOMPARE(outcome.source, Source::Composed);
    QCOMPARE(outcome.finalPayout, amount("50"));
    QVERIFY(outcome.attempts >= 200);
    // 105 on a bet of 18 is the same rtp.
    const slots::Rtp rtp(amount("105"), Money::fromWhole(18));
    // The board is cached under the rtp asked for, 52.5 / 9, and not under the 50 it pays. 105 /
    // 18 is the same ratio and finds the same entry.
    QCOMPARE(scene.cache.at(rtp).size(), std::size_t(1));
    QCOMPARE(scene.cache.at(rtp).front(), outcome.board);
}

void tst_SlotBoardSearch::targetBelowEveryRowPaysNothing() {
    // The smallest row wins 5: no line is planned, and the empty board is accepted at attempt 200.
    Scene scene(slots::BoardLayout::Layout3x5, slots::InstantSlotPayTable::builtIn(), 4);
    const slots::BoardOutcome& outcome = scene.run(amount("0.5"), 9);
    QCOMPARE(outcome.source, Source::Composed);
    // Paying nothing is 0.5 short of the target. That is too much for the first 199 attempts and
    // within the 1 allowed at attempt 200.
    QCOMPARE(outcome.attempts, 200);
    QCOMPARE(outcome.finalPayout, Money());
    QVERIFY(outcome.fillLinesIndex.empty());
    QCOMPARE(outcome.summaryDetails, QStringLiteral("Return to Player Rs: 0.00\n\nMultipliers: "));
}

void tst_SlotBoardSearch::impossibleTargetFails() {
    Scene scene(slots::BoardLayout::Layout3x5, slots::InstantSlotPayTable::builtIn(), 5);
    const slots::BoardOutcome& outcome = scene.run(amount("1000000"), 9, true);
    QCOMPARE(outcome.source, Source::NotFound);
    // Running out of attempts does not set an error; source and resultSummary tell of it.
    QCOMPARE(outcome.error, slots::BoardOutcome::Error::None);
    QCOMPARE(outcome.attempts, 3000);
    QCOMPARE(outcome.resultSummary, notFoundText);
    QVERIFY(outcome.fillLinesIndex.empty());
    // The board shown after a failed search must not win anything, yet on a free spin it still
    // carries its scatters.
    QVERIFY(scene.evaluator(9).checkWinningLines(outcome.board).fillLinesIndex.empty());
    const int scatters = countOf(outcome.board, scene.values.scatterSymbol);
    QVERIFY(scatters == 3 || scatters == 4);
}

void tst_SlotBoardSearch::impossibleTargetShowsCachedBoard() {
    Scene scene(slots::BoardLayout::Layout3x5, slots::InstantSlotPayTable::builtIn(), 6);
    slots::BoardRequest request;
    request.currentBetPerLine = scene.betPerLine(9);
    // The rtp is set by hand and does not follow from 30 on a bet of 9. Both requests keep it, so
    // the second one looks under the key the first one filled.
    request.rtp = slots::Rtp(amount("2"), amount("1"));
    request.moneyToGiveRound = amount("30");
    // Copied, because the next run changes the outcome.
    const slots::SlotBoard found = scene.search.run(request).board;
    QCOMPARE(scene.search.outcome().finalPayout, amount("30"));

    // At twice the bet per line the cached board pays twice as much.
    request.currentBetPerLine = scene.betPerLine(18);
    request.moneyToGiveRound = amount("1000000");
    const slots::BoardOutcome& outcome = scene.search.run(request);
    QCOMPARE(outcome.source, Source::Cached);
    QCOMPARE(outcome.board, found);
    // The cached board is paid at the bet of the new request: line multipliers adding up to 30,
    // now at 2 a line, give 60, however far that is from the target.
    QCOMPARE(outcome.finalPayout, amount("60"));
    QCOMPARE(outcome.resultSummary, outcome.summaryDetails);
    QVERIFY(outcome.summaryDetails.startsWith(
        QStringLiteral("Return to Player Rs: 60.00\n\nMultipliers: Line ")));
    // 20 over 10 is the rtp of 2 again. Showing the cached board must not store it a second time.
    QCOMPARE(scene.cache.at(slots::Rtp(amount("20"), amount("10"))).size(), std::size_t(1));
}

void tst_SlotBoardSearch::noLosingSymbolsIsAnError() {
    slots::InstantSlotPayTable table;
    table.symbolCount = 3;
    // Symbol 2 is a normal symbol without a table row, and the test expects that it does not serve
    // as a losing symbol. With 5 + 7 = 12 using up symbols 0 and 1, nothing is left to fill with.
    table.symbols = {{0, 3, 5}, {1, 3, 7}};
    Scene scene(slots::BoardLayout::Layout3x5, table, 7);
    // 12 needs both symbols.
    const slots::BoardOutcome& outcome = scene.run(amount("12"), 9, true);
    QCOMPARE(outcome.error, slots::BoardOutcome::Error::NoLosingSymbols);
    QVERIFY(!outcome.errorText.isEmpty());
    QCOMPARE(outcome.source, Source::NotFound);
    QCOMPARE(outcome.resultSummary, notFoundText);
    // The lack of fill symbols is found before the first attempt, and the board still gets a real
    // symbol in its first cell instead of a placeholder.
    QCOMPARE(outcome.attempts, 0);
    QVERIFY(scene.values.isNormal(outcome.board.at(0, 0)));
    QCOMPARE(scene.calculation.winningSymbolList(), (std::vector<int>{0, 1}));
}

void tst_SlotBoardSearch::noPayLinesIsAnError() {
    Scene scene(slots::BoardLayout::Layout6x5, slots::InstantSlotPayTable::builtIn(), 8);
    const slots::BoardOutcome& outcome = scene.run(amount("10"), 10);
    // A positive target on a layout without pay lines is an error of its own, and the outcome
    // still carries a board of the full 6x5 size.
    QCOMPARE(outcome.error, slots::BoardOutcome::Error::NoPayLines);
    QVERIFY(!outcome.errorText.isEmpty());
    QCOMPARE(outcome.source, Source::NotFound);
    QCOMPARE(outcome.board.rows(), 6);
    QCOMPARE(outcome.board.columns(), 5);
}

QTEST_GUILESS_MAIN(tst_SlotBoardSearch)
#include "tst_SlotBoardSearch.moc"
