#include "engine/platform/RandomSource.h"
#include "slots/FreeSpinCarve.h"
#include "slots/SpinSplit.h"

#include <QtTest>

#include <deque>
#include <numeric>

namespace {

// Hands out the integers it was given, then the lowest of each range.
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> draws) : m_draws(std::move(draws)) {}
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

const std::vector<float> lineWins{5, 10, 25, 50};

} // namespace

// How a spin's win is shown: the cap, the free-spin odds and the split, and the free spins' share.
class TestSpinSplit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void capIsBetTimesHighestPayoutTimesLines() {
        QCOMPARE(slots::SpinSplit::capWin(1000, 10, 5, 9), 450.0f);
        QCOMPARE(slots::SpinSplit::capWin(450, 10, 5, 9), 450.0f);
        QCOMPARE(slots::SpinSplit::capWin(30, 10, 5, 9), 30.0f);
    }

    void freeSpinOdds_data() {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("draw");
        QTest::addColumn<bool>("freeSpins");
        QTest::newRow("draw 2 of trigger 2") << 2 << 2 << true;
        QTest::newRow("draw 3 of trigger 2") << 2 << 3 << false;
        QTest::newRow("draw 29 of trigger 29") << 29 << 29 << true;
        QTest::newRow("draw 0 of trigger -1") << -1 << 0 << false;
    }

    void freeSpinOdds() {
        QFETCH(int, trigger);
        QFETCH(int, draw);
        QFETCH(bool, freeSpins);
        ScriptedRandom random({draw, 1});
        const slots::SpinSplit split = slots::SpinSplit::decide(30, lineWins, trigger, random);
        QCOMPARE(split.isFreeSpin, freeSpins);
        QCOMPARE(split.basePayout, freeSpins ? 10.0f : 30.0f);
        QCOMPARE(split.freeSpinMoney, freeSpins ? 20.0f : 0.0f);
    }

    void aWinBelowEveryLineWinGoesWhollyToTheFreeSpins() {
        ScriptedRandom random({0});
        const slots::SpinSplit split = slots::SpinSplit::decide(3, lineWins, 29, random);
        QVERIFY(split.isFreeSpin);
        QCOMPARE(split.basePayout, 0.0f);
        QCOMPARE(split.freeSpinMoney, 3.0f);
    }

    void freeSpinAmountsAddUpToTheMoney_data() {
        QTest::addColumn<float>("money");
        QTest::newRow("none") << 0.0f;
        QTest::newRow("below every line win") << 3.0f;
        QTest::newRow("a sum of line wins") << 90.0f;
        QTest::newRow("not a sum of line wins") << 57.5f;
        QTest::newRow("more than eight spins can carve") << 1000.0f;
    }

    void freeSpinAmountsAddUpToTheMoney() {
        QFETCH(float, money);
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            engine::SeededRandom random(seed);
            const std::vector<float> amounts = slots::carveFreeSpinMoney(money, lineWins, random);
            QVERIFY(amounts.size() >= 2 && amounts.size() <= 8);
            QCOMPARE(std::accumulate(amounts.begin(), amounts.end(), 0.0f), money);
            for (std::size_t i = 0; i + 1 < amounts.size(); ++i)
                QVERIFY(amounts[i] == 0 ||
                        std::find(lineWins.begin(), lineWins.end(), amounts[i]) != lineWins.end());
        }
    }
};

QTEST_GUILESS_MAIN(TestSpinSplit)
#include "tst_SpinSplit.moc"
