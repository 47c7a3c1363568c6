/*
 * Runs the room scene against a peer process that plays the server. Tests push timer and status
 * events over the socket, prepare the replies to the bet and result requests, and step the game
 * time until the room has reacted. They then check the on-screen texts, the reels, the stored
 * wallet and the requests the peer received. The usual order is open() for a round, a prepared
 * reply, then a bet or a closing status. init() builds a fresh, connected scene for each test,
 * while the peer is started once.
 */
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slotkit/RayCaster.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotGroupBehavior.h"
#include "slotkit/SlotSymbol.h"
#include "slotroom/SlotManager.h"
#include "slotroom/SlotRoomScene.h"
#include "slotroom/SlotRoomScenes.h"
#include "support/GameTime.h"
#include "support/TableFixture.h"

#include <QtTest>

using Json = PeerProcess::Json;
using slotroom::SlotManager;

namespace {

const QString Nsp = QStringLiteral("/slot_game");
const QString Spin = QStringLiteral("/api/user/slot_spin");
const QString Result = QStringLiteral("/api/slotgame/get_result");
// Rows from the top: "A B C W *" on top, all "B" in the middle, "C C C A *" at the bottom.
const Json Grid = Json::array({"A", "B", "C", "W", "*", "B", "B", "B", "B", "B", "C", "C", "C", "A", "*"});

// Builds the argument of a "slot_game_status" event. State 0 opens the round and 1 closes it; grid
// and winnings matter for the closing one. The record travels as JSON text within a one-element
// array, hence the dump(), and the doubled braces make game_data a list with one entry.
Json status(int round, int state, const Json& grid = Json::array(), const Json& winnings = Json::array()) {
    Json record = {{"paylines", Json::array()},
                   {"game_data",
                    {{{"id", round},
                      {"status", state},
                      {"time_remaining", 9},
                      {"reel_grid", grid},
                      {"winnings", winnings}}}},
                   {"online", 3}};
    return Json::array({record.dump()});
}

// The code in this body is separate from the HTTP status, which is set with the reply. The wallet
// is a string, so "490.00" keeps its two decimals.
Json betReply(int code, const std::string& wallet, const std::string& message = "Bet placed") {
    return {{"win_amount", 0},  {"message", message}, {"bet_id", 5},
            {"wallet", wallet}, {"slot_id", "7"},     {"code", code}};
}

} // namespace

// The timed slot room against the stand-in socket host: one bet per open round booked on its 200 reply and
// nothing else, the closing grid landing on the kit's reels with its winning lines, the player's own result,
// and what it ignores (grids of the wrong shape, results of earlier rounds).
class TestSlotRoom : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    // If the peer doesn't start, QtTest runs none of the tests.
    void initTestCase() { QVERIFY2(startPeer(QString(64, u'a')), qPrintable(m_peer.lastError())); }

    void init() {
        setUp({{"id", "1001"}, {"token", "session-1"}, {"wallet", "500.00"}});
        slotroom::registerScenes(m_engine->scenes());
        // This reply is in place before the scene loads, so that a wallet request made on loading
        // finds the same 500.00 that the session holds.
        m_peer.setJsonReply("/api/User/wallet", {{"message", "ok"}, {"wallet", "500.00"}, {"code", 200}});
        m_engine->scenes().loadDownloadableSceneAsync(slotroom::SlotRoomScene::Key);
        // Loading is asynchronous and room() is null until the scene stands. The socket comes
        // next, because an event emitted before the connection is live would reach nobody.
        QVERIFY(GameTime::stepUntil([this] { return room() != nullptr; }, 2.0));
        QVERIFY(GameTime::stepUntil([this] { return live(Nsp); }, 5.0));
        // The controls show the line bet once they are set up.
        QVERIFY(
            GameTime::stepUntil([this] { return text("Canvas/BetPanel/LineBetSumText") == "₹10.00"; }, 2.0));
    }

    void cleanup() { tearDown(); }

    void aRefusedBetLeavesTheButtonAsItWas_data() {
        refusedBetColumns();
        refusedBetRows({});
    }
    void aRefusedBetLeavesTheButtonAsItWas() {
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QStringList, shown);
        open(12);
        // The refused reply carries a wallet of 1.00 on purpose: had the room booked it, the
        // stored 500.00 checked below would have changed.
        m_peer.setJsonReply(Spin, betReply(code, "1.00", "Low balance"), status);
        room()->PutBet();
        QVERIFY(GameTime::stepUntil([this] { return posts(Spin).size() == 1; }));
        // The request being posted doesn't mean that its reply was handled. The extra second lets
        // it arrive before the checks that nothing changed.
        settle(1.0);
        QCOMPARE(text("Canvas/BetPanel/BetButton/Text"), QString("BET"));
        QVERIFY(button()->interactable());
        QCOMPARE(text("Canvas/BetPanel/BetAmount"), QString());
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("500.00"));
        QCOMPARE(toasts(), shown);
        QVERIFY(!machine()->slotsRunned());
        // The round is still the player's to bet on.
        m_peer.setJsonReply(Spin, betReply(200, "490.00"));
        room()->PutBet();
        QVERIFY(GameTime::stepUntil([this] { return posts(Spin).size() == 2; }));
    }

    void aPlacedBetBooksItsRoundOnce() {
        open(12);
        // The delay of 300 ms keeps the first request unanswered while PutBet() is called again,
        // so the second press must be held back without knowing the outcome.
        m_peer.setReply("POST", Spin, {{"json", betReply(200, "490.00")}, {"delayMs", 300}});
        room()->PutBet();
        room()->PutBet();
        QVERIFY(GameTime::stepUntil([this] { return text("Canvas/BetPanel/BetAmount") == "₹10.00"; }));
        QCOMPARE(text("Canvas/BetPanel/BetButton/Text"), QString("BET PLACED"));
        QVERIFY(!button()->interactable());
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("490.00"));
        QCOMPARE(text("Canvas/TopBar/UserWalletText"), QString("₹490.00"));
        QVERIFY(machine()->slotsRunned());
        // Seconds left when the bet was pressed, and 5 more.
        QCOMPARE(machine()->mainRotateTime, 14.0f);
        // A third press, now after the booking, must not send anything either; the half second
        // gives a stray request time to show up.
        room()->PutBet();
        settle(0.5);
        const std::vector<Json> sent = posts(Spin);
        QCOMPARE(sent.size(), std::size_t(1));
        // Part 2 of the form is the round and part 3 the amount, both sent as text.
        QCOMPARE(sent[0]["multipart"][2]["value"], Json("12"));
        QCOMPARE(sent[0]["multipart"][3]["value"], Json("10"));
    }

    void theGridLandsOnTheReelsAndItsLinesLightUp() {
        open(12);
        // The balance is deliberately not 500.00 plus the difference of 90, which would be 590.00.
        // Only a room that takes over the server's figure ends on 590.50.
        m_peer.setJsonReply(Result, {{"win_amount", 100},
                                     {"bet_amount", 10},
                                     {"diff_amount", 90},
                                     {"message", "ok"},
                                     {"code", 102},
                                     {"wallet", "590.50"}});
        m_peer.emitEvent(
            Nsp, "slot_game_status",
            status(12, 1, Grid, Json::array({{{"payline", 1}, {"symbol", "B"}, {"multiply", 10}}})));
        // Waiting for the start first is needed: before the spin begins slotsRunned() is false as
        // well, and the next wait would end at once.
        QVERIFY(GameTime::stepUntil([this] { return machine()->slotsRunned(); }));
        QVERIFY(GameTime::stepUntil([this] { return !machine()->slotsRunned(); }, 10.0));
        // The letters land as symbol numbers, A 1, B 2, C 3, W 4 and * 0, so the top row "A B C W
        // *" reads "1 2 3 4 0".
        QCOMPARE(window(), (QStringList{"1 2 3 4 0", "2 2 2 2 2", "3 3 3 1 0"}));
        QVERIFY(stepPaced([this] { return find("Canvas/Board/Lines/1")->activeSelf(); }, 8.0));
        QVERIFY(stepPaced([this] { return find("Canvas/WinPopup")->activeSelf(); }, 8.0));
        QCOMPARE(text("Canvas/WinPopup/Amount"), QString("₹100.00"));
        QCOMPARE(text("Canvas/WinPanel/WinWalletText"), QString("₹100.00"));
        // The server's balance, kept to the penny.
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("590.50"));
        QCOMPARE(posts(Result).at(0)["multipart"][2]["value"], Json("12"));
        // The highlight is temporary: the line has to go dark again by itself.
        QVERIFY(stepPaced([this] { return !find("Canvas/Board/Lines/1")->activeSelf(); }, 8.0));
    }

    void aGridOfTheWrongShapeShowsNothing_data() {
        QTest::addColumn<Json>("grid");
        Json shortGrid = Grid;
        // Dropping the first letter leaves 14 for the 15 places of five reels by three rows.
        shortGrid.erase(shortGrid.begin());
        Json lowerCase = Grid;
        // Letters are case-sensitive: the grid has the right length here, but "w" is not "W".
        lowerCase[3] = "w";
        QTest::newRow("fourteen letters") << shortGrid;
        QTest::newRow("an unknown letter") << lowerCase;
        QTest::newRow("no grid") << Json::array();
    }
    void aGridOfTheWrongShapeShowsNothing() {
        QFETCH(Json, grid);
        open(12);
        settle(0.2);
        const QStringList before = window();
        m_peer.emitEvent(Nsp, "slot_game_status", status(12, 1, grid));
        // Going offline shows that the closing status was handled. Without this wait the test
        // could pass merely because the event hadn't arrived yet.
        QVERIFY(GameTime::stepUntil([this] { return !room()->online(); }));
        // Long enough for a spin or a result request to show itself if the room had wrongly
        // accepted the grid.
        settlePaced(6.5);
        QVERIFY(!machine()->slotsRunned());
        QCOMPARE(window(), before);
        QCOMPARE(posts(Result).size(), std::size_t(0));
    }

    void aReelWithTooShortAStripShowsNothing() {
        open(12);
        settle(0.2);
        // Two symbols can't fill the three rows of a reel. The grid itself is valid, so only the
        // strip can be the reason for showing nothing.
        machine()->slotGroupsBeh[2]->symbOrder = {1, 2};
        const QStringList before = window();
        m_peer.emitEvent(Nsp, "slot_game_status", status(12, 1, Grid));
        QVERIFY(GameTime::stepUntil([this] { return !room()->online(); }));
        settlePaced(6.5);
        QVERIFY(!machine()->slotsRunned());
        QCOMPARE(window(), before);
        // The first reel's strip is long enough, yet it is checked as well: a grid that doesn't
        // fit one reel must not be written to the others.
        QCOMPARE(machine()->slotGroupsBeh[0]->symbOrder.at(0), 1);
        QCOMPARE(posts(Result).size(), std::size_t(0));
    }

    void aClosedStatusWithoutAnOpenRoundIsIgnored() {
        // No open() came before, so the room has no round that this status could close and must
        // not keep its grid.
        m_peer.emitEvent(Nsp, "slot_game_status", status(12, 1, Grid));
        settlePaced(1.0);
        QVERIFY(!machine()->slotsRunned());
        QVERIFY(room()->IntReelGrid().empty());
    }

    void theResultOfAnEarlierRoundAppliesToNothing() {
        open(12);
        // The reply is held back for 1500 ms, which leaves time to open and close round 13 before
        // it arrives.
        m_peer.setReply("POST", Result,
                        {{"json",
                          {{"win_amount", 100},
                           {"bet_amount", 10},
                           {"diff_amount", 90},
                           {"message", "ok"},
                           {"code", 102},
                           {"wallet", "590.50"}}},
                         {"delayMs", 1500}});
        m_peer.emitEvent(Nsp, "slot_game_status", status(12, 1, Grid));
        // Round 13 may open only after the request for round 12 is out; otherwise there would be
        // no late reply to ignore.
        QVERIFY(stepPaced([this] { return posts(Result).size() == 1; }, 15.0));
        // The next round opens and closes before the reply for round 12 is in.
        open(13);
        m_peer.emitEvent(Nsp, "slot_game_status", status(13, 1, Grid));
        QVERIFY(GameTime::stepUntil([this] { return !room()->online(); }));
        // 2 seconds outlast the 1500 ms delay, so the late reply has come in when the popup and
        // the wallet are checked.
        settlePaced(2.0);
        QVERIFY(!find("Canvas/WinPopup")->activeSelf());
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("500.00"));
    }

private:
    // Returns null while the scene is still loading, which init() relies on when it polls.
    // machine() and button() have no such check and may be used only after init() is through.
    SlotManager* room() const {
        engine::GameObject* controller = m_engine->findPath("Canvas/SlotManager");
        return controller ? controller->getComponent<SlotManager>() : nullptr;
    }
    slotkit::SlotController* machine() const {
        return m_engine->findPath("Canvas/SlotManager")->getComponent<slotkit::SlotController>();
    }
    engine::Button* button() const {
        return m_engine->findPath("Canvas/BetPanel/BetButton")->getComponent<engine::Button>();
    }

    // Opens a round with 9 seconds left and returns once the room shows it. The last wait matters
    // when a round was already open: online() and the timer text may still be those of round 12
    // when 13 is asked for, and only the id tells them apart.
    void open(int round) {
        m_peer.emitEvent(Nsp, "slot_game_timer", Json::array({"9"}));
        m_peer.emitEvent(Nsp, "slot_game_status", status(round, 0));
        QVERIFY(GameTime::stepUntil(
            [this] { return room()->online() && text("Canvas/TimerPanel/timertext") == "9"; }));
        QVERIFY(
            GameTime::stepUntil([this, round] { return room()->slotData().game_data.at(0).id == round; }));
    }

    // The symbols under the row markers, top row first, reels apart by spaces.
    QStringList window() const {
        QStringList rows;
        // Row marker 2 is the top one, so counting down puts the top row first, in the order in
        // which Grid is written.
        for (int r = 2; r >= 0; --r) {
            QStringList row;
            for (const auto& reel : machine()->slotGroupsBeh) {
                // A marker may have no symbol under it, for example between two positions; "?"
                // then makes the comparison fail with a readable row instead of following a null
                // pointer.
                slotkit::SlotSymbol* symbol = reel->rayCasters[r]->GetSymbol();
                row << (symbol ? QString::number(symbol->IconID) : QStringLiteral("?"));
            }
            rows << row.join(' ');
        }
        return rows;
    }
};

QTEST_MAIN(TestSlotRoom)
#include "tst_SlotRoom.moc"
