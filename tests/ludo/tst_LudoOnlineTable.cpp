/*
 * Runs the online table's components in a small scene against a server process on loopback and
 * compares what the table reports with what the server sent and received. Control goes from the
 * lobby's play button over the seat taken to CreateSocket(), then the sign-up, and from there the
 * server's records drive the table, which tells a Recorder that writes one text line an event.
 * Tests step the scene until a phase or a line turns up, then read the log, the board and the
 * peer's record of emits. A few tests skip the server and hand records straight to an
 * OnlineLudoTable.
 */
#include "core/config/DeploymentSettings.h"
#include "core/network/SocketConnection.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ludo/LudoTableListener.h"
#include "ludo/SocketNumberEventReceiverOffline.h"
#include "ludo/online/LudoManager.h"
#include "ludo/online/SocketConnectionOffline.h"
#include "support/ScriptedClient.h"
#include "support/TableFixture.h"

#include <QtTest>

using namespace ludo;
using Json = PeerProcess::Json;

namespace {

const QString Nsp = QStringLiteral("/ludo_old");

// Writes what the online table tells the screen, one line an event.
class Recorder : public LudoTableListener {
public:
    // Two lines a join: the table's size with the user's seat, then the number of players seated
    // so far. A join that is sent again as players arrive therefore shows up as another pair.
    void joined(const JoinTableResponseData& join) override {
        log << QStringLiteral("joined %1 own %2").arg(join.maxPlayerCount).arg(join.thisPlayerSeatIndex);
        log << QStringLiteral("seated %1").arg(join.playerInfo.size());
    }
    void countdown(int secondsLeft) override { log << QStringLiteral("countdown %1").arg(secondsLeft); }
    void turnStarted(const UserTimeStartData& turn) override {
        log << QStringLiteral("turn %1").arg(turn.startTurnSeatIndex);
    }
    void diceRolled(int seat, int value, int) override {
        log << QStringLiteral("roll %1 %2").arg(seat).arg(value);
    }
    // Keeps the number of tokens only; tests that need to know which ones ask selectableTokens().
    void tokensSelectable(int seat, const std::vector<int>& tokens) override {
        log << QStringLiteral("choose %1 %2").arg(seat).arg(tokens.size());
    }
    void tokenStepped(int seat, int token, int position) override {
        log << QStringLiteral("move %1 %2 %3").arg(seat).arg(token).arg(position);
    }
    // One line for the whole update, with the scores in the order they came, as in "scores 3 5".
    void scoresChanged(const std::vector<UpdatedScore>& scores) override {
        QStringList shown;
        for (const UpdatedScore& entry : scores)
            shown << QString::number(entry.score);
        log << QStringLiteral("scores ") + shown.join(' ');
    }
    void movesLeftChanged(int movesLeft) override { log << QStringLiteral("moves %1").arg(movesLeft); }
    void clockTicked(int secondsLeft) override { log << QStringLiteral("clock %1").arg(secondsLeft); }
    void turnMissed(int seat, int count) override {
        log << QStringLiteral("missed %1 %2").arg(seat).arg(count);
    }
    void battleFinished(const BattleFinishData&) override { log << QStringLiteral("finished"); }
    // Seat and outcome of each player in the order of the result, as in "result 0:loss 1:win".
    void resultShown(const BattleFinishData& result) override {
        QStringList rows;
        for (const AvtarData& player : result.payload.players)
            rows << QStringLiteral("%1:%2").arg(player.seatIndex).arg(player.winType);
        log << QStringLiteral("result ") + rows.join(' ');
    }

    void tokenScoreShown(int seat, int token, int score) override {
        log << QStringLiteral("score %1 %2 %3").arg(seat).arg(token).arg(score);
    }
    // The title and then the buttons joined by commas, as in "popup Welcome back: Play on,Leave".
    void commonPopupShown(const PopUpData& popup) override {
        log << QStringLiteral("popup %1: %2")
                   .arg(popup.title,
                        QStringList(popup.button_text.begin(), popup.button_text.end()).join(','));
    }
    void emojiShown(int seat, int emoji) override {
        log << QStringLiteral("emoji %1 %2").arg(seat).arg(emoji);
    }

    // Matches a whole line, not a part of one, so "move 1 2 5" is not found in "move 1 2 51".
    bool has(const QString& line) const { return log.contains(line); }
    QStringList log;
};

} // namespace

// The online table against the demo table server on loopback: the whole short game as the server plays
// it, taps that only ask, refusals, records for another turn or that do not read, a lost connection that
// rejoins, the bounded sign-up, and leaving.
class TestLudoOnlineTable : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    // One demo server serves all the tests, and the deployment settings point the client at it
    // before any component is made.
    void initTestCase() {
        if (!m_peer.start({"--demo"}))
            QSKIP(qPrintable("the stand-in peer did not start: " + m_peer.lastError()));
        core::DeploymentSettings::setCurrent(support::peerDeployment(m_peer, support::demoToken()));
    }

    // Builds the scene anew for each test: connection, receiver with its table, sign-up component,
    // panel and lobby. The lobby is only linked to the sign-up by its onSeated call, so a test can
    // also start either of them alone.
    void init() {
        setUp(
            {{"id", "1001"}, {"token", "demo-session-1001"}, {"name", "Asha Verma"}, {"wallet", "1250.50"}});
        // The recorder is a member of the test class and outlives the scene, so lines of an
        // earlier test would otherwise count in this one.
        m_recorder.log.clear();
        m_mode = GameMode::Dice;
        engine::GameObject* root = engine::GameObject::create(QStringLiteral("Table"));
        m_connection = root->addComponent<core::SocketConnection>();
        m_receiver = root->addComponent<SocketNumberEventReceiverOffline>();
        m_receiver->online().setListener(&m_recorder);
        m_online = root->addComponent<SocketConnectionOffline>();
        m_online->connection = m_connection;
        m_online->receiver = m_receiver;
        m_online->nameSpace = Nsp;
        // Short retries keep the unanswered sign-up quick to test. The limit counts all sign-ups
        // sent, the first one included.
        m_online->signupRetryStartInterval = 0.5f;
        m_online->signupRetryLimit = 3;
        m_panel = engine::GameObject::create(QStringLiteral("Panel"), root);
        m_status = m_panel->addComponent<engine::Text>();
        m_giveUp = engine::GameObject::create(QStringLiteral("GiveUp"), root);
        m_online->reconnationPanel = m_panel;
        m_online->typeText = m_status;
        m_online->giveUpButton = m_giveUp;
        m_lobby = root->addComponent<LudoManager>();
        m_lobby->connection = m_connection;
        // A checked reference, because the lobby may call back when the sign-up component is
        // already gone; the call then does nothing.
        const engine::Ref<SocketConnectionOffline> online(m_online);
        // The mode is read when the seat is taken, not here, so a test may still set m_mode before
        // it taps play.
        m_lobby->onSeated = [this, online] {
            if (online)
                online->CreateSocket(2, m_mode);
        };
    }

    void cleanup() {
        m_recorder.log.clear();
        // The listener is taken off while the table still exists, before tearDown() clears the
        // scene, so nothing is reported to the recorder from then on.
        m_receiver->online().setListener(nullptr);
        tearDown();
    }

    void theGameGoesAsTheServerPlaysIt() {
        joinAndWaitForOwnTurn();
        // The user sits alone first, then the server's player joins.
        QCOMPARE(m_recorder.log.mid(0, 4),
                 QStringList({"joined 2 own 1", "seated 1", "joined 2 own 1", "seated 2"}));
        QVERIFY(m_recorder.has("countdown 0"));
        // Seat 0 is the server's player, whose opening move takes its token 0 from 0 to 3 before
        // the user's first turn.
        QVERIFY(m_recorder.has("move 0 0 3"));
        QCOMPARE(m_receiver->online().board().position(0, 0), 3);
        const std::vector<Json> signUps = emitsOn(Nsp, "SIGNUP");
        QCOMPARE(signUps.size(), std::size_t(1));
        // The first argument is a string that itself holds JSON, so it has to be parsed once more
        // before its fields can be read.
        const Json request = Json::parse(signUps[0]["args"][0].get<std::string>());
        QCOMPARE(request["data"]["userId"], Json("1001"));
        QCOMPARE(request["data"]["maxPlayer"], Json(2));

        // Nothing moves before the roll, and the dice asks once however often it is tapped.
        OnlineLudoTable& table = m_receiver->online();
        QVERIFY(!table.moveToken(0));
        QVERIFY(table.diceAnimationStart());
        // Refused because the first request is still unanswered; the single emit checked below
        // depends on that.
        QVERIFY(!table.diceAnimationStart());
        QVERIFY(stepPaced([&] { return table.phase() == LudoTableView::Phase::AwaitingChoice; }));
        QVERIFY(m_recorder.has("roll 1 5"));
        QCOMPARE(emitsOn(Nsp, "DICE_ANIMATION_STARTED").size(), std::size_t(1));
        // The tap only asks: the token stays until the server's move comes.
        QVERIFY(table.moveToken(2));
        // With a move already asked for, a tap on another token is turned down, so one roll cannot
        // ask for two moves.
        QVERIFY(!table.moveToken(1));
        QCOMPARE(table.board().position(1, 2), 0);
        QVERIFY(stepPaced([&] { return m_recorder.has("move 1 2 5"); }));
        // The token stood on 0 and the roll was 5.
        QCOMPARE(table.board().position(1, 2), 5);
        QVERIFY(m_recorder.has("scores 3 5"));

        // The server plays its turn, then the user's second move ends the game.
        QVERIFY(stepPaced([&] { return table.phase() == LudoTableView::Phase::AwaitingRoll; }, 30));
        QVERIFY(table.diceAnimationStart());
        QVERIFY(stepPaced([&] { return table.phase() == LudoTableView::Phase::AwaitingChoice; }));
        QVERIFY(table.moveToken(2));
        QVERIFY(stepPaced([&] { return m_recorder.log.last().startsWith("result"); }, 30));
        QCOMPARE(m_recorder.log.last(), QString("result 0:loss 1:win"));
        // The first move brought 5 points, so the second adds the other 4.
        QCOMPARE(table.score(1), 9);
        QCOMPARE(table.phase(), LudoTableView::Phase::Finished);
    }

    // Each mode as its server plays it: the sign-up names it, and the table shows the mode's turns.
    void aGameInEachMode_data() {
        // The mode travels as an int and is cast back in the test.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("rolls");
        QTest::addColumn<bool>("scores");
        // The "moves" lines expected in the log. Each of the user's turns gives two: the count as
        // the turn starts, and one less when its move is done. Two turns from 24 on thus read 24,
        // 23, then 23, 22.
        QTest::addColumn<QStringList>("movesLeft");
        QTest::addColumn<QString>("result");
        QTest::newRow("DICE") << int(GameMode::Dice) << 0 << true << true << QStringList()
                              << "result 0:loss 1:win";
        // Out of the yard on a six, which plays again; no clock, no scores on the way.
        QTest::newRow("CLASSIC") << int(GameMode::Classic) << int(LudoBoard::Base) << true << false
                                 << QStringList() << "result 0:loss 1:win";
        // No dice: the turn's number is the move, and the moves left count down on the user's turns. Both
        // seats take the same numbers: level at the end.
        QTest::newRow("NUMBER") << int(GameMode::Number) << 0 << false << true
                                << QStringList({"moves 24", "moves 23", "moves 23", "moves 22"})
                                << "result 0:tie 1:tie";
    }

    void aGameInEachMode() {
        QFETCH(int, mode);
        QFETCH(int, start);
        QFETCH(bool, rolls);
        QFETCH(bool, scores);
        QFETCH(QStringList, movesLeft);
        QFETCH(QString, result);
        // Has to be set before the tap on play, since the sign-up takes its mode from it.
        m_mode = GameMode(mode);
        OnlineLudoTable& table = m_receiver->online();
        m_lobby->ClickOnPlayButton(QStringLiteral("10"));
        QVERIFY(stepPaced([&] { return table.hasGame(); }, 20));
        QCOMPARE(table.mode(), m_mode);
        // A token that has not moved yet shows where the mode starts: on the start cell, or in the
        // yard in "CLASSIC".
        QCOMPARE(table.board().position(1, 3), start);
        const std::vector<Json> signUps = emitsOn(Nsp, "SIGNUP");
        QCOMPARE(signUps.size(), std::size_t(1));
        QCOMPARE(Json::parse(signUps[0]["args"][0].get<std::string>())["data"]["gameType"],
                 Json(gameModeName(m_mode).toStdString()));

        // The user rolls when there is a dice and takes the first token offered, until the result.
        QVERIFY(stepPaced(
            [&] {
                // Checked first, so that the loop ends with the result as the last line and asks
                // the table for nothing more.
                if (!m_recorder.log.isEmpty() && m_recorder.log.last().startsWith("result"))
                    return true;
                // The condition is polled, so the roll may be asked for again while the answer is
                // on its way. The table turns the repeats down, and the count of emits below stays
                // at one a roll.
                if (table.phase() == LudoTableView::Phase::AwaitingRoll)
                    table.diceAnimationStart();
                else if (table.phase() == LudoTableView::Phase::AwaitingChoice)
                    table.moveToken(table.selectableTokens().front());
                return false;
            },
            90));
        QCOMPARE(m_recorder.log.last(), result);
        // Two own rolls and two own moves make up the game where there is a dice; "NUMBER" has the
        // moves without the rolls.
        QCOMPARE(emitsOn(Nsp, "DICE_ANIMATION_STARTED").size(), std::size_t(rolls ? 2 : 0));
        QCOMPARE(emitsOn(Nsp, "MOVE_TOKEN").size(), std::size_t(2));
        // Compares "no such line" with "not expected", so the check fails both when lines are
        // missing and when they should not be there.
        QCOMPARE(m_recorder.log.filter(QRegularExpression("^roll ")).isEmpty(), !rolls);
        QCOMPARE(m_recorder.log.filter(QRegularExpression("^scores ")).isEmpty(), !scores);
        // The game clock runs in "DICE" only.
        QCOMPARE(m_recorder.log.filter(QRegularExpression("^clock ")).isEmpty(), m_mode != GameMode::Dice);
        QCOMPARE(m_recorder.log.filter(QRegularExpression("^moves ")), movesLeft);
        // The user's tokens stand where the server moved them.
        int moved = 0;
        // Counts the tokens away from their start. Both moves may have gone to the same token, so
        // one is enough.
        for (int token = 0; token < LudoBoard::tokensPerSeat; ++token)
            moved += table.board().position(1, token) != start ? 1 : 0;
        QVERIFY(moved >= 1);
    }

    // The rules of the modes at the table, record by record: a "CLASSIC" token leaves the yard only on a
    // six and stands on its start cell; a "NUMBER" turn has its number and no dice.
    void aClassicTokenLeavesTheYardOnASix() {
        // No connection here: the records are handed to the table directly, which fixes the rolls
        // and their order.
        OnlineLudoTable table;
        Recorder recorder;
        table.setListener(&recorder);
        table.setMode(GameMode::Classic);
        QVERIFY(table.JoinTable(twoSeats()));
        QCOMPARE(table.board().position(1, 0), int(LudoBoard::Base));
        QVERIFY(table.UserTurnStart({"USER_TURN_START", 1, 0, false, 0, {}, 0}));
        QVERIFY(table.DiceAnimationStarted({1, 5, false, false, -1, false}));
        // A five opens nothing while all four tokens are in the yard.
        QVERIFY(table.selectableTokens().empty());
        // The move record is refused as well, so the rule holds for the server's records and not
        // only for the user's taps.
        QVERIFY(!table.TokenMoved(moveOf(0, 5)));
        QVERIFY(table.UserTurnStart({"USER_TURN_START", 1, 0, true, 0, {}, 0}));
        QVERIFY(table.DiceAnimationStarted({1, 6, false, false, -1, true}));
        // On a six every token in the yard may come out.
        QCOMPARE(table.selectableTokens(), std::vector<int>({0, 1, 2, 3}));
        QVERIFY(table.TokenMoved(moveOf(2, 6)));
        // The six is used up by leaving the yard: the token stands on 0, not six cells further.
        QCOMPARE(table.board().position(1, 2), 0);
        QCOMPARE(table.board().position(1, 0), int(LudoBoard::Base));
    }

    void aNumberTurnHasItsNumberAndNoDice() {
        OnlineLudoTable table;
        Recorder recorder;
        table.setListener(&recorder);
        table.setMode(GameMode::Number);
        QVERIFY(table.JoinTable(twoSeats()));
        // A number turn without a number is no turn.
        QVERIFY(!table.UserTurnStart({"USER_TURN_START", 1, 0, false, 20, {}, 3}));
        QVERIFY(table.UserTurnStart({"USER_TURN_START", 1, 4, false, 20, {}, 3}));
        // The turn brings its number along, so the table goes straight to the choice and skips the
        // wait for a roll.
        QCOMPARE(table.phase(), LudoTableView::Phase::AwaitingChoice);
        QCOMPARE(table.selectableTokens().size(), std::size_t(4));
        QVERIFY(!table.diceAnimationStart());
        // A roll record is refused in this mode even when its value equals the number of the turn.
        QVERIFY(!table.DiceAnimationStarted({1, 4, false, false, -1, false}));
        QVERIFY(!recorder.has("roll 1 4"));
        QVERIFY(table.TokenMoved(moveOf(1, 4)));
        QCOMPARE(table.board().position(1, 1), 4);
        // A missed turn uses its number up too.
        QVERIFY(table.UserTurnStart({"USER_TURN_START", 1, 2, false, 19, {}, 4}));
        QVERIFY(table.TurnMiss({1, 1, 0}));
        // The first turn starts with 20 and its move leaves 19; the second starts with 19 and the
        // miss leaves 18. The refused turn at the top added no line.
        QCOMPARE(recorder.log.filter(QRegularExpression("^moves ")),
                 QStringList({"moves 20", "moves 19", "moves 19", "moves 18"}));
    }

    void aRecordForAnotherTurnOrThatDoesNotReadChangesNothing() {
        joinAndWaitForOwnTurn();
        OnlineLudoTable& table = m_receiver->online();
        // Everything logged up to the first own turn; the lines after it are what the bad records
        // could have caused.
        const QStringList before = m_recorder.log;
        // Sends one record from the server to the table's namespace, wrapped as the single
        // argument of the event.
        const auto push = [&](const char* event, const Json& arg) {
            m_peer.emitEvent(Nsp, event, Json::array({arg}));
        };
        // The other seat's roll and a move nobody rolled for.
        push("DICE_ANIMATION_STARTED",
             {{"data",
               {{"en", "DICE_ANIMATION_STARTED"}, {"data", {{"startTurnSeatIndex", 0}, {"diceValue", 6}}}}}});
        // The user has the turn but has not rolled, so there is no value this move could belong
        // to.
        push("MOVE_TOKEN", {{"data", {{"en", "MOVE_TOKEN"}, {"tokenMove", 1}, {"movementValue", 4}}}});
        // Records that do not read, an unknown event name, a seat that is not at the table.
        push("JOIN_TABLE", "not json");
        // The data is a string here, and its JSON breaks off in the middle.
        push("JOIN_TABLE", {{"data", "{\"en\":"}});
        push("TURN_MISSED", {{"data", {{"en", "NO_SUCH_EVENT"}}}});
        push("TURN_MISSED", {{"data", {{"en", "TURN_MISSED"}, {"data", {{"playerSeatIndex", 7}}}}}});
        push("USER_TURN_START", {{"data", {{"en", "USER_TURN_START"}, {"startTurnSeatIndex", 5}}}});
        // Carries a table size that differs from the real one, so a join taken by mistake would
        // show in maxPlayerCount below.
        push("JOIN_TABLE", {{"data", {{"en", "JOIN_TABLE"}, {"data", {{"maxPlayerCount", 3}}}}}});
        // A marker after them all: once it is in, every push before it has been handled.
        push("TURN_MISSED",
             {{"data",
               {{"en", "TURN_MISSED"}, {"data", {{"playerSeatIndex", 0}, {"totalTurnMissCounter", 1}}}}}});
        QVERIFY(stepPaced([&] { return m_recorder.has("missed 0 1"); }));
        // Only missed turns came in meanwhile (the user's own turn may run out on a slow machine).
        QCOMPARE(m_recorder.log.mid(0, before.size()), before);
        for (const QString& line : m_recorder.log.mid(before.size()))
            QVERIFY2(line.startsWith("missed") || line.startsWith("turn"), qPrintable(line));
        QVERIFY(!m_recorder.has("roll 0 6"));
        QCOMPARE(table.board().position(1, 1), 0);
        QCOMPARE(table.joinTableResponse().maxPlayerCount, 2);
        // The game goes on.
        QVERIFY(stepPaced([&] { return table.diceAnimationStart(); }, 60));
        QVERIFY(stepPaced([&] { return !m_recorder.log.filter(QRegularExpression("^roll 1")).isEmpty(); }));
    }

    void aMissedTurnCountsAndPassesTheTurn() {
        joinAndWaitForOwnTurn();
        // Nothing is rolled, so the turn runs out on the server and its first miss comes back.
        QVERIFY(stepPaced([&] { return m_recorder.has("missed 1 1"); }, 60));
        QCOMPARE(m_receiver->online().missedTurns(1), 1);
        // Seat 0 opened the game, so its second "turn 0" means that the turn has passed on.
        QVERIFY(stepPaced([&] { return m_recorder.log.count("turn 0") == 2; }));
        // A roll is refused while the other seat has the turn.
        QVERIFY(!m_receiver->online().diceAnimationStart());
    }

    void aLostConnectionRejoinsTheTable() {
        joinAndWaitForOwnTurn();
        OnlineLudoTable& table = m_receiver->online();
        // The connection is lost between roll and move, the point where the rejoin has the most to
        // restore.
        QVERIFY(table.diceAnimationStart());
        QVERIFY(stepPaced([&] { return table.phase() == LudoTableView::Phase::AwaitingChoice; }));
        // The peer returns how many connections it cut; zero would mean that there was none to
        // lose.
        QVERIFY(m_peer.dropTransport(Nsp) > 0);
        QVERIFY(stepPaced([&] { return m_panel->activeSelf(); }));
        QCOMPARE(m_status->text(), QString("Connecting"));
        // Cleared so that the "joined" line waited for next can only come from the rejoin, not
        // from the first join.
        m_recorder.log.clear();
        QVERIFY(stepPaced([&] { return m_recorder.has("joined 2 own 1") && !m_panel->activeSelf(); }, 30));
        QVERIFY(stepPaced([&] { return m_recorder.has("popup Welcome back: Play on,Leave"); }));
        const std::vector<Json> reconnects = emitsOn(Nsp, "RECONNECTION");
        // The way back is one "RECONNECTION" with the name of the room. The sign-up count below
        // stays at one, as a second sign-up would ask for a new seat.
        QCOMPARE(reconnects.size(), std::size_t(1));
        const Json request = Json::parse(reconnects[0]["args"][0].get<std::string>());
        QVERIFY(QString::fromStdString(request["data"]["roomName"].get<std::string>()).startsWith("room-"));
        QCOMPARE(emitsOn(Nsp, "SIGNUP").size(), std::size_t(1));
        // The table as the server has it: the other token where it moved, the roll of the running turn.
        QCOMPARE(table.board().position(0, 0), 3);
        // Turn, roll and phase are those from before the loss, so the user can choose a token
        // without rolling again.
        QCOMPARE(table.currentSeat(), 1);
        QCOMPARE(table.diceValue(), 5);
        QCOMPARE(table.phase(), LudoTableView::Phase::AwaitingChoice);
        QVERIFY(table.moveToken(0));
        QVERIFY(stepPaced([&] { return m_recorder.has("move 1 0 5"); }));
    }

    void anEmojiGoesToTheTableAndOnlyOtherSeatsShowFromIt() {
        OnlineLudoTable& table = m_receiver->online();
        // Without a table joined there is nowhere to send it.
        QVERIFY(!table.sendEmoji(1));
        joinAndWaitForOwnTurn();
        // Emoji are numbered from 1 to emojiCount; the values just outside both ends are refused
        // before anything is sent.
        QVERIFY(!table.sendEmoji(0));
        QVERIFY(!table.sendEmoji(OnlineLudoTable::emojiCount + 1));
        QVERIFY(table.sendEmoji(3));
        // The server's player answers with the next emoji; the user's own comes back first and shows nothing.
        QVERIFY(stepPaced([&] { return m_recorder.has("emoji 0 4"); }));
        QVERIFY(m_recorder.log.filter(QRegularExpression("^emoji 1")).isEmpty());
        const std::vector<Json> sent = emitsOn(Nsp, "EMOJI");
        // Neither the two refused numbers nor the call before the join reached the server.
        QCOMPARE(sent.size(), std::size_t(1));
        const Json request = Json::parse(sent[0]["args"][0].get<std::string>());
        QCOMPARE(request["en"], Json("EMOJI"));
        QCOMPARE(request["data"]["userId"], Json("1001"));
        QCOMPARE(request["data"]["emoji"], Json(3));
        QCOMPARE(request["data"]["tableId"], Json(table.joinTableResponse().tableId.toStdString()));

        // An emoji that is not there or from a seat that is not at the table is dropped.
        const auto push = [&](int seat, int emoji) {
            // The payload sits under "Data" with a capital letter, unlike the other records pushed
            // in these tests.
            const Json data = {{"seatIndex", seat}, {"tableId", "T"}, {"emoji", emoji}, {"message", ""}};
            m_peer.emitEvent(Nsp, "EMOJI", Json::array({{{"data", {{"en", "EMOJI"}, {"Data", data}}}}}));
        };
        // An emoji beyond the last one, then a seat that a table of two does not have. The valid
        // push after them is the marker: once it shows, both have been handled.
        push(0, 9);
        push(3, 2);
        push(0, 6);
        QVERIFY(stepPaced([&] { return m_recorder.has("emoji 0 6"); }));
        QCOMPARE(m_recorder.log.filter(QRegularExpression("^emoji")),
                 QStringList({"emoji 0 4", "emoji 0 6"}));
    }

    void aTokenScoreComesFromTheServer() {
        joinAndWaitForOwnTurn();
        OnlineLudoTable& table = m_receiver->online();
        QVERIFY(table.diceAnimationStart());
        QVERIFY(stepPaced([&] { return table.phase() == LudoTableView::Phase::AwaitingChoice; }));
        QVERIFY(table.moveToken(2));
        QVERIFY(stepPaced([&] { return m_recorder.has("move 1 2 5"); }));
        // Tokens count from 0 to 3, so tokensPerSeat is the first index past the end.
        QVERIFY(!table.TokenScoreView(LudoBoard::tokensPerSeat));
        QVERIFY(table.TokenScoreView(2));
        QVERIFY(stepPaced([&] { return m_recorder.has("score 1 2 5"); }));
        const std::vector<Json> asked = emitsOn(Nsp, "SCORE_CHECK");
        QCOMPARE(asked.size(), std::size_t(1));
        const Json request = Json::parse(asked[0]["args"][0].get<std::string>());
        // The key is "userID" here, while sign-up and emoji use "userId"; the comparison takes in
        // the whole object, so an added or renamed field fails too.
        QCOMPARE(request["data"], Json({{"userID", "1001"}, {"seatIndex", 1}, {"tokenIndex", 2}}));

        // A score for a token or a seat that is not there shows nothing.
        const auto push = [&](int seat, int token, int score) {
            const Json data = {{"score", score}, {"tokenIndex", token}, {"seatIndex", seat}};
            m_peer.emitEvent(Nsp, "SCORE_CHECK",
                             Json::array({{{"data", {{"en", "SCORE_CHECK"}, {"data", data}}}}}));
        };
        // A seat that is not there, a token that is not there and a negative score, in this order.
        push(4, 0, 3);
        push(1, 4, 3);
        push(1, 0, -2);
        // Zero is a valid score and must be shown; it also marks the point where the three before
        // it have been handled.
        push(1, 3, 0);
        QVERIFY(stepPaced([&] { return m_recorder.has("score 1 3 0"); }));
        // The answer to the user's own question and the marker. The pattern wants a digit after
        // "score ", so the "scores" lines are not counted.
        QCOMPARE(m_recorder.log.filter(QRegularExpression("^score \\d")).size(), 2);
    }

    void aRejoinAfterTheWinnerIsDeclaredWaitsForTheResult() {
        OnlineLudoTable table;
        table.setListener(&m_recorder);
        SignUpResponceData ended;
        ended.numberOfPlayers = 2;
        ended.thisPlayerSeatIndex = 1;
        ended.tableState = QStringLiteral("WINNER_DECLARED");
        // The seat that won stands on 9 with a score of 9, and both values must survive the rejoin
        // although no turn is live.
        ended.playerInfo = {{0, "9201", "Kiran", "", {3, 0, 0, 0}, 3, 0, 0, 0},
                            {1, "1001", "Asha Verma", "", {9, 0, 0, 0}, 9, 1, 0, 0}};
        // The turn of the ended game is no live turn.
        ended.userTurnDetails = {1, false, 0, false, 4, true};
        QVERIFY(table.Rejoin(ended, QStringLiteral("T1")));
        QCOMPARE(table.board().position(1, 0), 9);
        QCOMPARE(table.score(1), 9);
        // No seat has the turn, although the details of the ended game name seat 1.
        QCOMPARE(table.currentSeat(), -1);
        QVERIFY(!table.diceAnimationStart());
        // A late turn record must not bring the finished game back to life either.
        QVERIFY(!table.UserTurnStart({"USER_TURN_START", 1, 0, false, 0, {}, 0}));
        QVERIFY(m_recorder.log.filter(QRegularExpression("^(turn|roll)")).isEmpty());

        BattleFinishData result;
        result.payload.players = {{"9201", "Kiran", 0, true, "", 3, {}, "loss"},
                                  {"1001", "Asha Verma", 1, true, "", 9, {}, "win"}};
        QVERIFY(table.BattleFinish(result));
        // The result is shown on the table's own time, so the clock is moved on by hand; this
        // table is not part of the scene that the other tests step.
        table.update(2.0f);
        QCOMPARE(m_recorder.log.last(), QString("result 0:loss 1:win"));
        QCOMPARE(table.phase(), LudoTableView::Phase::Finished);
    }

    void aRefusedSignUpSaysSo() {
        // Signed up without a seat taken first: the server refuses.
        m_online->CreateSocket(2);
        // Opens the connection past the lobby, so the server holds no seat for this user when the
        // sign-up arrives.
        m_connection->socket(Nsp)->open();
        QVERIFY(stepPaced([&] { return m_giveUp->activeSelf(); }, 20));
        QCOMPARE(m_status->text(), QString("Could not join the table. Please try again."));
        // The refusal shows on the panel alone; the table has nothing to report, since no game
        // began.
        QVERIFY(m_recorder.log.isEmpty());
    }

    void leavingMidGameClosesTheConnection() {
        joinAndWaitForOwnTurn();
        QVERIFY(m_online->leaveTable());
        QVERIFY(stepPaced([&] { return !live(Nsp); }, 20));
        QCOMPARE(emitsOn(Nsp, "LEAVE_TABLE").size(), std::size_t(1));
        // The table is left already, so a second call has nothing to do and says so.
        QVERIFY(!m_online->leaveTable());
    }

    void theDisconnectControlTellsTheTableAndLeaves() {
        // Before any table is joined there is nobody to tell.
        m_lobby->SendDiceRollong(QStringLiteral("4"));
        QVERIFY(emitsOn(Nsp, "message").empty());
        joinAndWaitForOwnTurn();
        m_lobby->ClickOnDisconnect();
        QVERIFY(stepPaced([&] { return !live(Nsp); }, 20));
        const std::vector<Json> sent = emitsOn(Nsp, "message");
        // One message for the disconnect; the dice value sent before the join was dropped and not
        // kept for later.
        QCOMPARE(sent.size(), std::size_t(1));
        const Json& message = sent[0]["args"][0];
        QCOMPARE(message["user_id"], Json("1001"));
        QCOMPARE(message["token"], Json("demo-session-1001"));
        // "0" and not the "4" from the call before the join. The numbers in this message are
        // strings.
        QCOMPARE(message["diceValue"], Json("0"));
        QCOMPARE(message["counter"], Json("123"));
    }

    void anUnansweredSignUpIsRetriedBoundedly() {
        // A plain peer seats nobody and answers no sign-up.
        PeerProcess silent;
        // Started without "--demo", so it takes the connection and records what is sent, while the
        // test itself emits what the server would say.
        QVERIFY(silent.start());
        // The host is changed before the socket is created, so that the connection goes to this
        // peer and not to the demo server.
        m_connection->setHost(silent.baseUrl());
        m_online->CreateSocket(2);
        m_connection->socket(Nsp)->open();
        QVERIFY(stepPaced(
            [&] { return silent.socketRecords().size() > 0 && silent.socketRecords()[0]["live"] == true; }));
        const Json hello = {{"data", {{"en", "CONNECTION_SUCCESS"}, {"data", Json::object()}}}};
        // Two within 2 seconds sign up once.
        silent.emitEvent(Nsp, "CONNECTION_SUCCESS", Json::array({hello}));
        silent.emitEvent(Nsp, "CONNECTION_SUCCESS", Json::array({hello}));
        // The button to give up appears once the last retry has gone unanswered.
        QVERIFY(stepPaced([&] { return m_giveUp->activeSelf(); }, 30));
        QCOMPARE(m_status->text(),
                 QString("Could not reach the table. Please check your connection and try again."));
        std::size_t signUps = 0;
        for (const Json& socket : silent.socketRecords())
            for (const Json& emit : socket["emits"])
                signUps += emit["event"] == "SIGNUP" ? 1 : 0;
        // The first sign-up and two retries make the limit of 3 set in init(). A sign-up for each
        // of the two greetings would break the count.
        QCOMPARE(signUps, std::size_t(3));
        // Two more seconds, four times the retry interval, must not take the button away again.
        settlePaced(2.0);
        QCOMPARE(m_giveUp->activeSelf(), true);
    }

private:
    // The seating of the demo table without a server: the other player on seat 0, the user on seat
    // 1.
    static JoinTableResponseData twoSeats() {
        JoinTableResponseData join;
        join.maxPlayerCount = 2;
        join.thisPlayerSeatIndex = 1;
        join.playerInfo = {{0, "9201", "Kiran", ""}, {1, "1001", "Asha Verma", ""}};
        return join;
    }

    // Names a token and a value but no seat; the table applies it to the seat that has the turn.
    static TokenMoveData moveOf(int token, int value) {
        TokenMoveData move;
        move.tokenMove = token;
        move.movementValue = value;
        return move;
    }

    // Joins the 10 table and waits for the first own turn (after the server's first move).
    void joinAndWaitForOwnTurn() {
        m_lobby->ClickOnPlayButton(QStringLiteral("10"));
        QVERIFY(stepPaced([&] { return m_receiver->online().phase() == LudoTableView::Phase::AwaitingRoll; },
                          60));
        // The phase alone does not say whose turn it is, and the tests that follow act as seat 1.
        QCOMPARE(m_receiver->online().currentSeat(), 1);
    }

    Recorder m_recorder;
    // Read by the lobby's onSeated call; init() puts it back to Dice, so a mode set by one test
    // does not reach the next.
    GameMode m_mode{GameMode::Dice};
    // These pointers lead into the scene that init() builds and are set again for each test, so
    // none may be used after tearDown().
    core::SocketConnection* m_connection{nullptr};
    SocketNumberEventReceiverOffline* m_receiver{nullptr};
    SocketConnectionOffline* m_online{nullptr};
    LudoManager* m_lobby{nullptr};
    engine::GameObject* m_panel{nullptr};
    engine::GameObject* m_giveUp{nullptr};
    engine::Text* m_status{nullptr};
};

QTEST_GUILESS_MAIN(TestLudoOnlineTable)
#include "tst_LudoOnlineTable.moc"
