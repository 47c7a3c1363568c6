/*
 * Plays whole and partial games on a LudoTable without any screen, feeding it scripted random
 * numbers and checking the lines a recorder writes as the game goes on. A Fixture joins the parts:
 * the table draws from the script and reports to the recorder, while the driver steps time in
 * small frames and, unless autoPlay is off, makes the taps. A test starts a game, runs until a
 * line with a given prefix appears, then compares the log and its times with the table's state.
 * Every test builds its own Fixture, so none depends on another.
 */
#include "MemoryPreferences.h"
#include "ScriptedRandom.h"
#include "TableRecorder.h"
#include "ludo/LudoTable.h"

#include <QTest>

using namespace ludo;

// Qt Test carries data columns in QVariant, which needs these types declared before addColumn and
// QFETCH can use them.
Q_DECLARE_METATYPE(ludo::GameMode)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// One frame of slack for times measured by a driver stepping 0.05 s frames.
constexpr double Slack = 0.06;

// Members are built in the order they are declared, whatever the initialiser list says. The random
// source and the preferences come first because the table is given both, and the table precedes
// the recorder and the driver made from it. Reordering the fields would hand over objects that are
// not built yet.
struct Fixture {
    explicit Fixture(std::vector<int> script, ludo::LudoTableSettings settings = {})
        : random(std::move(script)), table(random, preferences, settings), recorder(table), driver(table) {
        // Set before a game can start, so the log holds the very first lines, such as "joined 2".
        table.setListener(&recorder);
    }

    bool start(ludo::GameMode mode, int seats, bool passAndPlay = false, int fee = 0) {
        return table.playerJoinData({mode, seats, "Asha", passAndPlay, fee});
    }
    // The condition looks through the whole log, so a line recorded earlier satisfies it too; a
    // test waiting for a later event needs a prefix that has not occurred yet.
    bool runUntilLine(const QString& prefix, double maxSeconds = 120) {
        return driver.runUntil([&] { return recorder.count(prefix) > 0; }, maxSeconds);
    }

    ScriptedRandom random;
    MemoryPreferences preferences;
    ludo::LudoTable table;
    TableRecorder recorder;
    TableDriver driver;
};

// Whether lines starting with each of expected appear in log in this order (others may stand between).
bool inOrder(const QStringList& log, const QStringList& expected) {
    // Each log line satisfies one expected entry at most, and taking the earliest match is enough
    // to decide the order. Entries are prefixes, so "turn 1 v" accepts any value.
    int next = 0;
    for (const QString& line : log)
        if (next < expected.size() && line.startsWith(expected[next]))
            ++next;
    return next == expected.size();
}

// The first line after the first line equal to after that starts with prefix.
QString firstAfter(const QStringList& log, const QString& after, const QString& prefix) {
    // indexOf gives -1 when the line is absent, and the from >= 0 test then keeps the loop from
    // searching from the top of the log. An empty string comes back in that case and also when no
    // later line fits, so a caller can test that nothing followed.
    const int from = int(log.indexOf(after));
    for (int i = from + 1; from >= 0 && i < log.size(); ++i)
        if (log[i].startsWith(prefix))
            return log[i];
    return {};
}

std::vector<int> repeated(int value, int count) {
    return std::vector<int>(std::size_t(count), value);
}

} // namespace

class LudoTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pins the opening: one countdown line a second from 5 to 0, then two more seconds before seat
    // 0 may roll. The turn line already carries the scripted 3, since the number is drawn as the
    // turn begins and the roll only shows it.
    void countdownThenTheUserBegins() {
        Fixture f({3});
        QVERIFY(f.start(ludo::GameMode::Dice, 2));
        QCOMPARE(f.recorder.log, (QStringList{"joined 2", "scores 0,0,0,0", "countdown 5"}));
        QCOMPARE(f.table.phase(), ludo::LudoTable::Phase::Countdown);
        // With autoPlay on, the driver would roll for the user and the phase would move on.
        f.driver.autoPlay = false;
        QVERIFY(f.runUntilLine("turn"));
        QCOMPARE(f.recorder.lines("countdown"), (QStringList{"countdown 5", "countdown 4", "countdown 3",
                                                             "countdown 2", "countdown 1", "countdown 0"}));
        QVERIFY(qAbs(f.recorder.timeOf("countdown 0") - 5.0) < Slack);
        QVERIFY(qAbs(f.recorder.timeOf("turn 0 v3 x0") - 7.0) < Slack);
        QCOMPARE(f.table.phase(), ludo::LudoTable::Phase::AwaitingRoll);

        // A person's turn waits for the tap however long it takes; the clock runs meanwhile.
        f.driver.run(30);
        QCOMPARE(f.table.phase(), ludo::LudoTable::Phase::AwaitingRoll);
        QVERIFY(qAbs(f.recorder.timeOf("clock 299") - 7.1) < Slack);
        // 299 shows at 7.1 and the clock loses one a second, so 29 more ticks, up to 36.1, give
        // 270; the run ends near 37.0, ahead of the next tick.
        QCOMPARE(f.table.clockSeconds(), 270);
    }

    void classicWithoutASixPassesAtOnce() {
        Fixture f({3, 2});
        QVERIFY(f.start(ludo::GameMode::Classic, 2));
        QVERIFY(f.runUntilLine("roll 1"));
        // Rolled at 7, 0.43 s of dice, 0.2 s to the turn change; the computer rolls after 1 s.
        QVERIFY(qAbs(f.recorder.timeOf("turn 1") - 7.63) < Slack);
        QVERIFY(qAbs(f.recorder.timeOf("roll 1") - 8.63) < Slack);
        // No token is out and a 3 brings none out, so there is nothing to choose or to walk.
        QCOMPARE(f.recorder.count("select"), 0);
        QCOMPARE(f.recorder.count("step"), 0);
    }

    void aSixBringsATokenOutWithAnExtraTurn() {
        Fixture f({6, 3});
        f.driver.choose = [](const ludo::LudoTable&) { return 2; };
        QVERIFY(f.start(ludo::GameMode::Classic, 2));
        QVERIFY(f.runUntilLine("turn 1"));
        // The score grows by the number moved before the token walks: 6 for coming out, then 6 + 3
        // = 9. The six takes the token only as far as its start cell, index 0, so the 3 ends at
        // index 3.
        QVERIFY(inOrder(f.recorder.log,
                        {"roll 0 6 six1", "select 0 [0,1,2,3]", "scores 6,0,0,0", "step 0 2 0",
                         "land 0 2 0 star", "extra 0", "turn 0 v3 x1", "roll 0 3 six0", "scores 9,0,0,0",
                         "step 0 2 1", "step 0 2 2", "step 0 2 3", "land 0 2 3", "turn 1 v"}));
        // The only token on the path moved without a tap; the second roll of the chain could not be a six.
        QCOMPARE(f.recorder.count("select"), 1);
        // The second draw has the bounds 1 and 6 with the upper one left out, so it yields 1 to 5.
        QCOMPARE(f.random.asked[1], std::make_pair(1, 6));
        QVERIFY(!f.random.outOfRange);
        QCOMPARE(f.table.board().position(0, 2), 3);
        QCOMPARE(f.table.board().position(0, 0), ludo::LudoBoard::Base);
    }

    void aSixGivesAnExtraTurnExceptInNumber_data() {
        QTest::addColumn<ludo::GameMode>("mode");
        QTest::addColumn<std::vector<int>>("script");
        QTest::addColumn<QString>("nextTurn");

        QTest::newRow("CLASSIC") << ludo::GameMode::Classic << std::vector<int>{6} << "turn 0";
        QTest::newRow("DICE") << ludo::GameMode::Dice << std::vector<int>{6} << "turn 0";
        // NUMBER deals a list of 24 numbers at the start, so the script must hold that many; the
        // other two modes draw one as each turn begins.
        QTest::newRow("NUMBER") << ludo::GameMode::Number << repeated(6, 24) << "turn 1";
    }
    void aSixGivesAnExtraTurnExceptInNumber() {
        QFETCH(ludo::GameMode, mode);
        QFETCH(std::vector<int>, script);
        QFETCH(QString, nextTurn);
        Fixture f(script);
        QVERIFY(f.start(mode, 2));
        QVERIFY(f.runUntilLine("land 0"));
        const QString landed = f.recorder.lines("land 0").front();
        // The first half waits for the other seat and may run out of time; a second turn of seat 0
        // is then accepted. Either way a turn line follows the landing for the check below.
        QVERIFY(f.runUntilLine("turn 1") || f.recorder.count("turn 0") > 1);
        QVERIFY2(firstAfter(f.recorder.log, landed, "turn").startsWith(nextTurn),
                 qPrintable(f.recorder.log.join('|')));
        QCOMPARE(f.recorder.count("extra"), nextTurn == "turn 0" ? 1 : 0);
    }

    // Four seats; seat 0 walks token 0 onto seat 1's token 0 at track cell 15 (seat 1's index 2).
    void captureScoresAndReturn_data() {
        QTest::addColumn<ludo::GameMode>("mode");
        QTest::addColumn<std::vector<int>>("script");
        QTest::addColumn<QString>("scores");
        QTest::addColumn<int>("victimAfter");

        // Seat 0 comes out on 6 and goes 5, seat 1 comes out on 6 and goes 1, and seats 2 and 3
        // stay in the base on ones. Then 5, 1, 1, 1, 5 brings seat 1 to index 2 and seat 0 to 15.
        // Seat 0 has 6 + 5 + 5 + 5 = 21 and gains 5 for the capture, 26; seat 1 has 6 + 1 + 1 = 8
        // and loses the 2 cells its token had walked, 6.
        QTest::newRow("CLASSIC: back to the base")
            << ludo::GameMode::Classic << std::vector<int>{6, 5, 6, 1, 1, 1, 5, 1, 1, 1, 5}
            << "scores 26,6,0,0" << -1;
        // Tokens stand on the start cell from the beginning, so no six is needed: 5 + 5 + 5 = 15
        // plus 5 is 20, seat 1 falls from 2 to 0, and seats 2 and 3 keep 1 + 1 = 2 each.
        QTest::newRow("DICE: back to the start cell")
            << ludo::GameMode::Dice << std::vector<int>{5, 1, 1, 1, 5, 1, 1, 1, 5} << "scores 20,0,2,2" << 0;
    }
    void captureScoresAndReturn() {
        QFETCH(ludo::GameMode, mode);
        QFETCH(std::vector<int>, script);
        QFETCH(int, victimAfter);
        Fixture f(script);
        QVERIFY(f.start(mode, 4));
        QVERIFY(f.runUntilLine("capture"));
        // Two seconds with nobody tapping let the token go back and the extra turn begin, without
        // a further roll changing the board.
        f.driver.autoPlay = false;
        f.driver.run(2);
        QVERIFY(!f.random.outOfRange);
        QCOMPARE(f.recorder.lines("capture"),
                 QStringList{QString("capture 1 0 from 2 to %1").arg(victimAfter)});
        const QString capture = f.recorder.lines("capture").front();
        QTEST(firstAfter(f.recorder.log, capture, "scores"), "scores");
        QCOMPARE(firstAfter(f.recorder.log, capture, "extra"), QString("extra 0"));
        QVERIFY(firstAfter(f.recorder.log, capture, "turn").startsWith("turn 0"));
        QVERIFY(firstAfter(f.recorder.log, capture, "turn").endsWith("x1"));
        QCOMPARE(f.table.board().position(1, 0), victimAfter);
        QCOMPARE(f.table.board().position(0, 0), 15);
        QCOMPARE(f.table.moveRecord().capturedSeatIndex, -1);
    }

    // "NUMBER", two seats; every seat reads the same numbers. Token 0 goes 6 x 8 and 4 to index 52, cannot
    // take the 5, then takes a 4 home; the extra turn takes a free number (scripted 2).
    void endOfThePathAndGoingHome() {
        // The first 24 entries are the dealt list: eight sixes, then 4, 5, 4, then 13 ones as
        // filler. The last two, 2 and 3, are the free numbers for the extra turns of seat 0 and
        // seat 1, and a list of another length would shift them.
        std::vector<int> script = repeated(6, 8);
        script.insert(script.end(), {4, 5, 4});
        const std::vector<int> rest = repeated(1, 13);
        script.insert(script.end(), rest.begin(), rest.end());
        script.insert(script.end(), {2, 3});
        Fixture f(script);
        bool refused = false;
        f.driver.choose = [&](const ludo::LudoTable& table) {
            const std::vector<int>& tokens = table.selectableTokens();
            if (std::find(tokens.begin(), tokens.end(), 0) != tokens.end())
                return 0;
            // Token 0 is tried although it is not on offer. The table is waiting for a choice at
            // this moment, so the refusal is due to the token: on the 5, 52 + 5 = 57 would pass
            // the last index, 56. The call goes through the fixture because the parameter is
            // const.
            refused = !f.table.moveToken(0);
            return tokens.front();
        };
        QVERIFY(f.start(ludo::GameMode::Number, 2));
        QVERIFY(f.runUntilLine("home 1"));
        QVERIFY(f.runUntilLine("turn 1 v3 x1", 10));
        QVERIFY(!f.random.outOfRange);

        QCOMPARE(firstAfter(f.recorder.log, "turn 0 v5 x0", "select"), QString("select 0 [1,2,3]"));
        QVERIFY(refused);
        QVERIFY(inOrder(f.recorder.log,
                        {"turn 0 v4 x0", "land 0 0 52", "turn 0 v5 x0", "land 0 1 5", "turn 0 v4 x0",
                         "land 0 0 56", "home 0 0", "moves 13", "extra 0", "turn 0 v2 x1", "land 0 1 7",
                         "turn 1 v4 x0", "home 1 0", "extra 1", "turn 1 v3 x1"}));
        // The extra turn neither used a number nor counted down the moves.
        QCOMPARE(firstAfter(f.recorder.log, "turn 0 v2 x1", "moves"), QString());
        // Eleven listed numbers are used, and the eleventh has index 10. Its turn began with 24 -
        // 10 = 14 left and ended with the "moves 13" above; an extra turn that counted would upset
        // both values.
        QCOMPARE(f.table.numberMoves().userTurnCount(), 10);
        QCOMPARE(f.table.userTurnStart().movesLeft, 14);
    }

    void tiesEndOnceAndPayTheShareOnce_data() {
        QTest::addColumn<int>("seats");
        QTest::addColumn<bool>("passAndPlay");
        QTest::addColumn<double>("delay");
        QTest::addColumn<QString>("tie");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<int>("chips");

        QTest::newRow("two seats") << 2 << false << 10.0 << "tie -1 [0,1]"
                                   << "finish tie:100 tie:100" << 1100;
        QTest::newRow("four seats") << 4 << false << 25.0 << "tie -1 [0,1,2,3]"
                                    << "finish tie:100 tie:100 tie:100 tie:100" << 1100;
        // A tied seat's share is 100 with two seats and with four, so 1000 becomes 1100 above;
        // pass and play pays nothing even with a fee of 100.
        QTest::newRow("pass and play") << 2 << true << 10.0 << "tie -1 [0,1]"
                                       << "finish tie:0 tie:0" << 1000;
    }
    void tiesEndOnceAndPayTheShareOnce() {
        QFETCH(int, seats);
        QFETCH(bool, passAndPlay);
        QFETCH(double, delay);
        // All threes: every seat moves alike, none meets another, and all end on 72 points with a token
        // at 54.
        Fixture f(repeated(3, 24));
        // One token takes 18 threes to reach 54, where another 3 would pass 56; the other six
        // threes go to other tokens, and 24 x 3 = 72.
        f.preferences.setIntValue(ludo::LudoPreferences::totalChips, 1000);
        QVERIFY(f.start(ludo::GameMode::Number, seats, passAndPlay, 100));
        QVERIFY(f.runUntilLine("result", 1000));
        // Longer than the longest delay, 25 s plus 1 s, so a second finish or payment would show
        // in the counts below.
        f.driver.run(60);

        QCOMPARE(f.recorder.count("capture"), 0);
        QCOMPARE(f.recorder.count("tie"), 1);
        QTEST(f.recorder.lines("tie").value(0), "tie");
        QCOMPARE(f.recorder.count("finish"), 1);
        QTEST(f.recorder.lines("finish").value(0), "finish");
        QCOMPARE(f.recorder.count("result"), 1);
        // These delays are whole numbers of 0.05 s frames (200 or 500 here, 20 for the next one),
        // so they are held to a much tighter limit than Slack.
        QVERIFY(qAbs(f.recorder.timeOf("finish") - f.recorder.timeOf("tie") - delay) < 1e-6);
        QVERIFY(qAbs(f.recorder.timeOf("result") - f.recorder.timeOf("finish") - 1.0) < 1e-6);
        QCOMPARE(f.recorder.lines("moves").back(), QString("moves 0"));
        for (int seat = 0; seat < seats; ++seat)
            QCOMPARE(f.table.score(seat), 72);
        QTEST(f.preferences.intValue(ludo::LudoPreferences::totalChips), "chips");
        // A tie is stored neither as a win nor as a loss.
        QCOMPARE(f.preferences.value(ludo::LudoPreferences::gameWon), QString());
        QCOMPARE(f.preferences.value(ludo::LudoPreferences::gameLoss), QString());
        QCOMPARE(f.table.phase(), ludo::LudoTable::Phase::Finished);
    }

    void tapsOutOfTurnAreIgnored() {
        Fixture f({3});
        f.driver.autoPlay = false;
        // Has to come before the call that warns; Qt Test also fails the test if the message does
        // not arrive.
        QTest::ignoreMessage(QtWarningMsg, "LudoTable || a game needs 2 or 4 seats, not 3");
        QVERIFY(!f.start(ludo::GameMode::Classic, 3));
        QCOMPARE(f.table.phase(), ludo::LudoTable::Phase::Idle);
        // The refused start left the table idle, so the same table can take a new game.
        QVERIFY(f.start(ludo::GameMode::Classic, 2));
        // Taps are tried phase by phase: both kinds during the countdown, a move before the roll,
        // a second roll while the dice still turn, and both again in seat 1's turn.
        QVERIFY(!f.table.diceAnimationStart());
        QVERIFY(!f.table.moveToken(0));
        QVERIFY(f.runUntilLine("turn 0"));
        QVERIFY(!f.table.moveToken(0));
        QVERIFY(f.table.diceAnimationStart());
        QVERIFY(!f.table.diceAnimationStart());
        QVERIFY(f.runUntilLine("turn 1"));
        QVERIFY(!f.table.diceAnimationStart());
        QVERIFY(!f.table.moveToken(-1));
        QVERIFY(!f.table.moveToken(7));
        // The one roll is seat 0's: a computer seat rolls a second after its turn begins, and the
        // run stopped at that beginning.
        QCOMPARE(f.recorder.count("roll"), 1);
    }

    void resetStopsTheGame() {
        Fixture f({5, 5, 5});
        QVERIFY(f.start(ludo::GameMode::Dice, 2));
        QVERIFY(f.runUntilLine("land 0"));
        f.table.resetGame();
        QCOMPARE(f.recorder.log.back(), QString("scores 0,0,0,0"));
        const int lines = int(f.recorder.log.size());
        // Outlasts the game clock, which runs down from about 300 s, so a timer left over from the
        // stopped game would have time to write a line.
        f.driver.run(400);
        QCOMPARE(int(f.recorder.log.size()), lines);
        QCOMPARE(f.table.phase(), ludo::LudoTable::Phase::Idle);
    }
};

QTEST_GUILESS_MAIN(LudoTableTest)
#include "tst_LudoTable.moc"
