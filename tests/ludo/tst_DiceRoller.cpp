/*
 * Checks the two rules that shape the dice: a six is forced after ten rolls without one, and a
 * drawn six rules out another drawn six in the same turn chain. ScriptedRandom feeds known values
 * and records the range of each draw, so the tests can tell a narrowed draw from a full one and a
 * forced six from a drawn one. A chain lasts until endTurnChain() is called, while the window of
 * ten runs on across chains.
 */
#include "ScriptedRandom.h"
#include "ludo/DiceRoller.h"

#include <QTest>

using ludo::DiceRoller;

Q_DECLARE_METATYPE(std::vector<int>)

class DiceRollerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each roll is its own turn chain here, so only the window rule is at work.
    void windowOfTen_data() {
        QTest::addColumn<std::vector<int>>("script");
        QTest::addColumn<std::vector<int>>("rolls");

        // The forced six takes nothing from the script: 11 scripted values give 12 rolls, and the
        // 2 meant for the eleventh roll comes out twelfth.
        QTest::newRow("ten without a six force a six")
            << std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 2}
            << std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6, 2};
        QTest::newRow("ten with a six: the eleventh is drawn")
            << std::vector<int>{1, 2, 3, 6, 5, 1, 2, 3, 4, 5, 2}
            << std::vector<int>{1, 2, 3, 6, 5, 1, 2, 3, 4, 5, 2};
        QTest::newRow("the window starts again after a forced six")
            << std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}
            << std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3};
        // Rolls 2 to 11 hold no six, so a sliding window would force one at the twelfth roll. The
        // window starts afresh with the eleventh instead, and rolls 11 to 20 then force the six at
        // roll 21.
        QTest::newRow("a drawn eleventh empties the window too")
            << std::vector<int>{6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}
            << std::vector<int>{6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 6};
    }
    void windowOfTen() {
        QFETCH(std::vector<int>, script);
        QFETCH(std::vector<int>, rolls);
        ScriptedRandom random(script);
        ludo::DiceRoller dice;
        std::vector<int> got;
        for (std::size_t i = 0; i < rolls.size(); ++i) {
            got.push_back(dice.roll(random));
            // Ending the chain after each roll keeps an earlier six from narrowing the next draw
            // to 1 to 5.
            dice.endTurnChain();
        }
        QCOMPARE(got, rolls);
        QVERIFY(!random.outOfRange);
        // An empty script shows that each value was drawn and that the forced sixes used none.
        QCOMPARE(random.scriptLeft(), 0);
    }

    void noSecondDrawnSixInOneChain() {
        ScriptedRandom random({6, 5, 3});
        ludo::DiceRoller dice;
        QCOMPARE(dice.roll(random), 6);
        QCOMPARE(dice.sixValueCount(), 1);
        dice.roll(random);
        dice.roll(random);
        // The upper bound is exclusive: {1, 7} can give a six, while {1, 6} stops at five.
        QCOMPARE(random.asked, (std::vector<std::pair<int, int>>{{1, 7}, {1, 6}, {1, 6}}));

        // The next seat's first roll can be a six again.
        dice.endTurnChain();
        random.push({6});
        QCOMPARE(dice.roll(random), 6);
        QCOMPARE(random.asked.back(), std::make_pair(1, 7));
        QVERIFY(!random.outOfRange);
    }

    void forcedSixLeavesTheChainFree() {
        ScriptedRandom random({1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6, 4});
        ludo::DiceRoller dice;
        for (int i = 0; i < 10; ++i)
            dice.roll(random);
        // One turn chain from here: a forced six, then a drawn six, then no third.
        QCOMPARE(dice.roll(random), 6);
        // A forced six is not counted, which is why the next draw still has the full range and may
        // be a six.
        QCOMPARE(dice.sixValueCount(), 0);
        QCOMPARE(dice.roll(random), 6);
        QCOMPARE(random.asked.back(), std::make_pair(1, 7));
        QCOMPARE(dice.roll(random), 4);
        QCOMPARE(random.asked.back(), std::make_pair(1, 6));
        QVERIFY(!random.outOfRange);
    }

    // The chain ends only on a roll that is not a six, so run counts sixes within one chain. Two
    // are allowed, since a forced six may be followed by a drawn one.
    void neverThreeSixesInAChain() {
        engine::SeededRandom random(11);
        ludo::DiceRoller dice;
        int longest = 0;
        int run = 0;
        for (int i = 0; i < 20000; ++i) {
            const int value = dice.roll(random);
            QVERIFY(value >= 1 && value <= 6);
            if (value == 6) {
                longest = std::max(longest, ++run);
            } else {
                run = 0;
                dice.endTurnChain();
            }
        }
        QVERIFY(longest <= 2);
    }
};

QTEST_GUILESS_MAIN(DiceRollerTest)
#include "tst_DiceRoller.moc"
