/*
 * Checks how NumberMoves deals its numbers to four seats and counts them down. A deal sets the
 * lists and the starting position; next() for seat 0 moves on to a new number, the other seats
 * read theirs at the same position, and the numbers end only when the last seat in play has taken
 * its final one. Seeded random values serve the general rules, scripted ones the exact sequence.
 */
#include "ScriptedRandom.h"
#include "ludo/NumberMoves.h"

#include <QTest>

#include <algorithm>

using ludo::NumberMoves;

class NumberMovesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dealsOneListInFourOrders() {
        engine::SeededRandom random(3);
        ludo::NumberMoves moves;
        moves.deal(random, -1);
        std::vector<int> own = moves.selfPlayerMovesList();
        QCOMPARE(int(own.size()), ludo::NumberMoves::count);
        QVERIFY(std::all_of(own.begin(), own.end(), [](int n) { return n >= 1 && n <= 6; }));
        std::sort(own.begin(), own.end());
        // A shuffle may by chance keep the order for one seat, so a single differing seat is
        // enough; the sorted copies prove that nothing but the order differs.
        bool anyReordered = false;
        for (int seat = 1; seat < 4; ++seat) {
            std::vector<int> other = moves.movesOfSeat(seat);
            anyReordered = anyReordered || other != moves.selfPlayerMovesList();
            std::sort(other.begin(), other.end());
            QCOMPARE(other, own);
        }
        QVERIFY(anyReordered);
    }

    void countsTheMoves_data() {
        // The start is the index before the first number handed out, hence moves = 24 - 1 - start:
        // 24 from -1, 23 from 0.
        QTest::addColumn<int>("seats");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("moves");

        QTest::newRow("two seats from -1") << 2 << -1 << 24;
        QTest::newRow("four seats from -1") << 4 << -1 << 24;
        QTest::newRow("two seats from 0") << 2 << 0 << 23;
        QTest::newRow("four seats from 0") << 4 << 0 << 23;
    }
    void countsTheMoves() {
        QFETCH(int, seats);
        QFETCH(int, start);
        QFETCH(int, moves);
        std::vector<int> script;
        for (int i = 0; i < ludo::NumberMoves::count; ++i)
            script.push_back(i % 6 + 1);
        ScriptedRandom random(script);
        ludo::NumberMoves numbers;
        numbers.deal(random, start);

        for (int round = 0; round < moves; ++round) {
            // From start 0 the first call gives script[1], which is 2, with 23 moves left, the
            // current one included.
            QCOMPARE(numbers.next(0, seats), std::optional<int>(script[start + 1 + round]));
            QCOMPARE(numbers.movesLeft(), moves - round);
            QCOMPARE(numbers.userTurnCount(), start + 1 + round);
            for (int seat = 1; seat < seats; ++seat) {
                QVERIFY(!numbers.isMovesOver());
                // The shuffle keys are all equal here, so every seat reads the user's order.
                QCOMPARE(numbers.next(seat, seats), std::optional<int>(script[start + 1 + round]));
            }
        }
        // Only the last seat's last number ends the numbers.
        QVERIFY(numbers.isMovesOver());
        QCOMPARE(numbers.next(0, seats), std::nullopt);
    }

    void onlyTheLastSeatEndsTheNumbers() {
        engine::SeededRandom random(5);
        ludo::NumberMoves numbers;
        // Index 22 counts as already used, so seat 0 gets the number at 23, the last one, and the
        // three other seats must still take theirs before the end is reported.
        numbers.deal(random, ludo::NumberMoves::count - 2);
        QVERIFY(numbers.next(0, 4));
        QCOMPARE(numbers.movesLeft(), 1);
        QVERIFY(numbers.next(1, 4));
        QVERIFY(numbers.next(2, 4));
        QVERIFY(!numbers.isMovesOver());
        QVERIFY(numbers.next(3, 4));
        QVERIFY(numbers.isMovesOver());
    }
};

QTEST_GUILESS_MAIN(NumberMovesTest)
#include "tst_NumberMoves.moc"
