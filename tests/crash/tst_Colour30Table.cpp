/*
 * Tests the colour prediction table from both ends: a peer process plays the server, and the table
 * runs in a real engine scene. A test sets the HTTP replies it needs, pushes round statuses and
 * timer ticks over the socket, and taps by calling the controller's methods. It then steps game
 * time until the effect appears, and reads it back from the peer's recorded requests, the toasts,
 * the stored wallet or scene objects found by path. Replies have to be set before the tap or push
 * that triggers the request. Before each test, init() loads the table and waits for it to join,
 * and openBetting() brings a round to the point where stakes are accepted.
 */
#include "crash/CrashScenes.h"
#include "crash/colour30/Colour30Scene.h"
#include "crash/colour30/DigitColours.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "roundtables/RoundTableManager.h"
#include "support/GameTime.h"
#include "support/TableFixture.h"

#include <QtTest>

using Json = PeerProcess::Json;
using roundtables::RoundTableManager;

namespace {

const QString Nsp = QStringLiteral("/color_prediction");
const QString PlaceBet = QStringLiteral("/api/ColorPrediction/place_bet");
const QString GetResult = QStringLiteral("/api/ColorPrediction/get_result");

// Builds the argument list of a status push: one string holding the dumped record, not a JSON
// object. State "0" stands for an open round and "1" for a closed one. The past results are fixed
// at 0 and 5, and the history tests count on exactly these two.
Json status(const std::string& round, const std::string& state, const std::string& winning = "") {
    Json record = {
        {"bot_user", Json::array()},
        {"game_data", {{{"id", round}, {"status", state}, {"winning", winning}, {"time_remaining", "9"}}}},
        {"online", "3"},
        {"last_winning", {{{"winning", "0"}}, {{"winning", "5"}}}},
        {"code", 200}};
    return Json::array({record.dump()});
}

// The wallet here is the balance an accepted bet stores. Tests of refusals pass "1.00", a value
// that would stand out in the store if a refused reply were booked.
Json betReply(int code, const std::string& wallet, const std::string& message = "Bet placed") {
    return {{"message", message}, {"bet_id", "5"}, {"wallet", wallet}, {"code", code}};
}

} // namespace

// The 30-second colour prediction table against the stand-in socket host: the stakes it sends, the bets
// it books, the result it reads and shows, and how it rides out a dropped connection.
class TestColour30Table : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    // The peer is started once, ahead of the tests; if this fails, Qt Test runs none of them.
    void initTestCase() { QVERIFY2(startPeer(QString(64, u'a')), qPrintable(m_peer.lastError())); }

    // The three balances differ on purpose: 500.00 is stored at the start, 777.00 is what the
    // wallet request returns, and the bet replies carry their own. A test can thus tell from the
    // number where a balance came from.
    void init() {
        setUp({{"id", "1001"}, {"token", "session-1"}, {"wallet", "500.00"}});
        crash::registerScenes(m_engine->scenes());
        // An empty scene, there only so that leavingClosesTheConnection() has somewhere to go.
        m_engine->scenes().registerDownloadableScene("Elsewhere", [] {});
        m_peer.setJsonReply("/api/User/wallet", {{"message", "ok"}, {"wallet", "777.00"}, {"code", 200}});
        m_engine->scenes().loadDownloadableSceneAsync(crash::Colour30Scene::Key);
        QVERIFY(GameTime::stepUntil([this] { return table() != nullptr; }, 2.0));
        // Tests push events right after init(), so it ends only when the table's connection has
        // joined the namespace and sent its first timer request.
        QVERIFY(GameTime::stepUntil([this] { return joinedTimes() == 1; }, 5.0));
    }

    void cleanup() { tearDown(); }

    // Only a whole stake of 1 or more goes out, whatever the selection holds.
    void onlyWholeStakesAreSent_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("sent");
        QTest::newRow("chip") << "10" << true;
        QTest::newRow("one") << "1" << true;
        QTest::newRow("negative") << "-10" << false;
        QTest::newRow("fraction") << "2.5" << false;
        QTest::newRow("not a number") << "ten" << false;
    }
    void onlyWholeStakesAreSent() {
        QFETCH(QString, amount);
        QFETCH(bool, sent);
        openBetting("40");
        m_peer.setJsonReply(PlaceBet, betReply(200, "490.00"));
        // Sets the selection directly instead of tapping a chip, so that clickedOption() itself
        // has to turn down the bad amounts.
        table()->chips.betAmount = amount;
        table()->clickedOption("3");
        if (sent)
            QVERIFY(GameTime::stepUntil([this] { return posts(PlaceBet).size() == 1; }));
        // The extra half second works both ways: it gives a wrong stake time to show up as a
        // request, and a right one time to be sent twice.
        GameTime::stepSeconds(0.5);
        QCOMPARE(posts(PlaceBet).size(), std::size_t(sent ? 1 : 0));
        if (sent)
            QCOMPARE(Json::parse(posts(PlaceBet).at(0)["jsonText"].get<std::string>())["amount"],
                     Json(amount.toStdString()));
    }

    // With no chip tapped the table stakes 10, as other tests here show. An empty request list
    // therefore also means that the renamed chip did not leave that 10 standing as the selection.
    void aChipWithANegativeValueIsNoChip() {
        openBetting("40");
        table()->chips.buttons[0]->gameObject()->setName("-10");
        table()->chipClicked(0);
        table()->clickedOption("3");
        GameTime::stepSeconds(0.5);
        QVERIFY(posts(PlaceBet).empty());
    }

    void aReplyFliesTheChipItsRequestSent() {
        openBetting("40");
        table()->chipClicked(1);
        // The delay holds the reply back long enough for the second chipClicked() to change the
        // selection from 50 to 10 while the request is still out.
        m_peer.setReply("POST", PlaceBet, {{"json", betReply(200, "450.00")}, {"delayMs", 400}});
        table()->clickedOption("15");
        // The player picks another chip before the reply comes.
        table()->chipClicked(0);
        // Option "15" is the Big area, yet its total is asked for with 13: ownTotal() does not
        // take the number that is sent to the server. For "0", "2" and "10" the two happen to
        // agree.
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(13).isPositive(); }));
        QCOMPARE(table()->ownTotal(13), engine::Money::fromWhole(50));
        // Leaves time for the chip to reach the area. Its object name carries the stake, so
        // OwnCoin50 without OwnCoin10 shows that the amount came from the request and not from the
        // selection at the time of the reply.
        GameTime::stepSeconds(1.2);
        QVERIFY(m_engine->findPath("Canvas/Big/OwnCoin50") != nullptr);
        QVERIFY(m_engine->findPath("Canvas/Big/OwnCoin10") == nullptr);
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("450.00"));
        const Json sent = Json::parse(posts(PlaceBet).at(0)["jsonText"].get<std::string>());
        // Compares the whole body, so an added field fails the test as much as a missing one. The
        // round id, option and amount all go out as text.
        QCOMPARE(sent, Json({{"user_id", "1001"},
                             {"token", "session-1"},
                             {"game_id", "40"},
                             {"bet", "15"},
                             {"amount", "50"}}));
    }

    void aRefusedBetLeavesNoChip_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("toast");
        QTest::newRow("same option") << 226 << "Already added bet on the same number.";
        QTest::newRow("406") << 406 << "Refused";
        QTest::newRow("other code") << 500 << "Refused";
    }
    // For code 226 the toast is the client's own wording, although the reply says "Refused"; the
    // other two codes show the server's message. In each case the wallet must stay at the 500.00
    // from init() and not take the reply's 1.00.
    void aRefusedBetLeavesNoChip() {
        QFETCH(int, code);
        QFETCH(QString, toast);
        openBetting("40");
        m_peer.setJsonReply(PlaceBet, betReply(code, "1.00", "Refused"));
        table()->clickedOption("12");
        QVERIFY(GameTime::stepUntil([this, toast] { return toasts().contains(toast); }));
        QCOMPARE(table()->ownTotal(12), engine::Money());
        QCOMPARE(table()->tableChipCount(), 0);
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("500.00"));
    }

    // A wallet of 10 against a stake of 10 is the boundary case: a client check that refused equal
    // amounts would toast and send nothing. The stake is booked, and the empty toast list shows
    // that no warning came with it.
    void aBalanceEqualToTheChipIsLeftToTheServer() {
        engine::PreferenceStore::setString("wallet", "10");
        openBetting("40");
        m_peer.setJsonReply(PlaceBet, betReply(200, "0.00"));
        table()->clickedOption("10");
        QVERIFY(
            GameTime::stepUntil([this] { return table()->ownTotal(10) == engine::Money::fromWhole(10); }));
        QVERIFY(toasts().isEmpty());
    }

    void outsideBettingTheTapIsRefused() {
        openBetting("40");
        m_peer.emitEvent(Nsp, "color_prediction_status", status("40", "1", "7"));
        // The push arrives while time is being stepped, so the tap has to wait until the table has
        // seen the round close.
        QVERIFY(GameTime::stepUntil([this] { return !table()->bettingEnabled(); }));
        table()->clickedOption("7");
        GameTime::stepSeconds(0.5);
        QVERIFY(posts(PlaceBet).empty());
        QVERIFY(toasts().contains("Please wait for the round to start"));
    }

    // 103 is a win when it carries a win amount above 0.
    void theOwnResultIsShown_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("win");
        QTest::addColumn<QString>("toast");
        QTest::newRow("102") << 102 << 20.0 << "congratulation!! You Won ₹20.00";
        QTest::newRow("103 with a win amount") << 103 << 15.0 << "congratulation!! You Won ₹15.00";
        // A 32-bit float toasted this win as "12345.8".
        QTest::newRow("every paisa of the win") << 102 << 12345.75 << "congratulation!! You Won ₹12345.75";
        // Same code as the row above but with a win of 0, so the amount and not the code decides.
        // The loss shown is the stake of 10.
        QTest::newRow("103 without") << 103 << 0.0 << "Better Luck Next Time, You Lost ₹10.00";
        // An empty text means that no result toast may appear at all, neither win nor loss.
        QTest::newRow("101") << 101 << 0.0 << "";
    }
    void theOwnResultIsShown() {
        QFETCH(int, code);
        QFETCH(double, win);
        QFETCH(QString, toast);
        openBetting("40");
        m_peer.setJsonReply(PlaceBet, betReply(200, "490.00"));
        table()->clickedOption("0");
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(0) == engine::Money::fromWhole(10); }));
        // Set before the closing status is pushed, because the table asks for the result by itself
        // once the round has closed.
        m_peer.setJsonReply(GetResult, {{"win_amount", win},
                                        {"bet_amount", 10},
                                        {"diff_amount", win - 10},
                                        {"message", "ok"},
                                        {"code", code}});
        m_peer.emitEvent(Nsp, "color_prediction_status", status("40", "1", "0"));
        QVERIFY(GameTime::stepUntil([this] { return posts(GetResult).size() == 1; }, 9.0));
        if (!toast.isEmpty())
            QVERIFY(GameTime::stepUntil([this] { return !resultToasts().isEmpty(); }));
        // Keeps running after the first toast, so that a second toast or a repeated result request
        // would be caught by the counts below.
        GameTime::stepSeconds(3.0);
        QCOMPARE(resultToasts(), toast.isEmpty() ? QStringList{} : QStringList{toast});
        // The round settles once: one own result asked.
        QCOMPARE(posts(GetResult).size(), std::size_t(1));
        const Json asked = posts(GetResult).at(0);
        // The form fields are read by position: the third one has to be the id of the round that
        // closed.
        QCOMPARE(asked["urlencoded"][2]["value"], Json("40"));
        // The bet reply left 490.00, so 777.00 can only come from the wallet request that init()
        // prepared.
        QVERIFY(GameTime::stepUntil([this] { return walletText() == "₹777.00"; }));
    }

    // Every closed status of a round starts its end once: one toast, one wheel, then the table is empty.
    void aRoundEndsOnceWithTheWheel() {
        openBetting("40");
        m_peer.setJsonReply(PlaceBet, betReply(200, "490.00"));
        table()->clickedOption("5");
        QVERIFY(GameTime::stepUntil([this] { return table()->tableChipCount() == 1; }));
        m_peer.emitEvent(Nsp, "color_prediction_status", status("40", "1", "5"));
        // The same closed status a second time, as the server may repeat it; the toast count at
        // the end would be 2 if it started another round end.
        m_peer.emitEvent(Nsp, "color_prediction_status", status("40", "1", "5"));
        QVERIFY(GameTime::stepUntil([this] { return resultText() == "5 Green Violet Big"; }, 6.0));
        QVERIFY(m_engine->findPath("Canvas/Wheel/Slot5/Highlight")->activeSelf());
        // A neighbouring slot is checked as well, since a wheel that lit every slot would pass the
        // check on slot 5 alone.
        QVERIFY(!m_engine->findPath("Canvas/Wheel/Slot4/Highlight")->activeSelf());
        QVERIFY(GameTime::stepUntil([this] { return table()->tableChipCount() == 0; }, 5.0));
        QCOMPARE(toasts().count("winning: 5 , Game Id: 40"), 1);
    }

    // Every status record asks for the timer again, whatever its round's state.
    void everyStatusAsksForTheTimer() {
        openBetting("40");
        // One request was sent on joining and one for the status that openBetting() pushed. The
        // three statuses below bring the count to 5, and the last of them is not even JSON.
        QCOMPARE(timerAsks(), 2);
        m_peer.emitEvent(Nsp, "color_prediction_status", status("40", "0"));
        m_peer.emitEvent(Nsp, "color_prediction_status", status("40", "1", "3"));
        m_peer.emitEvent(Nsp, "color_prediction_status", Json::array({"not json"}));
        QVERIFY(GameTime::stepUntil([this] { return timerAsks() == 5; }));
        const Json emits = lastSocket()["emits"];
        for (const Json& emit : emits)
            QCOMPARE(emit["args"], Json::array({"color_prediction_timer"}));
    }

    // The bets are the chips on the areas: no area shows a stake total.
    void theAreasShowNoTotals() {
        openBetting("40");
        m_peer.setJsonReply(PlaceBet, betReply(200, "490.00"));
        table()->clickedOption("15");
        // Waits for the chip to be on the area first; before any bet is booked, missing totals
        // would prove nothing.
        QVERIFY(
            GameTime::stepUntil([this] { return m_engine->findPath("Canvas/Big/OwnCoin10") != nullptr; }));
        for (const roundtables::RoundOption& option : table()->game->options)
            for (const char* total : {"/Stake", "/Own"})
                QVERIFY2(m_engine->findPath("Canvas/" + option.name + total) == nullptr,
                         qPrintable(option.name + total));
    }

    // The history strip and its panel fill at a round end only; the panel opens once they have.
    void theHistoryOpensAfterTheFirstRoundEnd() {
        openBetting("40");
        engine::GameObject* panel = m_engine->findPath("Canvas/HistoryPanel");
        QVERIFY(!panel->activeSelf());
        // The status pushed by openBetting() already carried the past results 0 and 5, so this
        // checks that the strip leaves them alone while the round is open.
        QVERIFY(image("Canvas/History/LastWin0")->sprite().name() != "digit 0");
        engine::Button* history =
            m_engine->findPath("Canvas/TopBar/HistoryButton")->getComponent<engine::Button>();
        QVERIFY(history->gameObject()->activeInHierarchy());
        history->onClick.invoke();
        QVERIFY(toasts().contains("Please play atleast 1 round to view winning history"));
        const auto shown = m_platform.callsNamed("showToast");
        QCOMPARE(shown.back().args,
                 QVariantList({"Please play atleast 1 round to view winning history", 1.5}));
        QVERIFY(!panel->activeSelf());

        // The round is won by 7, yet the strip and panel start with 0: they show the status's list
        // of past results, not the winning digit.
        m_peer.emitEvent(Nsp, "color_prediction_status", status("40", "1", "7"));
        QVERIFY(GameTime::stepUntil(
            [this] { return image("Canvas/History/LastWin0")->sprite().name() == "digit 0"; }, 12.0));
        history->onClick.invoke();
        QVERIFY(panel->activeSelf());
        QCOMPARE(text("Canvas/HistoryPanel/Win0"), QString("0"));
        QCOMPARE(text("Canvas/HistoryPanel/Win1"), QString("5"));
        // The status lists two past results, so the third place has to stay empty.
        QCOMPARE(text("Canvas/HistoryPanel/Win2"), QString());
    }

    // The caption, the wheel's balls and the history strip read one digit-to-colour table.
    void oneColourTableForEveryView_data() {
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("caption");
        // The rows cover both digits with two colours, 0 and 5, and one plain digit of each
        // colour. They also take in both sizes: 0 and 3 are small, 5 and 8 big.
        QTest::newRow("0") << 0 << "0 Red Violet Small";
        QTest::newRow("5") << 5 << "5 Green Violet Big";
        QTest::newRow("3") << 3 << "3 Green Small";
        QTest::newRow("8") << 8 << "8 Red Big";
    }
    void oneColourTableForEveryView() {
        QFETCH(int, digit);
        QFETCH(QString, caption);
        // Checks the table directly first; the same text is then expected on the wheel, so a
        // failure tells whether the table or the view is wrong.
        QCOMPARE(crash::DigitColours::caption(digit), caption);
        openBetting("40");
        m_peer.emitEvent(Nsp, "color_prediction_status", status("40", "1", std::to_string(digit)));
        QVERIFY(GameTime::stepUntil([this, caption] { return resultText() == caption; }, 6.0));
        const QString ball = QStringLiteral("digit %1").arg(digit);
        QCOMPARE(image("Canvas/Wheel/Slot" + QString::number(digit) + "/Ball")->sprite().name(), ball);
        QCOMPARE(image("Canvas/Digit" + QString::number(digit))->sprite().name(), ball);
        // The strip shows the status's past results 0 and 5 with the same balls.
        QVERIFY(GameTime::stepUntil(
            [this] { return image("Canvas/History/LastWin0")->sprite().name() == "digit 0"; }, 8.0));
        QCOMPARE(image("Canvas/History/LastWin1")->sprite().name(), QString("digit 5"));
    }

    // A dropped connection comes back by itself; until it does, no bet goes out.
    void aDropReconnectsAndBlocksBetsMeanwhile() {
        openBetting("40");
        m_peer.setSocketsDown(true, 1500);
        QVERIFY(GameTime::stepUntil([this] { return !table()->connected(); }, 5.0));
        QVERIFY(!table()->bettingEnabled());
        table()->clickedOption("2");
        GameTime::stepSeconds(0.3);
        QVERIFY(posts(PlaceBet).empty());
        QVERIFY(toasts().contains("Connection lost, reconnecting..."));
        QVERIFY(GameTime::stepUntil([this] { return table()->connected(); }, 10.0));
        // The peer's records keep the dropped connection, so the count goes from 1 to 2 when the
        // new one has joined.
        QVERIFY(GameTime::stepUntil([this] { return joinedTimes() == 2; }, 3.0));
        m_peer.setJsonReply(PlaceBet, betReply(200, "490.00"));
        // A tick is enough to open betting again; no new status is pushed after the reconnection.
        m_peer.emitEvent(Nsp, "color_prediction_timer", Json::array({"6"}));
        QVERIFY(GameTime::stepUntil([this] { return table()->bettingEnabled(); }));
        table()->clickedOption("2");
        QVERIFY(GameTime::stepUntil([this] { return table()->ownTotal(2) == engine::Money::fromWhole(10); }));
    }

    void leavingClosesTheConnection() {
        openBetting("40");
        // The refusal is delayed so that it arrives after the table has gone. Its "Closed" message
        // must then reach nobody, which the empty toast list checks after a full second, well past
        // the 300 ms.
        m_peer.setReply("POST", PlaceBet, {{"json", betReply(406, "1.00", "Closed")}, {"delayMs", 300}});
        table()->clickedOption("4");
        m_engine->scenes().loadDownloadableSceneAsync("Elsewhere");
        QVERIFY(GameTime::stepUntil([this] { return table() == nullptr; }, 2.0));
        QVERIFY(GameTime::stepUntil([this] { return posts(PlaceBet).size() == 1; }));
        GameTime::stepSeconds(1.0);
        QVERIFY(toasts().isEmpty());
        QVERIFY(GameTime::stepUntil([this] { return !m_peer.socketRecords().back()["live"].get<bool>(); }));
    }

private:
    // Looks the controller up afresh on each call and gives null while the table's scene is not
    // loaded. init() and leavingClosesTheConnection() wait on that null; the other tests rely on
    // init() having seen the table.
    RoundTableManager* table() const {
        engine::GameObject* controller = m_engine->findPath("Canvas/ColorPredicationManager");
        return controller ? controller->getComponent<RoundTableManager>() : nullptr;
    }

    // How many times the table joined the namespace and asked for the timer.
    int joinedTimes() {
        int joined = 0;
        // A connection counts only if its first message is the timer request. One that has sent
        // nothing yet is passed over, and that check has to come before emits[0] is read.
        for (const Json& socket : m_peer.socketRecords())
            if (socket["namespace"] == Nsp.toStdString() && !socket["emits"].empty() &&
                socket["emits"][0]["event"] == "color_prediction_timer")
                ++joined;
        return joined;
    }

    const Json& lastSocket() {
        // The records are kept in a member so that the returned reference outlives the call. The
        // next call replaces them, so a reference from an earlier call must not be used after it.
        // At least one connection must have been recorded.
        m_sockets = m_peer.socketRecords();
        return m_sockets.back();
    }

    // How many times the current connection asked for the timer.
    int timerAsks() {
        int asks = 0;
        for (const Json& emit : lastSocket()["emits"])
            asks += emit["event"] == "color_prediction_timer" ? 1 : 0;
        return asks;
    }

    QString text(const QString& path) const {
        return m_engine->findPath(path)->getComponent<engine::Text>()->text();
    }

    // Opens betting for a round: the status opens the round, the first tick enables betting.
    void openBetting(const std::string& round) {
        m_peer.emitEvent(Nsp, "color_prediction_status", status(round, "0"));
        m_peer.emitEvent(Nsp, "color_prediction_timer", Json::array({"9"}));
        // Waits for both effects, as the round id comes from the status and the enabled betting
        // from the tick.
        QVERIFY(GameTime::stepUntil([this, round] {
            return table()->status().roundId.toStdString() == round && table()->bettingEnabled();
        }));
    }

    engine::Image* image(const QString& path) const {
        return m_engine->findPath(path)->getComponent<engine::Image>();
    }

    QString resultText() const {
        return m_engine->findPath("Canvas/Wheel/resultText")->getComponent<engine::Text>()->text();
    }

    QString walletText() const {
        return m_engine->findPath("Canvas/TopBar/UserWalletText")->getComponent<engine::Text>()->text();
    }

    // Holds the records that lastSocket() hands out a reference into.
    Json m_sockets;

    // Keeps only win and loss toasts, in the order shown. Others, such as the "winning: 5 , Game
    // Id: 40" of a round end, would otherwise upset the exact list comparison in
    // theOwnResultIsShown().
    QStringList resultToasts() const {
        QStringList results;
        for (const QString& shown : toasts())
            if (shown.startsWith("congratulation") || shown.startsWith("Better Luck"))
                results.push_back(shown);
        return results;
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestColour30Table)
#include "tst_Colour30Table.moc"
