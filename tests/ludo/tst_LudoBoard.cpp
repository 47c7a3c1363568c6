/*
 * Checks the board's geometry and rules without any table or screen. Positions count along a
 * seat's own path: Base is off the track, 0 is the start cell, 0 to 50 run on the shared track,
 * and 51 to 56 are the seat's own, ending at home. The tests place tokens directly, then ask the
 * board what may move, which token leads and what a landing does.
 */
#include "ludo/LudoBoard.h"

#include <QTest>

using ludo::LudoBoard;

class LudoBoardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathsShareTheTrackOnly() {
        // Seat 1 of a two-seat game plays from the opposite corner.
        QCOMPARE(ludo::LudoBoard::cornerOfSeat(1, 2), 2);
        QCOMPARE(ludo::LudoBoard::cornerOfSeat(1, 4), 1);
        // Neighbouring corners start 13 cells apart, so corner 0 at index 14 stands where corner 1
        // is at index 1.
        QCOMPARE(ludo::LudoBoard::cellOf(0, 14), ludo::LudoBoard::cellOf(1, 1));
        // Corner 3 starts at cell 39, and 39 + 13 = 52 wraps round to the start of corner 0.
        QCOMPARE(ludo::LudoBoard::cellOf(3, 13), ludo::LudoBoard::cellOf(0, 0));
        QCOMPARE(ludo::LudoBoard::cellOf(0, -1), -1);
        QCOMPARE(ludo::LudoBoard::cellOf(0, 57), -1);
        QSet<int> privateCells;
        for (int corner = 0; corner < 4; ++corner)
            for (int index = 51; index <= 56; ++index)
                privateCells.insert(ludo::LudoBoard::cellOf(corner, index));
        // Four corners with six indices each give 24 different cells only if no two corners share
        // one.
        QCOMPARE(privateCells.size(), 24);
        QVERIFY(!privateCells.contains(ludo::LudoBoard::cellOf(0, 50)));
    }

    void movability_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("movable");

        // A six does not make a base token movable here: leaving the base is not part of
        // canMove().
        QTest::newRow("base with a six") << -1 << 6 << false;
        QTest::newRow("start cell") << 0 << 6 << true;
        QTest::newRow("52 and 4 reaches home") << 52 << 4 << true;
        QTest::newRow("52 and 5 would pass home") << 52 << 5 << false;
        QTest::newRow("55 and 1") << 55 << 1 << true;
        QTest::newRow("55 and 2") << 55 << 2 << false;
        QTest::newRow("home") << 56 << 1 << false;
    }
    void movability() {
        QFETCH(int, position);
        QFETCH(int, value);
        QFETCH(bool, movable);
        ludo::LudoBoard board;
        // The other tokens are put at home, where they cannot move, so anyCanMove() depends on
        // token 1 alone and must agree with canMove().
        board.reset(2, ludo::LudoBoard::home);
        board.place(0, 1, position);
        QCOMPARE(board.canMove(0, 1, value), movable);
        QCOMPARE(board.anyCanMove(0, value), movable);
    }

    void baseAndHomeCounts() {
        ludo::LudoBoard board;
        board.reset(4, ludo::LudoBoard::Base);
        QVERIFY(board.allInBase(2));
        board.place(2, 3, 0);
        QVERIFY(!board.allInBase(2));
        QVERIFY(board.anyInBase(2));
        for (int token = 0; token < 4; ++token)
            board.place(2, token, ludo::LudoBoard::home);
        QVERIFY(board.allHome(2));
        QVERIFY(!board.anyInBase(2));
    }

    void furthestTokenIsTheLastOfTheLevel() {
        ludo::LudoBoard board;
        board.reset(2, 0);
        board.place(1, 0, 30);
        board.place(1, 2, 30);
        board.place(1, 3, 12);
        // Tokens 0 and 2 are level at 30, and the higher index wins. With all four in the base the
        // same rule gives token 3.
        QCOMPARE(board.furthestToken(1), 2);
        board.reset(2, ludo::LudoBoard::Base);
        QCOMPARE(board.furthestToken(0), 3);
    }

    // A mover's landing, on a four-seat board where the tokens stand as each row places them, in order.
    void landing_data() {
        QTest::addColumn<QList<QList<int>>>("placed"); // seat, token, position
        QTest::addColumn<QList<int>>("mover");         // seat, token, position
        QTest::addColumn<bool>("star");
        QTest::addColumn<bool>("safe");
        QTest::addColumn<int>("victimSeat");
        QTest::addColumn<int>("victimToken");

        // Seat 1's index 2 is track cell 15; seat 0 reaches it at index 15.
        QTest::newRow("alone") << QList<QList<int>>{} << QList<int>{0, 0, 15} << false << false << -1 << -1;
        QTest::newRow("one opponent is captured")
            << QList<QList<int>>{{1, 2, 2}} << QList<int>{0, 0, 15} << false << false << 1 << 2;
        // Seat 1's index 8 is cell 13 + 8 = 21, the cell seat 0 reaches at index 21.
        QTest::newRow("star keeps the opponent")
            << QList<QList<int>>{{1, 0, 8}} << QList<int>{0, 0, 21} << true << true << -1 << -1;
        QTest::newRow("start cell is a star")
            << QList<QList<int>>{{1, 0, 0}} << QList<int>{0, 0, 13} << true << true << -1 << -1;
        QTest::newRow("two of one colour are safe")
            << QList<QList<int>>{{1, 0, 2}, {1, 3, 2}} << QList<int>{0, 0, 15} << false << true << -1 << -1;
        QTest::newRow("the mover's own token makes the cell safe")
            << QList<QList<int>>{{1, 0, 2}, {0, 1, 15}} << QList<int>{0, 0, 15} << false << true << -1 << -1;
        // Seat 2 starts at cell 26, so its index 41 is 67, which wraps to cell 15. All three
        // tokens then meet there.
        QTest::newRow("two opponents of different seats: the first")
            << QList<QList<int>>{{2, 1, 41}, {1, 0, 2}} << QList<int>{0, 0, 15} << false << false << 2 << 1;
        QTest::newRow("the earlier arrival, whatever the seat order")
            << QList<QList<int>>{{1, 0, 2}, {2, 1, 41}} << QList<int>{0, 0, 15} << false << false << 1 << 0;
        QTest::newRow("home column is private")
            << QList<QList<int>>{{1, 0, 53}} << QList<int>{0, 0, 53} << false << false << -1 << -1;
    }
    void landing() {
        QFETCH(QList<QList<int>>, placed);
        QFETCH(QList<int>, mover);
        ludo::LudoBoard board;
        board.reset(4, ludo::LudoBoard::Base);
        for (const QList<int>& token : placed)
            board.place(token[0], token[1], token[2]);
        // The mover is placed last because the order of the place() calls decides which opponent
        // counts as the earlier arrival.
        board.place(mover[0], mover[1], mover[2]);
        const ludo::LudoBoard::Landing landing = board.landing(mover[0], mover[1]);
        QTEST(landing.star, "star");
        QTEST(landing.safe, "safe");
        QTEST(landing.victimSeat, "victimSeat");
        QTEST(landing.victimToken, "victimToken");
    }

    void outOfRangeTokensReadAsBase() {
        ludo::LudoBoard board;
        board.reset(2, 0);
        QCOMPARE(board.position(2, 0), ludo::LudoBoard::Base);
        QCOMPARE(board.position(0, 4), ludo::LudoBoard::Base);
        QVERIFY(!board.canMove(3, 0, 1));
        // Seat 5 is not on a two-seat board: the call has to pass without touching anything.
        board.place(5, 0, 10);
        QCOMPARE(board.landing(-1, 0).victimSeat, -1);
    }
};

QTEST_GUILESS_MAIN(LudoBoardTest)
#include "tst_LudoBoard.moc"
