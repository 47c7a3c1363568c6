/*
 * Checks the rules of a Ludo game without a client: who gets another turn, where captured tokens
 * go, who wins, and how that outcome becomes result rows and then stored chips and counts. The
 * data-driven slots take their cases from the matching _data slots. The result built by
 * makeBattleFinish is what settleBattle later books into the preferences, and a winner of -1 means
 * a tie in both. Boards and preferences are built afresh inside the slots, so no slot depends on
 * another.
 */
#include "MemoryPreferences.h"
#include "ludo/BattleResult.h"
#include "ludo/LudoRules.h"

#include <QTest>

using namespace ludo;

// Lets the mode travel as a test column value. The macro has to stand at global scope, hence the
// fully qualified name.
Q_DECLARE_METATYPE(ludo::GameMode)

class LudoRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void extraTurns_data() {
        QTest::addColumn<ludo::GameMode>("mode");
        QTest::addColumn<bool>("six");
        QTest::addColumn<bool>("captured");
        QTest::addColumn<bool>("home");
        QTest::addColumn<bool>("extra");

        for (ludo::GameMode mode : {ludo::GameMode::Classic, ludo::GameMode::Dice, ludo::GameMode::Number}) {
            const QByteArray name = ludo::gameModeName(mode).toLatin1();
            QTest::newRow(name + " plain") << mode << false << false << false << false;
            // A six earns another turn in Classic and Dice but not in Number, while a capture or
            // reaching home earns one in all three modes.
            QTest::newRow(name + " six")
                << mode << true << false << false << (mode != ludo::GameMode::Number);
            QTest::newRow(name + " capture") << mode << false << true << false << true;
            QTest::newRow(name + " home") << mode << false << false << true << true;
        }
    }
    void extraTurns() {
        QFETCH(ludo::GameMode, mode);
        QFETCH(bool, six);
        QFETCH(bool, captured);
        QFETCH(bool, home);
        QTEST(ludo::grantsExtraTurn(mode, six, captured, home), "extra");
    }

    // Classic sends a captured token back to Base; Dice and Number put it on position 0, the same
    // position winner() passes to the board's reset.
    void capturedTokensReturn() {
        QCOMPARE(ludo::capturedTokenReturn(ludo::GameMode::Classic), ludo::LudoBoard::Base);
        QCOMPARE(ludo::capturedTokenReturn(ludo::GameMode::Dice), 0);
        QCOMPARE(ludo::capturedTokenReturn(ludo::GameMode::Number), 0);
    }

    // Scores and each seat's furthest token position (its token 0 stands there, the others at the start).
    void winner_data() {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QList<int>>("furthest");
        QTest::addColumn<int>("winner");
        QTest::addColumn<QList<int>>("tied");

        QTest::newRow("two seats, higher wins")
            << QList<int>{30, 31} << QList<int>{50, 10} << 1 << QList<int>{};
        // The tied list stays filled even when the tie break finds a winner: both seats have 30,
        // then 40 beats 20, so seat 1 wins and the list still holds 0 and 1.
        QTest::newRow("two seats level, further token wins")
            << QList<int>{30, 30} << QList<int>{20, 40} << 1 << QList<int>{0, 1};
        QTest::newRow("two seats level twice: tie")
            << QList<int>{30, 30} << QList<int>{40, 40} << -1 << QList<int>{0, 1};
        QTest::newRow("four seats, one leads")
            << QList<int>{10, 50, 49, 50} << QList<int>{1, 2, 3, 4} << 3 << QList<int>{1, 3};
        // Seat 2 has the furthest token of all at 55, but its score of 12 keeps it out of the tie
        // break, so seat 0 wins with 30.
        QTest::newRow("three level: only they take part")
            << QList<int>{40, 40, 12, 40} << QList<int>{30, 20, 55, 25} << 0 << QList<int>{0, 1, 3};
        // Seats 0 and 2 are level again at 30, which leaves no winner. Seat 3's 55 doesn't count
        // because its score is only 2.
        QTest::newRow("three level, two level again: tie")
            << QList<int>{40, 40, 40, 2} << QList<int>{30, 10, 30, 55} << -1 << QList<int>{0, 1, 2};
        QTest::newRow("four seats, a clear winner")
            << QList<int>{1, 2, 9, 3} << QList<int>{0, 0, 0, 0} << 2 << QList<int>{};
    }
    void winner() {
        QFETCH(QList<int>, scores);
        QFETCH(QList<int>, furthest);
        QFETCH(QList<int>, tied);
        ludo::LudoBoard board;
        board.reset(int(scores.size()), 0);
        // The table has four places whatever the seat count, so in a two-seat row the last two
        // stay at 0.
        std::array<int, 4> table{};
        for (int seat = 0; seat < scores.size(); ++seat) {
            table[seat] = scores[seat];
            board.place(seat, 0, furthest[seat]);
        }
        const ludo::WinnerDecision decision = ludo::decideWinner(table, board);
        QTEST(decision.winner, "winner");
        QCOMPARE(QList<int>(decision.tiedSeats.begin(), decision.tiedSeats.end()), tied);
        // The tie break data is checked only when scores were level. It holds a row for every seat
        // in seat order, not just for the tied ones.
        if (!tied.isEmpty()) {
            QCOMPARE(decision.tieBreak.winnerIndex, decision.winner);
            QCOMPARE(int(decision.tieBreak.userData.size()), int(scores.size()));
            for (int seat = 0; seat < scores.size(); ++seat) {
                QCOMPARE(decision.tieBreak.userData[seat].seatIndex, seat);
                QCOMPARE(decision.tieBreak.userData[seat].furthestToken, std::max(0, furthest[seat]));
            }
        }
    }

    void resultRows() {
        // Rows follow seat order, with the user in seat 0 and computer names built from the seat
        // number, as in "Com.3". Seat 1 wins here, so its row carries the full 400 and the user's
        // row carries no money. The third number in the braces, 1, comes back as the score of row
        // 2.
        ludo::BattleSeats seats{4, "Asha", "pic.png", {7, 9, 1, 0}};
        const ludo::BattleFinishData won = ludo::makeBattleFinish(seats, 1, 400);
        QCOMPARE(int(won.payload.players.size()), 4);
        const ludo::AvtarData& user = won.payload.players[0];
        QCOMPARE(user.userId, QString("0"));
        QCOMPARE(user.username, QString("Asha"));
        QVERIFY(user.isPlaying);
        QCOMPARE(user.winType, QString("loss"));
        QCOMPARE(user.winAmount, engine::Money());
        QCOMPARE(won.payload.players[1].winType, QString("win"));
        QCOMPARE(won.payload.players[1].winAmount, engine::Money::fromWhole(400));
        QCOMPARE(won.payload.players[3].username, QString("Com.3"));
        QVERIFY(!won.payload.players[3].isPlaying);
        QCOMPARE(won.payload.players[2].score, 1);
        QCOMPARE(won.payload.players[2].avatar, QString("pic.png"));

        seats.seatCount = 2;
        // A tie splits the amount in whole coins: 101 between two seats gives 50 each and the odd
        // coin goes to nobody. The seat count decides how many rows there are, although four
        // numbers are still held.
        const ludo::BattleFinishData tie = ludo::makeBattleFinish(seats, -1, 101);
        QCOMPARE(int(tie.payload.players.size()), 2);
        for (const ludo::AvtarData& row : tie.payload.players) {
            QCOMPARE(row.winType, QString("tie"));
            QCOMPARE(row.winAmount, engine::Money::fromWhole(50));
        }
    }

    void settlement_data() {
        QTest::addColumn<int>("winner");
        QTest::addColumn<bool>("passAndPlay");
        QTest::addColumn<int>("chips");
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("lost");

        // Each row starts from 1000 chips, 2 won and 5 lost. A win adds the whole 400, a tie adds
        // a quarter of it for four seats, and a loss takes nothing off.
        QTest::newRow("win") << 0 << false << 1400 << 3 << 5;
        QTest::newRow("loss") << 2 << false << 1000 << 2 << 6;
        QTest::newRow("tie") << -1 << false << 1100 << 2 << 5;
        // Pass and play still counts wins and losses but leaves the chips at 1000 whatever the
        // outcome. A tie changes neither count in either kind of game.
        QTest::newRow("pass and play win") << 0 << true << 1000 << 3 << 5;
        QTest::newRow("pass and play loss") << 1 << true << 1000 << 2 << 6;
        QTest::newRow("pass and play tie") << -1 << true << 1000 << 2 << 5;
    }
    void settlement() {
        QFETCH(int, winner);
        QFETCH(bool, passAndPlay);
        MemoryPreferences preferences;
        preferences.setIntValue(ludo::LudoPreferences::totalChips, 1000);
        preferences.setIntValue(ludo::LudoPreferences::gameWon, 2);
        preferences.setIntValue(ludo::LudoPreferences::gameLoss, 5);
        // The user is seat 0, so a winner of 1 or 2 is a loss alike.
        const ludo::BattleFinishData result = ludo::makeBattleFinish({4, "me", {}, {}}, winner, 400);
        ludo::settleBattle(result, 400, passAndPlay, preferences);
        QTEST(preferences.intValue(ludo::LudoPreferences::totalChips), "chips");
        QTEST(preferences.intValue(ludo::LudoPreferences::gameWon), "won");
        QTEST(preferences.intValue(ludo::LudoPreferences::gameLoss), "lost");
    }

    // A missing key reads as 0, and so does text that is not a whole number. Adding 4 to "12.5"
    // therefore stores "4", replacing the old text instead of failing or rounding it.
    void unreadableCountsReadAsZero() {
        MemoryPreferences preferences;
        QCOMPARE(preferences.intValue(ludo::LudoPreferences::totalChips), 0);
        preferences.setValue(ludo::LudoPreferences::totalChips, "12.5");
        preferences.addToInt(ludo::LudoPreferences::totalChips, 4);
        QCOMPARE(preferences.value(ludo::LudoPreferences::totalChips), QString("4"));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class.
QTEST_GUILESS_MAIN(LudoRulesTest)
#include "tst_LudoRules.moc"
