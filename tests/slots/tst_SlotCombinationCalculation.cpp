/*
 * Checks how slots::SlotCombinationCalculation picks symbol rows whose wins add up to a target or
 * stop just below it. Hand-written cases pin the outcome of each rule: the greedy list, the search
 * behind it, the tie-breaks and the empty results. Seeded random cases then compare the
 * calculation with OrderedListChoice, a plain brute-force model of the same rules. A last test
 * narrows the choice by board layout. In all of them the fields are set first and a choosing call
 * runs before the results are read.
 */
#include "MoneyText.h"

#include "engine/platform/RandomSource.h"
#include "slots/SlotCombinationCalculation.h"
#include "slots/SlotLayoutTable.h"

#include <QtTest>

#include <algorithm>
#include <climits>

using Symbol = slots::SlotCombinationCalculation::Symbol;
using engine::Money;
using slots::BetPerLine;

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row it added, so the two must agree on column names and types.
class tst_SlotCombinationCalculation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choices_data();
    void choices();
    void sameAsEveryOrderedList_data();
    void sameAsEveryOrderedList();
    void onlyRowsTheBoardCanShow();
};

namespace {
// The choice by the greedy pass, then a walk over every ordered list of rows: slow, and the reference
// for the faster walk.
class OrderedListChoice {
public:
    OrderedListChoice(std::vector<Symbol> symbols, int maxLines, BetPerLine betPerLine, Money target)
        : m_symbols(std::move(symbols)), m_maxLines(maxLines), m_betPerLine(betPerLine), m_target(target) {}

    // Greedy takes the first row in table order that still fits, again and again, until the target
    // is met, the lines are used up or nothing fits. With rows of 30 and 50 and a target of 100 it
    // takes 30 three times and is stuck at 90.
    std::vector<Symbol> choose() {
        std::vector<int> greedy;
        while (static_cast<int>(greedy.size()) < m_maxLines && totalOf(greedy) < m_target) {
            int fits = -1;
            for (int i = 0; i < static_cast<int>(m_symbols.size()) && fits < 0; ++i) {
                greedy.push_back(i);
                // Landing exactly on the target counts as fitting; only a total above it rules the
                // row out.
                if (totalOf(greedy) <= m_target)
                    fits = i;
                greedy.pop_back();
            }
            if (fits < 0)
                break;
            greedy.push_back(fits);
        }
        // Greedy stands from 95 percent of the target upwards, tested by cross-multiplying so that
        // no division rounds the limit. For a target of 100, 96 passes (1920 >= 1900) and 90 does
        // not (1800 < 1900). A target of 0 passes with the empty list.
        if (totalOf(greedy).units() * 20 >= m_target.units() * 19) {
            m_best = greedy;
        } else {
            std::vector<int> list;
            walk(list);
        }
        std::vector<Symbol> rows;
        for (int i : m_best)
            rows.push_back(m_symbols[i]);
        return rows;
    }

private:
    // Multipliers are summed before the bet is applied, so an uneven bet per line cannot gather a
    // rounding error from row to row.
    Money totalOf(const std::vector<int>& list) const {
        long long sum = 0;
        for (int i : list)
            sum += m_symbols[i].multiplier;
        return m_betPerLine.win(sum);
    }

    // Depth first, a list is judged before its extensions. Cutting off at a total above the target
    // loses nothing as long as multipliers are not negative, since further rows cannot bring the
    // total down. The line limit ends the recursion even when rows win nothing.
    void walk(std::vector<int>& list) {
        const Money total = totalOf(list);
        if (static_cast<int>(list.size()) > m_maxLines || total > m_target)
            return;
        const Money distance = m_target - total;
        const Money bestDistance = m_target - m_bestTotal;
        // Nearest total first, then fewest rows. Both comparisons are strict, so among equals the
        // list visited first stays, which is the one earliest in table order: 45 + 55 at rows 1, 2
        // beats 50 + 50 at rows 3, 3.
        if (distance < bestDistance ||
            (distance == bestDistance && static_cast<int>(list.size()) < m_bestCount)) {
            m_best = list;
            m_bestTotal = total;
            m_bestCount = static_cast<int>(list.size());
        }
        // Starts at 0 on every level, not at the last row taken, so {0, 1} and {1, 0} are both
        // visited. That makes the walk exhaustive, and its cost grows as rows to the power of
        // lines.
        for (int i = 0; i < static_cast<int>(m_symbols.size()); ++i) {
            list.push_back(i);
            walk(list);
            list.pop_back();
        }
    }

    std::vector<Symbol> m_symbols;
    int m_maxLines;
    BetPerLine m_betPerLine;
    Money m_target;
    std::vector<int> m_best;
    Money m_bestTotal;
    // Starts at the maximum so that the first list judged wins a tie on distance whatever its
    // length.
    int m_bestCount{std::numeric_limits<int>::max()};
};

// bet over lines.
BetPerLine perLine(int bet, int lines = 1) {
    return BetPerLine(Money::fromWhole(bet), lines);
}

// One row reads as image, run length and multiplier: 0x3:48 is image 0, three in a run, paying 48.
QString rowsText(const std::vector<Symbol>& rows) {
    QStringList text;
    for (const Symbol& row : rows)
        text << QStringLiteral("%1x%2:%3").arg(row.imageIndex).arg(row.combination).arg(row.multiplier);
    return text.join(QLatin1Char(' '));
}
} // namespace

void tst_SlotCombinationCalculation::choices_data() {
    // Values streamed into a row fill the columns in the order they are added here.
    QTest::addColumn<std::vector<Symbol>>("symbols");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<BetPerLine>("betPerLine");
    QTest::addColumn<Money>("target");
    QTest::addColumn<std::vector<int>>("images");
    QTest::addColumn<std::vector<int>>("combinations");
    QTest::addColumn<Money>("total");
    QTest::addColumn<bool>("greedy");

    // The exhaustive pass would take 50 + 50.
    QTest::newRow("greedy within five percent")
        << std::vector<Symbol>{{0, 3, 48}, {1, 4, 50}} << 9 << perLine(1) << amount("100")
        << std::vector<int>{0, 0} << std::vector<int>{3, 3} << amount("96") << true;
    QTest::newRow("greedy order is kept")
        << std::vector<Symbol>{{0, 3, 50}, {1, 4, 20}} << 9 << perLine(1) << amount("90")
        << std::vector<int>{0, 1, 1} << std::vector<int>{3, 4, 4} << amount("90") << true;
    QTest::newRow("exhaustive when greedy falls short")
        << std::vector<Symbol>{{0, 3, 30}, {1, 4, 50}} << 9 << perLine(1) << amount("100")
        << std::vector<int>{1, 1} << std::vector<int>{4, 4} << amount("100") << false;
    // Five rows of 20 would also make 200 at a bet of 2; two rows of 50 win because they are
    // fewer.
    QTest::newRow("fewest rows among exact lists")
        << std::vector<Symbol>{{0, 3, 10}, {1, 3, 20}, {2, 5, 50}} << 9 << perLine(2) << amount("200")
        << std::vector<int>{2, 2} << std::vector<int>{5, 5} << amount("200") << false;
    QTest::newRow("earliest in table order among equals")
        << std::vector<Symbol>{{0, 3, 10}, {1, 3, 45}, {2, 4, 55}, {3, 5, 50}} << 2 << perLine(1)
        << amount("100") << std::vector<int>{1, 2} << std::vector<int>{3, 4} << amount("100") << false;
    // Greedy finds the same 90 but misses the limit narrowly (1800 < 1805), so the list is
    // expected from the search and the flag is false.
    QTest::newRow("nearest below an unreachable target")
        << std::vector<Symbol>{{0, 3, 30}, {1, 3, 70}} << 9 << perLine(1) << amount("95")
        << std::vector<int>{0, 0, 0} << std::vector<int>{3, 3, 3} << amount("90") << false;
    QTest::newRow("nearest below with few lines")
        << std::vector<Symbol>{{0, 3, 30}, {1, 3, 70}} << 2 << perLine(3, 2) << amount("300")
        << std::vector<int>{1, 1} << std::vector<int>{3, 3} << amount("210") << false;
    // 45 rows of 10/9 make 50 exactly: a float sum lands above it and loses the greedy list.
    QTest::newRow("exact at an uneven bet per line")
        << std::vector<Symbol>{{0, 3, 5}, {1, 3, 10}} << 9 << perLine(10, 9) << amount("50")
        << std::vector<int>(9, 0) << std::vector<int>(9, 3) << amount("50") << true;
    // 10 rows of 10/9 are 11.11 to the cent: the server's win for them is met exactly.
    QTest::newRow("a cent amount at an uneven bet per line")
        << std::vector<Symbol>{{0, 3, 4}, {1, 3, 10}} << 9 << perLine(10, 9) << amount("11.11")
        << std::vector<int>{1} << std::vector<int>{3} << amount("11.11") << false;
    QTest::newRow("target below every row")
        << std::vector<Symbol>{{0, 3, 30}, {1, 3, 70}} << 9 << perLine(1) << amount("20")
        << std::vector<int>{} << std::vector<int>{} << amount("0") << false;
    // Rows that win nothing must not pad the list: the empty one is just as near and shorter.
    QTest::newRow("no bet per line") << std::vector<Symbol>{{0, 3, 30}} << 9 << perLine(0) << amount("20")
                                     << std::vector<int>{} << std::vector<int>{} << amount("0") << false;
    QTest::newRow("target not above 0") << std::vector<Symbol>{{0, 3, 30}} << 9 << perLine(1) << amount("0")
                                        << std::vector<int>{} << std::vector<int>{} << amount("0") << true;
    QTest::newRow("no lines allowed") << std::vector<Symbol>{{0, 3, 30}} << 0 << perLine(1) << amount("100")
                                      << std::vector<int>{} << std::vector<int>{} << amount("0") << false;
}

void tst_SlotCombinationCalculation::choices() {
    QFETCH(std::vector<Symbol>, symbols);
    QFETCH(int, maxLines);
    QFETCH(BetPerLine, betPerLine);
    QFETCH(Money, target);

    slots::SlotCombinationCalculation calculation;
    calculation.symbols = symbols;
    calculation.maxLines = maxLines;
    calculation.betPerLine = betPerLine;
    // This call does the choosing; the checks below read what it left in the object.
    QTEST(calculation.combinationList(target), "combinations");
    QTEST(calculation.winningSymbolList(), "images");
    QTEST(calculation.bestTotalWin, "total");
    QTEST(calculation.greedyChoice, "greedy");
    QCOMPARE(calculation.targetWin, target);
    QCOMPARE(calculation.bestCount, static_cast<int>(calculation.bestSymbolCombo.size()));
}

void tst_SlotCombinationCalculation::sameAsEveryOrderedList_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("largestMultiplier");
    QTest::addColumn<int>("cases");

    // Small multipliers are judged by the reachable sums, huge ones by the looser bound.
    QTest::newRow("small multipliers") << 1 << 60 << 1500;
    // Multipliers run from 1 to 6 over as many as seven rows, so equal ones are common and the
    // tie-breaks get exercised.
    QTest::newRow("repeated multipliers") << 2 << 6 << 1500;
    QTest::newRow("huge multipliers") << 3 << 1000000 << 300;
}

void tst_SlotCombinationCalculation::sameAsEveryOrderedList() {
    QFETCH(int, seed);
    QFETCH(int, largestMultiplier);
    QFETCH(int, cases);
    engine::SeededRandom random(seed);
    const BetPerLine betsPerLine[] = {perLine(9, 9), BetPerLine(amount("0.37"), 1), perLine(10, 9),
                                      perLine(5, 2), perLine(1, 20)};

    for (int n = 0; n < cases; ++n) {
        const int rows = random.range(1, 8);
        std::vector<Symbol> symbols;
        for (int i = 0; i < rows; ++i)
            symbols.push_back({i, random.range(3, 6), random.range(1, largestMultiplier + 1)});
        // The upper bound of range is exclusive: up to five lines for small tables, four for
        // larger ones. This keeps the reference affordable, with at most 7^4 = 2401 full-length
        // lists.
        const int maxLines = random.range(0, rows <= 4 ? 6 : 5);
        const BetPerLine betPerLine = betsPerLine[random.range(0, 5)];
        Money target;
        if (random.range(0, 2) == 0) {
            // Any amount in cents up to a fifth past what the most lines can win.
            const Money most = betPerLine.win(6LL * largestMultiplier * std::max(maxLines, 1) / 5);
            // The cap at INT_MAX - 1 leaves room for the + 1 that makes the largest amount itself
            // reachable.
            target = Money::fromCents(
                random.range(0, int(std::min<qint64>(most.roundedCents(), INT_MAX - 1)) + 1));
        } else {
            // The target is the win of rows really drawn from the table, so an exact list exists
            // whenever at least one line is allowed.
            long long sum = 0;
            for (int i = random.range(1, std::max(maxLines, 1) + 1); i > 0; --i)
                sum += symbols[random.range(0, rows)].multiplier;
            target = betPerLine.win(sum);
        }

        slots::SlotCombinationCalculation calculation;
        calculation.symbols = symbols;
        calculation.maxLines = maxLines;
        calculation.betPerLine = betPerLine;
        const std::vector<Symbol> chosen = calculation.combinationSymbols(target);
        const std::vector<Symbol> expected =
            OrderedListChoice(symbols, maxLines, betPerLine, target).choose();
        // The lists are compared in order, so the same rows in another sequence count as a
        // mismatch.
        if (chosen != expected) {
            // QFAIL returns from the test at the first mismatch, so the message carries the whole
            // input needed to replay the case by hand.
            QFAIL(qPrintable(QStringLiteral("case %1: table %2, %3 lines, %4 per line, target %5: chose %6, "
                                            "expected %7")
                                 .arg(n)
                                 .arg(rowsText(symbols))
                                 .arg(maxLines)
                                 .arg(betPerLine.lineAmount(1).toText())
                                 .arg(target.toText())
                                 .arg(rowsText(chosen), rowsText(expected))));
        }
    }
}

void tst_SlotCombinationCalculation::onlyRowsTheBoardCanShow() {
    slots::SlotCombinationCalculation calculation;
    calculation.symbols = {{0, 5, 100}, {1, 3, 10}};
    calculation.betPerLine = perLine(1);
    // Before any choice has been made the result is empty.
    QCOMPARE(calculation.winningSymbolList(), std::vector<int>{});
    calculation.combinationList(amount("100"));
    QCOMPARE(calculation.winningSymbolList(), std::vector<int>{0});

    // Four columns hold no run of five.
    calculation.layout = &slots::SlotLayoutTable::builtIn().layout(slots::BoardLayout::Layout4x4);
    calculation.combinationList(amount("100"));
    // Only the row of 10 is left. Ten of them would meet 100 exactly, so stopping at nine shows
    // the line limit holding.
    QCOMPARE(calculation.winningSymbolList(), std::vector<int>(9, 1));

    // No more rows than the board has lines.
    calculation.layout = &slots::SlotLayoutTable::builtIn().layout(slots::BoardLayout::Layout3x5);
    calculation.maxLines = 20;
    calculation.combinationList(amount("1000"));
    // Ten rows of 100 would reach 1000 and maxLines would permit them, yet the board's nine lines
    // cap the list. The object is reused, so each call must replace the previous result, not add
    // to it.
    QCOMPARE(calculation.winningSymbolList(), std::vector<int>(9, 0));
    QCOMPARE(calculation.bestTotalWin, amount("900"));
}

// Supplies a main() with a QCoreApplication and no GUI. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_SlotCombinationCalculation)
#include "tst_SlotCombinationCalculation.moc"
