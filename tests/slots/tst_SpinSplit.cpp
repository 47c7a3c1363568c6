/*
 * Tests how a win is capped, how it is divided between the base spin and the free spins, and how
 * the free spins' money is carved into single amounts. Scripted draws make the division
 * predictable, while the carving runs over many seeds and is judged by rules that hold whatever
 * was drawn.
 */
#include "MoneyText.h"

#include "engine/platform/RandomSource.h"
#include "slots/FreeSpinCarve.h"
#include "slots/SpinSplit.h"

#include <QtTest>

#include <climits>
#include <deque>
#include <numeric>

using engine::Money;

namespace {

// Hands out the integers it was given, then the lowest of each range.
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> draws) : m_draws(std::move(draws)) {}
    // A scripted draw outside the requested range is pulled to its nearest end. The inner std::max
    // keeps the upper bound from falling below min, which std::clamp does not allow.
    int range(int min, int maxExclusive) override {
        if (m_draws.empty())
            return min;
        const int draw = m_draws.front();
        m_draws.pop_front();
        return std::clamp(draw, min, std::max(min, maxExclusive - 1));
    }
    float range(float min, float) override { return min; }

private:
    std::deque<int> m_draws;
};

const std::vector<Money> lineWins{amount("5"), amount("10"), amount("25"), amount("50")};
// The line wins of a bet of 10 over 9 lines, to the cent.
const std::vector<Money> unevenLineWins{amount("5.56"), amount("11.11"), amount("27.78")};

} // namespace

// How a spin's win is shown: the cap, the free-spin odds and the split, and the free spins' share.
class TestSpinSplit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void capIsBetTimesHighestPayoutTimesLines() {
        // The cap is 10 x 5 x 9 = 450; the next cases try a cent above it, the cap itself and a
        // win below it.
        QCOMPARE(slots::SpinSplit::capWin(amount("1000"), 10, 5, 9), amount("450"));
        QCOMPARE(slots::SpinSplit::capWin(amount("450.01"), 10, 5, 9), amount("450"));
        QCOMPARE(slots::SpinSplit::capWin(amount("450"), 10, 5, 9), amount("450"));
        QCOMPARE(slots::SpinSplit::capWin(amount("30"), 10, 5, 9), amount("30"));
        // A product past any amount cuts nothing.
        QCOMPARE(slots::SpinSplit::capWin(amount("1000000"), INT_MAX, INT_MAX, 14), amount("1000000"));
    }

    void freeSpinOdds_data() {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("draw");
        QTest::addColumn<bool>("freeSpins");
        // A draw up to and including the trigger gives free spins, so 2 passes and 3 does not;
        // with a trigger of -1 even the lowest draw, 0, fails.
        QTest::newRow("draw 2 of trigger 2") << 2 << 2 << true;
        QTest::newRow("draw 3 of trigger 2") << 2 << 3 << false;
        QTest::newRow("draw 29 of trigger 29") << 29 << 29 << true;
        QTest::newRow("draw 0 of trigger -1") << -1 << 0 << false;
    }

    void freeSpinOdds() {
        QFETCH(int, trigger);
        QFETCH(int, draw);
        QFETCH(bool, freeSpins);
        // The first number decides on free spins. The second picks the base payout: index 1 of the
        // line wins is 10, which leaves 20 of the 30.
        ScriptedRandom random({draw, 1});
        const slots::SpinSplit split = slots::SpinSplit::decide(amount("30"), lineWins, trigger, random);
        QCOMPARE(split.isFreeSpin, freeSpins);
        QCOMPARE(split.basePayout, amount(freeSpins ? "10" : "30"));
        QCOMPARE(split.freeSpinMoney, amount(freeSpins ? "20" : "0"));
    }

    void aWinBelowEveryLineWinGoesWhollyToTheFreeSpins() {
        ScriptedRandom random({0});
        const slots::SpinSplit split = slots::SpinSplit::decide(amount("3"), lineWins, 29, random);
        QVERIFY(split.isFreeSpin);
        QCOMPARE(split.basePayout, Money());
        QCOMPARE(split.freeSpinMoney, amount("3"));
    }

    void freeSpinAmountsAddUpToTheMoney_data() {
        QTest::addColumn<Money>("money");
        QTest::addColumn<std::vector<Money>>("wins");
        QTest::newRow("none") << Money() << lineWins;
        QTest::newRow("below every line win") << amount("3") << lineWins;
        QTest::newRow("a sum of line wins") << amount("90") << lineWins;
        QTest::newRow("not a sum of line wins") << amount("57.5") << lineWins;
        // Eight spins of the highest line win, 50, reach only 400, so the last amount has to take
        // the rest.
        QTest::newRow("more than eight spins can carve") << amount("1000") << lineWins;
        QTest::newRow("cents of an uneven bet per line") << amount("1111.11") << unevenLineWins;
        QTest::newRow("a cent above a line win") << amount("11.12") << unevenLineWins;
    }

    void freeSpinAmountsAddUpToTheMoney() {
        QFETCH(Money, money);
        QFETCH(std::vector<Money>, wins);
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            engine::SeededRandom random(seed);
            const std::vector<Money> amounts = slots::carveFreeSpinMoney(money, wins, random);
            QVERIFY(amounts.size() >= 2 && amounts.size() <= 8);
            QCOMPARE(std::accumulate(amounts.begin(), amounts.end(), Money()), money);
            // The last amount is left out because it carries the remainder and need not be a line
            // win. Writing i + 1 < size() avoids subtracting from an unsigned size.
            for (std::size_t i = 0; i + 1 < amounts.size(); ++i)
                QVERIFY(amounts[i].isZero() || std::find(wins.begin(), wins.end(), amounts[i]) != wins.end());
        }
    }
};

QTEST_GUILESS_MAIN(TestSpinSplit)
#include "tst_SpinSplit.moc"
