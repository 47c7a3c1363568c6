#include "engine/platform/RandomSource.h"
#include "slots/SlotCombinationCalculation.h"
#include "slots/SlotLayoutTable.h"

#include <QtTest>

#include <cmath>

using Symbol = slots::SlotCombinationCalculation::Symbol;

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
    OrderedListChoice(std::vector<Symbol> symbols, int maxLines, float betPerLine, float target)
        : m_symbols(std::move(symbols)), m_maxLines(maxLines), m_betPerLine(betPerLine), m_target(target) {}

    std::vector<Symbol> choose() {
        std::vector<int> greedy;
        while (static_cast<int>(greedy.size()) < m_maxLines && totalOf(greedy) < m_target) {
            int fits = -1;
            for (int i = 0; i < static_cast<int>(m_symbols.size()) && fits < 0; ++i) {
                greedy.push_back(i);
                if (totalOf(greedy) <= m_target)
                    fits = i;
                greedy.pop_back();
            }
            if (fits < 0)
                break;
            greedy.push_back(fits);
        }
        if (totalOf(greedy) >= 0.95f * m_target) {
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
    float totalOf(const std::vector<int>& list) const {
        long long sum = 0;
        for (int i : list)
            sum += m_symbols[i].multiplier;
        return static_cast<float>(sum) * m_betPerLine;
    }

    void walk(std::vector<int>& list) {
        const float total = totalOf(list);
        if (static_cast<int>(list.size()) > m_maxLines || total > m_target)
            return;
        const double distance = std::fabs(m_target - total);
        const double bestDistance = std::fabs(m_target - m_bestTotal);
        const bool equal = std::fabs(distance - bestDistance) <= 1e-6 * std::max(distance, bestDistance);
        if (distance < bestDistance || (equal && static_cast<int>(list.size()) < m_bestCount)) {
            m_best = list;
            m_bestTotal = total;
            m_bestCount = static_cast<int>(list.size());
        }
        for (int i = 0; i < static_cast<int>(m_symbols.size()); ++i) {
            list.push_back(i);
            walk(list);
            list.pop_back();
        }
    }

    std::vector<Symbol> m_symbols;
    int m_maxLines;
    float m_betPerLine;
    float m_target;
    std::vector<int> m_best;
    float m_bestTotal{0};
    int m_bestCount{std::numeric_limits<int>::max()};
};

QString rowsText(const std::vector<Symbol>& rows) {
    QStringList text;
    for (const Symbol& row : rows)
        text << QStringLiteral("%1x%2:%3").arg(row.imageIndex).arg(row.combination).arg(row.multiplier);
    return text.join(QLatin1Char(' '));
}
} // namespace

void tst_SlotCombinationCalculation::choices_data() {
    QTest::addColumn<std::vector<Symbol>>("symbols");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<float>("betPerLine");
    QTest::addColumn<float>("target");
    QTest::addColumn<std::vector<int>>("images");
    QTest::addColumn<std::vector<int>>("combinations");
    QTest::addColumn<float>("total");
    QTest::addColumn<bool>("greedy");

    // The exhaustive pass would take 50 + 50.
    QTest::newRow("greedy within five percent")
        << std::vector<Symbol>{{0, 3, 48}, {1, 4, 50}} << 9 << 1.0f << 100.0f << std::vector<int>{0, 0}
        << std::vector<int>{3, 3} << 96.0f << true;
    QTest::newRow("greedy order is kept")
        << std::vector<Symbol>{{0, 3, 50}, {1, 4, 20}} << 9 << 1.0f << 90.0f << std::vector<int>{0, 1, 1}
        << std::vector<int>{3, 4, 4} << 90.0f << true;
    QTest::newRow("exhaustive when greedy falls short")
        << std::vector<Symbol>{{0, 3, 30}, {1, 4, 50}} << 9 << 1.0f << 100.0f << std::vector<int>{1, 1}
        << std::vector<int>{4, 4} << 100.0f << false;
    QTest::newRow("fewest rows among exact lists")
        << std::vector<Symbol>{{0, 3, 10}, {1, 3, 20}, {2, 5, 50}} << 9 << 2.0f << 200.0f
        << std::vector<int>{2, 2} << std::vector<int>{5, 5} << 200.0f << false;
    QTest::newRow("earliest in table order among equals")
        << std::vector<Symbol>{{0, 3, 10}, {1, 3, 45}, {2, 4, 55}, {3, 5, 50}} << 2 << 1.0f << 100.0f
        << std::vector<int>{1, 2} << std::vector<int>{3, 4} << 100.0f << false;
    QTest::newRow("nearest below an unreachable target")
        << std::vector<Symbol>{{0, 3, 30}, {1, 3, 70}} << 9 << 1.0f << 95.0f << std::vector<int>{0, 0, 0}
        << std::vector<int>{3, 3, 3} << 90.0f << false;
    QTest::newRow("nearest below with few lines")
        << std::vector<Symbol>{{0, 3, 30}, {1, 3, 70}} << 2 << 1.5f << 300.0f << std::vector<int>{1, 1}
        << std::vector<int>{3, 3} << 210.0f << false;
    QTest::newRow("target below every row")
        << std::vector<Symbol>{{0, 3, 30}, {1, 3, 70}} << 9 << 1.0f << 20.0f << std::vector<int>{}
        << std::vector<int>{} << 0.0f << false;
    QTest::newRow("no bet per line") << std::vector<Symbol>{{0, 3, 30}} << 9 << 0.0f << 20.0f
                                     << std::vector<int>{} << std::vector<int>{} << 0.0f << false;
    QTest::newRow("target not above 0") << std::vector<Symbol>{{0, 3, 30}} << 9 << 1.0f << 0.0f
                                        << std::vector<int>{} << std::vector<int>{} << 0.0f << true;
    QTest::newRow("no lines allowed") << std::vector<Symbol>{{0, 3, 30}} << 0 << 1.0f << 100.0f
                                      << std::vector<int>{} << std::vector<int>{} << 0.0f << false;
}

void tst_SlotCombinationCalculation::choices() {
    QFETCH(std::vector<Symbol>, symbols);
    QFETCH(int, maxLines);
    QFETCH(float, betPerLine);
    QFETCH(float, target);

    slots::SlotCombinationCalculation calculation;
    calculation.symbols = symbols;
    calculation.maxLines = maxLines;
    calculation.betPerLine = betPerLine;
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
    QTest::newRow("repeated multipliers") << 2 << 6 << 1500;
    QTest::newRow("huge multipliers") << 3 << 1000000 << 300;
}

void tst_SlotCombinationCalculation::sameAsEveryOrderedList() {
    QFETCH(int, seed);
    QFETCH(int, largestMultiplier);
    QFETCH(int, cases);
    engine::SeededRandom random(seed);
    const float betsPerLine[] = {1.0f, 0.37f, 10.0f / 9.0f, 2.5f, 0.05f};

    for (int n = 0; n < cases; ++n) {
        const int rows = random.range(1, 8);
        std::vector<Symbol> symbols;
        for (int i = 0; i < rows; ++i)
            symbols.push_back({i, random.range(3, 6), random.range(1, largestMultiplier + 1)});
        const int maxLines = random.range(0, rows <= 4 ? 6 : 5);
        const float betPerLine = betsPerLine[random.range(0, 5)];
        float target = 0;
        if (random.range(0, 2) == 0) {
            target = random.range(0.0f, 1.2f * largestMultiplier * std::max(maxLines, 1) * betPerLine);
        } else {
            long long sum = 0;
            for (int i = random.range(1, std::max(maxLines, 1) + 1); i > 0; --i)
                sum += symbols[random.range(0, rows)].multiplier;
            target = static_cast<float>(sum) * betPerLine;
        }

        slots::SlotCombinationCalculation calculation;
        calculation.symbols = symbols;
        calculation.maxLines = maxLines;
        calculation.betPerLine = betPerLine;
        const std::vector<Symbol> chosen = calculation.combinationSymbols(target);
        const std::vector<Symbol> expected =
            OrderedListChoice(symbols, maxLines, betPerLine, target).choose();
        if (chosen != expected) {
            QFAIL(qPrintable(QStringLiteral("case %1: table %2, %3 lines, %4 per line, target %5: chose %6, "
                                            "expected %7")
                                 .arg(n)
                                 .arg(rowsText(symbols))
                                 .arg(maxLines)
                                 .arg(double(betPerLine))
                                 .arg(double(target))
                                 .arg(rowsText(chosen), rowsText(expected))));
        }
    }
}

void tst_SlotCombinationCalculation::onlyRowsTheBoardCanShow() {
    slots::SlotCombinationCalculation calculation;
    calculation.symbols = {{0, 5, 100}, {1, 3, 10}};
    calculation.betPerLine = 1;
    QCOMPARE(calculation.winningSymbolList(), std::vector<int>{});
    calculation.combinationList(100);
    QCOMPARE(calculation.winningSymbolList(), std::vector<int>{0});

    // Four columns hold no run of five.
    calculation.layout = &slots::SlotLayoutTable::builtIn().layout(slots::BoardLayout::Layout4x4);
    calculation.combinationList(100);
    QCOMPARE(calculation.winningSymbolList(), std::vector<int>(9, 1));

    // No more rows than the board has lines.
    calculation.layout = &slots::SlotLayoutTable::builtIn().layout(slots::BoardLayout::Layout3x5);
    calculation.maxLines = 20;
    calculation.combinationList(1000);
    QCOMPARE(calculation.winningSymbolList(), std::vector<int>(9, 0));
    QCOMPARE(calculation.bestTotalWin, 900.0f);
}

QTEST_GUILESS_MAIN(tst_SlotCombinationCalculation)
#include "tst_SlotCombinationCalculation.moc"
