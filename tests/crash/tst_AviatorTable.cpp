#include "account/SpriteManager.h"
#include "core/ui/LoaderUtil.h"
#include "crash/CrashScenes.h"
#include "crash/aviator/AviatorBetPanel.h"
#include "crash/aviator/AviatorManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/GameTime.h"
#include "support/TableFixture.h"

#include <QtTest>

using Json = PeerProcess::Json;

namespace {

const QString Nsp = QStringLiteral("/aviator");
const QString Token = QString(64, u'a');
const QString LostNotice = QStringLiteral("You Lost!!! Better Luck next time...");

Json betReply(int id) {
    return {{"result", {{"id", id}}}, {"code", 200}, {"message", "Success"}};
}

} // namespace

// The crash game's controller against the stand-in socket host: the pushes of a round drive the two bet
// panels, and every stake, cancel and cash-out changes the screen only on the server's success reply.
class TestAviatorTable : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(startPeer(Token), qPrintable(m_peer.lastError())); }

    void init() {
        setUp({{"id", "7"}, {"token", "session-7"}, {"wallet", "500.00"}});
        crash::registerScenes(m_engine->scenes());
        keepServices<core::LoaderUtil, account::SpriteManager>();
        m_peer.setJsonReply("/api/User/wallet", {{"message", "ok"}, {"wallet", "480.00"}, {"code", 200}});
        for (const char* list :
             {"/api/User/aviatorHistory", "/api/User/aviator_GameHistory", "/api/User/aviator_myHistory"})
            m_peer.setJsonReply(list, {{"game_data", Json::array()}, {"code", 200}});

        m_engine->scenes().loadDownloadableSceneAsync(QStringLiteral("Aviator"));
        QVERIFY(GameTime::stepUntil([this] { return manager() != nullptr; }, 2.0));
        QVERIFY(GameTime::stepUntil([this] { return connected(); }, 5.0));
        QVERIFY(push("next_game_id", "41"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->gameId == "41"; }));
    }

    void cleanup() { tearDown(); }

    // On connecting the client asks for the game with the text "Game".
    void connectAsksForTheGame() {
        const Json emits = m_peer.socketRecords().back()["emits"];
        QVERIFY(!emits.empty());
        QCOMPARE(emits[0]["event"].get<std::string>(), std::string("Game"));
        QCOMPARE(emits[0]["args"], Json::array({"Game"}));
    }

    // Integer-typed and text numbers are as good as reals: the flight runs and the multiplier climbs.
    void takeOffReadsAnyNumber_data() {
        QTest::addColumn<QString>("payload");
        QTest::newRow("reals") << "{\"time\": 2.5, \"game_id\": 41, \"sec\": 3.0}";
        QTest::newRow("integers") << "{\"time\": 3, \"game_id\": 41, \"sec\": 4}";
        QTest::newRow("texts") << "{\"time\": \"2.5\", \"game_id\": \"41\", \"sec\": \"3\"}";
        QTest::newRow("json text") << "\"{\\\"time\\\": 2.5, \\\"game_id\\\": 41, \\\"sec\\\": 3}\"";
    }
    void takeOffReadsAnyNumber() {
        QFETCH(QString, payload);
        placeStake(panel1(), 11);
        QVERIFY(m_peer.emitEvent(Nsp, "Game", Json::array({Json::parse(payload.toStdString())})) > 0);
        QVERIFY(GameTime::stepUntil([this] { return manager()->flightUnderWay(); }));
        settle(1.5);
        QVERIFY(panel1()->inFlight());
        QVERIFY2(panel1()->multiplyTimer > 1.4f, qPrintable(QString::number(panel1()->multiplyTimer)));
        QVERIFY(!toasts().contains(LostNotice));
    }

    // A round already over (no flight length) ends at once: the standing stake is lost, once.
    void flightWithoutLengthIsLostAtOnce() {
        placeStake(panel1(), 11);
        QVERIFY(m_peer.emitEvent(Nsp, "Game", Json::array({{{"time", 1.0}, {"game_id", 41}, {"sec", 0}}})) >
                0);
        QVERIFY(GameTime::stepUntil([this] { return toasts().contains(LostNotice); }));
        QCOMPARE(toasts().count(LostNotice), 1);
        QVERIFY(panel1()->isIdle());
    }

    // A payload that is not an object is ignored.
    void takeOffThatIsNotAnObjectIsIgnored() {
        QVERIFY(m_peer.emitEvent(Nsp, "Game", Json::array({Json::array({1, 2})})) > 0);
        QVERIFY(push("aviator_timer", "3"));
        QVERIFY(GameTime::stepUntil([this] { return manager()->time == "3"; }));
        QVERIFY(!manager()->flightUnderWay());
    }

    // The end of a flight clears only the panel that flew: a stake the other panel placed during the flight
    // for the next round gets its cash-out button at the next take-off.
    void lostRoundClearsOnlyThePanelThatFlew() {
        placeStake(panel1(), 11);
        takeOff(2.0);
        QVERIFY(panel1()->inFlight());
        placeStake(panel2(), 12);
        QVERIFY(!panel2()->inFlight());
        settle(2.2);
        QCOMPARE(toasts().count(LostNotice), 1);
        QVERIFY(panel1()->isIdle());
        QVERIFY(panel2()->isBet);
        QCOMPARE(panel2()->betId, 12);
        QVERIFY(panel2()->cancel->gameObject()->activeSelf());

        takeOff(3.0);
        QVERIFY(panel2()->inFlight());
        QVERIFY(panel2()->redeem->gameObject()->activeSelf());
    }

    // Both stakes lost: the notice once for each panel.
    void bothPanelsLost() {
        placeStake(panel1(), 11);
        placeStake(panel2(), 12);
        takeOff(1.0);
        settle(1.2);
        QCOMPARE(toasts().count(LostNotice), 2);
    }

    // A refused cancel leaves the stake standing and cash-outable and stores no balance; an accepted one
    // frees the panel and stores the server's balance.
    void cancelChangesThePanelOnlyOnSuccess() {
        placeStake(panel1(), 11);
        m_peer.setJsonReply("/api/aviator/cancelBet",
                            {{"message", "Too late"}, {"data", {{"wallet", "1.00"}}}, {"code", 406}});
        manager()->cancelBetButton();
        QVERIFY(GameTime::stepUntil([this] { return toasts().contains("Too late"); }));
        QVERIFY(panel1()->isBet);
        QCOMPARE(panel1()->betId, 11);
        QVERIFY(panel1()->cancel->gameObject()->activeSelf());
        QVERIFY(panel1()->cancel->interactable());
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("480.00"));
        takeOff(3.0);
        QVERIFY(panel1()->redeem->gameObject()->activeSelf());
    }

    void acceptedCancelStoresTheServersBalance() {
        placeStake(panel1(), 11);
        m_peer.setJsonReply("/api/aviator/cancelBet",
                            {{"message", "Cancelled"}, {"data", {{"wallet", 490.5}}}, {"code", 200}});
        m_peer.setReply(
            "POST", "/api/User/wallet",
            {{"json", {{"message", "ok"}, {"wallet", "490.50"}, {"code", 200}}}, {"delayMs", 300}});
        manager()->cancelBetButton();
        QVERIFY(panel1()->isBet);
        QVERIFY(GameTime::stepUntil([this] { return !panel1()->isBet; }));
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("490.50"));
        QCOMPARE(panel1()->betId, 0);
        QVERIFY(panel1()->betButton->gameObject()->activeSelf());
        QCOMPARE(cancelRequests(), 1);
    }

    // A cash-out sends one request however often it is tapped, and a refused one shows no win: the stake
    // stays in the flight and is lost at its end.
    void refusedCashOutShowsNoWin() {
        placeStake(panel1(), 11);
        takeOff(30.0);
        settle(0.5);
        m_peer.setReply("POST", "/api/aviator/redeem",
                        {{"json", {{"message", "Already redeemed"}, {"code", 406}}}, {"delayMs", 200}});
        manager()->redeemButton();
        QVERIFY(!panel1()->redeem->interactable());
        manager()->redeemButton();
        QVERIFY(GameTime::stepUntil([this] { return toasts().contains("Already redeemed"); }));
        QCOMPARE(requests("/api/aviator/redeem"), 1);
        for (const QString& toast : toasts())
            QVERIFY2(!toast.startsWith("Congratulation"), qPrintable(toast));
        QVERIFY(panel1()->inFlight());
        settle(30.0);
        QCOMPARE(toasts().count(LostNotice), 1);
    }

    void acceptedCashOutShowsTheWin() {
        placeStake(panel1(), 11);
        takeOff(3.0);
        settle(0.5);
        m_peer.setJsonReply(
            "/api/aviator/redeem",
            {{"code", 200}, {"user_winning_amt", 14.5}, {"admin_winning_amt", 0.5}, {"message", "ok"}});
        const double multiplier = panel1()->multiplyTimer;
        manager()->redeemButton();
        QVERIFY(GameTime::stepUntil([this] { return toasts().contains("Congratulation you win ₹15.00"); }));
        QVERIFY(panel1()->isIdle());
        const Json sent = Json::parse(lastRequest("/api/aviator/redeem")["jsonText"].get<std::string>());
        QCOMPARE(sent["bet_id"].get<std::string>(), std::string("11"));
        QCOMPARE(sent["game_id"].get<std::string>(), std::string("41"));
        QCOMPARE(QString::fromStdString(sent["amount"].get<std::string>()).toDouble(), multiplier);
        settle(3.0);
        QVERIFY(!toasts().contains(LostNotice));
    }

    // The screen's listener is on after every crash, so the crash and what follows are heard.
    void theCrashSwitchesTheListenerOn() {
        engine::AudioListener* listener = manager()->audioListenerAviator.get();
        QVERIFY(listener);
        QVERIFY(engine::AudioListener::hearing());
        listener->setEnabled(false);
        QVERIFY(!engine::AudioListener::hearing());
        QVERIFY(push("Blast", "Blast"));
        QVERIFY(GameTime::stepUntil([listener] { return listener->enabled(); }));
        QVERIFY(engine::AudioListener::hearing());
    }

    // A double tap places one stake; auto-bet at the crash fires only from an idle panel.
    void oneBetRequestPerPanel() {
        m_peer.setReply("POST", "/api/aviator/place_bet", {{"json", betReply(11)}, {"delayMs", 200}});
        manager()->putBetButton();
        manager()->putBetButton();
        QVERIFY(GameTime::stepUntil([this] { return panel1()->isBet; }));
        settle(0.3);
        QCOMPARE(requests("/api/aviator/place_bet"), 1);

        panel1()->betToggle->setIsOnWithoutNotify(true);
        QVERIFY(push("Blast", "Blast"));
        settle(0.3);
        QCOMPARE(requests("/api/aviator/place_bet"), 1);

        panel2()->betToggle->setIsOnWithoutNotify(true);
        m_peer.setJsonReply("/api/aviator/place_bet", betReply(12));
        QVERIFY(push("Blast", "Blast"));
        QVERIFY(GameTime::stepUntil([this] { return panel2()->isBet; }));
        QCOMPARE(requests("/api/aviator/place_bet"), 2);
    }

    // A refused bet is a message; a bet the server took for no round shows the wait notice and stays idle.
    void betRefusalsLeaveThePanelIdle() {
        m_peer.setJsonReply("/api/aviator/place_bet", {{"message", "Insufficient balance"}, {"code", 406}});
        manager()->putBetButton();
        QVERIFY(GameTime::stepUntil([this] { return toasts().contains("Insufficient balance"); }));
        QVERIFY(panel1()->isIdle());
        m_peer.setJsonReply("/api/aviator/place_bet", betReply(0));
        manager()->putBetButton();
        QVERIFY(GameTime::stepUntil(
            [this] { return requests("/api/aviator/place_bet") == 2 && !panel1()->requestPending(); }));
        QVERIFY(panel1()->isIdle());
        QCOMPARE(panel1()->betPlacedText->text(), QString("Please wait for the next round"));
    }

private:
    crash::AviatorManager* manager() const {
        engine::GameObject* object = m_engine->findPath(QStringLiteral("Canvas/AviatorManager"));
        return object ? object->getComponent<crash::AviatorManager>() : nullptr;
    }
    crash::AviatorBetPanel* panel1() const { return manager()->panel1.get(); }
    crash::AviatorBetPanel* panel2() const { return manager()->panel2.get(); }

    bool connected() { return live(Nsp); }

    bool push(const QString& event, const char* text) {
        return m_peer.emitEvent(Nsp, event, Json::array({text})) > 0;
    }

    void takeOff(double seconds) {
        const int flights = manager()->flightNumber();
        QVERIFY(m_peer.emitEvent(Nsp, "Game",
                                 Json::array({{{"time", 2.0}, {"game_id", 41}, {"sec", seconds}}})) > 0);
        QVERIFY(GameTime::stepUntil([this, flights] { return manager()->flightNumber() == flights + 1; }));
    }

    void placeStake(crash::AviatorBetPanel* panel, int id) {
        m_peer.setJsonReply("/api/aviator/place_bet", betReply(id));
        panel->putBet();
        QVERIFY(GameTime::stepUntil([panel] { return panel->isBet && !panel->requestPending(); }));
        QCOMPARE(panel->betId, id);
    }

    int cancelRequests() { return requests("/api/aviator/cancelBet"); }
};

QTEST_MAIN(TestAviatorTable)
#include "tst_AviatorTable.moc"
