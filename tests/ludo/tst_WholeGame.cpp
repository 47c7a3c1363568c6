/*
 * Plays whole games on LudoTable with seeded random numbers and checks that each comes to exactly
 * one result. RuleChecker listens to the table, carries what it saw at a landing over to the next
 * turn, and gathers breaches as text, so a failed run reports several at once. The seeded test
 * pairs it with a TableDriver and then checks the chips paid out. EagerPlayer instead answers from
 * inside the events, to prove that the table bears being called back while it is announcing
 * something.
 */
#include "MemoryPreferences.h"
#include "TableRecorder.h"
#include "engine/platform/RandomSource.h"
#include "ludo/LudoRules.h"
#include "ludo/LudoTable.h"
#include "ludo/LudoTableListener.h"

#include <QTest>

using namespace ludo;

Q_DECLARE_METATYPE(ludo::GameMode)

namespace {

// Checks the rules on every event of a game and counts what happened.
class RuleChecker : public ludo::LudoTableListener {
public:
    RuleChecker(const ludo::LudoTable& table, ludo::GameMode mode) : m_table(table), m_mode(mode) {}

    void turnStarted(const ludo::UserTimeStartData& turn) override {
        ++turns;
        if (turn.diceValue < 1 || turn.diceValue > 6)
            fault(QStringLiteral("value %1").arg(turn.diceValue));
        // Only a turn that follows a landing can be judged. The first turn, or one after a roll
        // that moved no token, has nothing to compare with.
        if (!m_landed)
            return;
        m_landed = false;
        const bool extra = ludo::grantsExtraTurn(m_mode, m_six, m_captured, m_home);
        // Four seats go round, so seat 3 is followed by (3 + 1) % 4 = 0; with two seats, 1 -
        // m_seat swaps 0 and 1.
        const int next = m_table.maxPlayer() == 4 ? (m_seat + 1) % 4 : 1 - m_seat;
        if (extra && (turn.startTurnSeatIndex != m_seat || !turn.isExtraTurn))
            fault(QStringLiteral("seat %1 should have played again").arg(m_seat));
        if (!extra && (turn.startTurnSeatIndex != next || turn.isExtraTurn))
            fault(QStringLiteral("seat %1 should have passed to %2").arg(m_seat).arg(next));
    }
    void diceRolled(int, int value, int sixCount) override {
        // The count must be 1 or 2 after a six and 0 after any other value. A 6 with count 0 is a
        // fault, and so is a 3 with count 1.
        if (sixCount > 2 || (value == 6) != (sixCount > 0))
            fault(QStringLiteral("six count %1 after %2").arg(sixCount).arg(value));
    }
    void tokenLanded(int seat, int token, int position, bool) override {
        m_landed = true;
        m_seat = seat;
        m_home = position == ludo::LudoBoard::home;
        // Noted now because the next turn arrives with a new dice value, while the extra turn
        // depends on the one just played.
        m_six = m_table.diceValue() == 6;
        // Cleared at each landing, so the table must report a landing before the capture it leads
        // to.
        m_captured = false;
        homes += m_home;
        if (m_table.board().position(seat, token) != position)
            fault(QStringLiteral("landing position"));
    }
    void tokenCaptured(const ludo::TokenMoveData& move, int from, int to) override {
        if (m_captured)
            fault(QStringLiteral("two captures in one move"));
        m_captured = true;
        ++captures;
        const int victim = move.capturedSeatIndex;
        // The board must already show the captured token at its return position when the event
        // arrives.
        if (to != ludo::capturedTokenReturn(m_mode) ||
            m_table.board().position(victim, move.capturedTokenIndex) != to)
            fault(QStringLiteral("captured token went to %1").arg(to));
        // m_scores holds the figures last announced, so the capture has to be reported before the
        // scores it changes. The captor gains 5 and the victim loses the position its token stood
        // on: with 30 and 20 points and a token taken at 12, the table must show 35 and 8.
        if (m_table.score(m_seat) != m_scores[m_seat] + 5 || m_table.score(victim) != m_scores[victim] - from)
            fault(QStringLiteral("capture scores"));
    }
    void scoresChanged(const std::vector<ludo::UpdatedScore>& scores) override {
        for (const ludo::UpdatedScore& entry : scores)
            m_scores[entry.seatIndex] = entry.score;
    }
    void clockTicked(int secondsLeft) override {
        // The first tick may have any value, as m_clock starts at -1. After that each must be one
        // less: 59 after 60, not 58 and not 60 again.
        if (m_clock >= 0 && secondsLeft != m_clock - 1)
            fault(QStringLiteral("clock jumped to %1").arg(secondsLeft));
        m_clock = secondsLeft;
    }
    void battleFinished(const ludo::BattleFinishData&) override {
        ++finishes;
        const int winner = m_table.winnerId();
        // A negative winner names no seat, so the board is asked only after that is ruled out.
        const bool allHome = winner >= 0 && m_table.board().allHome(winner);
        if (m_mode == ludo::GameMode::Classic && !allHome)
            fault(QStringLiteral("CLASSIC ended without a seat home"));
        // DICE may end in two ways, with a seat fully home or with the clock at 0; only an end
        // with neither is a fault.
        if (m_mode == ludo::GameMode::Dice && !allHome && m_table.clockSeconds() != 0)
            fault(QStringLiteral("DICE ended before the clock"));
        if (m_mode == ludo::GameMode::Number && !m_table.numberMoves().isMovesOver())
            fault(QStringLiteral("NUMBER ended before the numbers"));
    }
    void resultShown(const ludo::BattleFinishData&) override { ++results; }

    QStringList faults;
    int turns = 0;
    int captures = 0;
    int homes = 0;
    int finishes = 0;
    int results = 0;

private:
    void fault(const QString& what) {
        // Ten are enough to see what went wrong first, since one broken rule can set off a fault
        // on every later event.
        if (faults.size() < 10)
            faults << QStringLiteral("%1 at %2 s").arg(what).arg(m_table.gameTime());
    }

    const ludo::LudoTable& m_table;
    ludo::GameMode m_mode;
    std::array<int, 4> m_scores{};
    // True from a landing until the next turn has been checked against it.
    bool m_landed = false;
    int m_seat = 0;
    bool m_home = false;
    bool m_six = false;
    bool m_captured = false;
    int m_clock = -1;
};

// Plays the person seats from inside the table's own calls, as a screen that taps at once would.
class EagerPlayer : public ludo::LudoTableListener {
public:
    explicit EagerPlayer(ludo::LudoTable& table) : m_table(table) {}

    void turnStarted(const ludo::UserTimeStartData&) override { m_table.diceAnimationStart(); }
    // Needs at least one token in the list, as front() on an empty vector is undefined.
    void tokensSelectable(int, const std::vector<int>& tokens) override { m_table.moveToken(tokens.front()); }
    void resultShown(const ludo::BattleFinishData&) override { ++results; }

    int results = 0;

private:
    ludo::LudoTable& m_table;
};

} // namespace

class WholeGameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seededGameReachesOneResult_data() {
        QTest::addColumn<ludo::GameMode>("mode");
        QTest::addColumn<int>("seats");
        QTest::addColumn<uint>("seed");

        // Three modes, two table sizes and two seeds make 12 games.
        for (ludo::GameMode mode : {ludo::GameMode::Classic, ludo::GameMode::Dice, ludo::GameMode::Number})
            for (int seats : {2, 4})
                for (uint seed : {1u, 2u})
                    QTest::addRow("%s %d seats seed %u", qPrintable(ludo::gameModeName(mode)), seats, seed)
                        << mode << seats << seed;
    }
    void seededGameReachesOneResult() {
        QFETCH(ludo::GameMode, mode);
        QFETCH(int, seats);
        QFETCH(uint, seed);
        engine::SeededRandom random(seed);
        MemoryPreferences preferences;
        preferences.setIntValue(ludo::LudoPreferences::totalChips, 500);
        ludo::LudoTable table(random, preferences);
        RuleChecker checker(table, mode);
        table.setListener(&checker);
        TableDriver driver(table);
        // The user plays the last token it may.
        driver.choose = [](const ludo::LudoTable& t) { return t.selectableTokens().back(); };

        QVERIFY(table.playerJoinData({mode, seats, "Asha", false, 50}));
        QVERIFY(driver.runUntil([&] { return checker.results > 0; }, 20000, 0.1f));
        // Plays on past the result, so that a second finish or result would show up in the counts
        // below.
        driver.run(60, 0.1f);

        QVERIFY2(checker.faults.isEmpty(), qPrintable(checker.faults.join("; ")));
        QCOMPARE(checker.finishes, 1);
        QCOMPARE(checker.results, 1);
        // A game without captures would leave the capture rules untried, so new seeds must be
        // picked to give at least one.
        QVERIFY(checker.captures > 0);
        QCOMPARE(table.phase(), ludo::LudoTable::Phase::Finished);

        const ludo::AvtarData& user = table.battleFinish().payload.players.front();
        const int pot = 50 * seats;
        // The entry fee is not taken off the 500 chips here, so a loser still ends with 500. With
        // two seats the pot is 50 x 2 = 100 and a winner ends with 600. A tie pays 100 / 2 = 50,
        // which gives 550.
        const int paid = user.winType == "win" ? pot : user.winType == "tie" ? pot / seats : 0;
        QCOMPARE(preferences.intValue(ludo::LudoPreferences::totalChips), 500 + paid);
        // A win or a loss adds one to just one of the two counters, while a tie adds to neither.
        QCOMPARE(preferences.intValue(ludo::LudoPreferences::gameWon) +
                     preferences.intValue(ludo::LudoPreferences::gameLoss),
                 user.winType == "tie" ? 0 : 1);
    }

    void tapsFromInsideTheEventsAreSafe() {
        engine::SeededRandom random(9);
        MemoryPreferences preferences;
        ludo::LudoTable table(random, preferences);
        EagerPlayer player(table);
        table.setListener(&player);
        QVERIFY(table.playerJoinData({ludo::GameMode::Classic, 4, "Asha", true, 0}));
        // The limit keeps a stuck game from hanging the test: 200000 frames of 0.1 are 20000
        // seconds of table time.
        for (int frame = 0; frame < 200000 && player.results == 0; ++frame)
            table.update(0.1f);
        QCOMPARE(player.results, 1);
        QVERIFY(table.board().allHome(table.winnerId()));
    }
};

QTEST_GUILESS_MAIN(WholeGameTest)
#include "tst_WholeGame.moc"
