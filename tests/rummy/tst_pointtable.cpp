#include "PeerProcess.h"
#include "account/ImageUtil.h"
#include "core/LogCapture.h"
#include "core/config/DeploymentSettings.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/LoaderUtil.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "rummy/RummyScenes.h"
#include "rummy/lobby/PointRummyTableManager.h"
#include "rummy/table/CachetaConnection.h"
#include "rummy/table/ChaalSlider.h"
#include "rummy/table/GameManager.h"
#include "rummy/table/TableSeat.h"
#include "support/GameTime.h"

#include <QtTest>

using Json = PeerProcess::Json;
using namespace rummy;

namespace {

const QStringList Dealt{"rp2", "rp3", "rp4", "bl5", "bl6", "bl7", "rs9",
                        "rs9", "bpk", "bpq", "bpj", "bl9", "rsa"};

Json seat(const char* id, const char* name) {
    return {{"user_id", id}, {"name", name}, {"wallet", "100.00"}, {"profile_pic", ""}};
}

// A running game whose turn is chaal's, with the open pile's top card.
Json running(const char* chaal, const char* pileTop = "RS5", const char* game = "501") {
    return {{"message", "Success"},
            {"table_users", {seat("1001", "Asha"), seat("9001", "Ravi")}},
            {"table_detail", {{"boot_value", "80.00"}}},
            {"active_game_id", game},
            {"game_status", 1},
            {"game_users", {{{"user_id", "1001"}, {"packed", "0"}}, {{"user_id", "9001"}, {"packed", "0"}}}},
            {"chaal", chaal},
            {"drop_card", {{{"card", pileTop}}}},
            {"joker", "BL9"},
            {"code", 200}};
}

Json finished(const char* game = "501") {
    Json reply = running("", "RS5", game);
    reply["game_status"] = 2;
    reply["winner_user_id"] = "9001";
    reply["game_users"][0]["name"] = "Asha";
    reply["game_users"][1]["name"] = "Ravi";
    reply["game_users_cards"] = {
        {{"user", {{"user_id", "1001"}, {"cards", {{{"card_group", "0"}, {"cards", {"RP2"}}}}}}}},
        {{"user", {{"user_id", "9001"}}}}};
    return reply;
}

} // namespace

// The points table and lobby on game time against the stand-in peer, which plays the server's part by
// script: the socket pushes, the status replies, and what the screen emits in answer.
class TestPointTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError()));
        core::DeploymentSettings settings;
        settings.adminHost = m_peer.baseUrl() + "/";
        settings.socketHost = m_peer.baseUrl();
        settings.apiToken = QStringLiteral("token-for-tests");
        core::DeploymentSettings::setCurrent(settings);
    }

    void init() {
        m_peer.reset();
        engine::PreferenceStore::deleteAll();
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"id", "1001"}, {"token", "session-1"}, {"Getpointplayer", "2"}, {"Getpointboot", "80.00"}})
            engine::PreferenceStore::setString(key, value);
        m_platform.clearCalls();
        engine::Platform::install(&m_platform);
        m_engine = std::make_unique<engine::Engine>();
        m_events = std::make_unique<engine::EventSystem>();
        RummyScenes::registerWith(m_engine->scenes());
        engine::GameObject* services = engine::GameObject::create(QStringLiteral("Services"));
        services->addComponent<core::LoaderUtil>();
        services->addComponent<core::SceneLoader>();
        services->addComponent<account::ImageUtil>();
    }

    void cleanup() {
        m_events.reset();
        m_engine.reset();
        engine::Platform::install(nullptr);
    }

    void getTableSendsTheStoredChoiceWithNulls() {
        openTable();
        const Json emit = emitsOf("get-table").at(0);
        QCOMPARE(emit["args"][0], Json({{"user_id", "1001"},
                                        {"token", "session-1"},
                                        {"no_of_players", "2"},
                                        {"tournament_id", nullptr},
                                        {"boot_value", "80.00"},
                                        {"Id", nullptr}}));
        // With two players the third seat on is hidden.
        QVERIFY(!find("Canvas/Table/Seat2")->activeSelf());
        QVERIFY(find("Canvas/Table/Seat1")->activeSelf());
    }

    void dealAndDrawFromTheDeck() {
        dealt();
        GameManager* hand = manager();
        QCOMPARE(hand->hand().cardCount(), 13);
        QCOMPARE(hand->hand().wildcardName(), QStringLiteral("bl9"));
        QVERIFY(find("Canvas/Table/wildcardlocation/WildCard"));
        QCOMPARE(connection()->openPileTop(), QStringLiteral("rs5"));
        QVERIFY(find("Canvas/Table/Discard_Area/rs5"));
        // The seats: the user's own first, the bot opposite with its timer running.
        QCOMPARE(text("Canvas/Table/Seat1/Name"), QStringLiteral("Ravi"));

        hand->clickedDeck();
        // A second tap while the card is on its way sends nothing.
        hand->clickedDeck();
        QVERIFY(stepUntil([this] { return emitsOf("get-card").size() == 1; }));
        m_peer.emitEvent("/rummy", "get-card",
                         {R"({"message":"Success","code":200,"card":[{"cards":"BP10"}]})"});
        QVERIFY(stepUntil([hand] { return hand->hand().cardCount() == 14; }));
        // The drawn card opens a group of its own.
        const RummyHand& cards = hand->hand();
        int groups = 0;
        for (const HandGroup& group : cards.groups())
            groups += group.empty() ? 0 : 1;
        QCOMPARE(cards.groups()[size_t(groups - 1)].size(), size_t(1));
        QCOMPARE(hand->drawnard, cards.groups()[size_t(groups - 1)].front().id);

        // Holding 14 cards, the deck refuses with a warning and no emit.
        hand->getcard = true;
        hand->clickedDeck();
        QCOMPARE(text("Canvas/Table/Warning"), GameManager::fourteenCardsText);
        settle();
        QCOMPARE(emitsOf("get-card").size(), size_t(1));
    }

    void aJokerOnThePileCannotBeTaken() {
        dealt("RP9");
        GameManager* hand = manager();
        hand->clickedPile();
        QVERIFY(toasts().contains(GameManager::jokerPickText));
        QVERIFY(hand->getcard);
        settle();
        QVERIFY(emitsOf("get-drop-card").empty());
    }

    void discardSendsOnceAndLandsOnTheServersWord() {
        dealt();
        GameManager* hand = manager();
        drawOne("BP10");
        const int drawn = hand->drawnard;
        hand->tapCard(drawn);
        hand->clickedDiscard();
        hand->clickedDiscard();
        QVERIFY(stepUntil([this] { return emitsOf("drop-card").size() == 1; }));
        settle();
        QCOMPARE(emitsOf("drop-card").size(), size_t(1));
        const Json drop = emitsOf("drop-card").at(0)["args"][0];
        QCOMPARE(drop["card"], Json("BP10"));
        QCOMPARE(hand->hand().cardCount(), 14);
        m_peer.emitEvent("/rummy", "drop-card", {R"({"message":"Success","code":200})"});
        QVERIFY(stepUntil([hand] { return hand->hand().cardCount() == 13; }));
        QCOMPARE(connection()->openPileTop(), QStringLiteral("rs5"));
        QVERIFY(find("Canvas/Table/Discard_Area/bp10"));
        // A second answer for the same discard changes nothing.
        m_peer.emitEvent("/rummy", "drop-card", {R"({"message":"Success","code":200})"});
        settle();
        QCOMPARE(hand->hand().cardCount(), 13);
    }

    void aRefusedDiscardKeepsTheCard() {
        dealt();
        GameManager* hand = manager();
        drawOne("BP10");
        hand->tapCard(hand->drawnard);
        hand->clickedDiscard();
        QVERIFY(stepUntil([this] { return emitsOf("drop-card").size() == 1; }));
        m_peer.emitEvent("/rummy", "drop-card", {R"({"message":"Not your turn","code":406})"});
        QVERIFY(stepUntil([this] { return toasts().contains("Not your turn"); }));
        QCOMPARE(hand->hand().cardCount(), 14);
        QVERIFY(!hand->discardInFlight());
    }

    void theTurnRunningOutThrowsTheDrawnCardLocally() {
        dealt();
        GameManager* hand = manager();
        drawOne("BP10");
        TableSeat* own = find("Canvas/Table/Seat0")->getComponent<TableSeat>();
        QVERIFY(stepUntil([own] { return own->timer->begin; }, 8.0));
        // The server moves the turn on: the user's timer stops with 14 cards held.
        m_peer.setJsonReply("/api/rummy/status", running("9001", "RS5"));
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        QVERIFY(stepUntil([hand] { return hand->hand().cardCount() == 13; }));
        QCOMPARE(hand->drawnard, 0);
        QVERIFY(emitsOf("drop-card").empty());
    }

    void aFinishSlotCardIsThrownWhenTheTurnRunsOut() {
        dealt();
        GameManager* hand = manager();
        drawOne("BP10");
        TableSeat* own = find("Canvas/Table/Seat0")->getComponent<TableSeat>();
        QVERIFY(stepUntil([own] { return own->timer->begin; }, 8.0));
        const int card = hand->hand().cards().front().id;
        hand->beginDrag(card);
        hand->dragCard(card, {5, 5});
        hand->releaseCard(card, find("Canvas/Table/FinishDesk"));
        QVERIFY(hand->finished);
        QVERIFY(find("Canvas/declaredialogue")->activeSelf());
        m_peer.setJsonReply("/api/rummy/status", running("9001", "RS5"));
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        QVERIFY(stepUntil([hand] { return !hand->finished; }));
        QVERIFY(!find("Canvas/declaredialogue")->activeSelf());
        QCOMPARE(hand->hand().cardCount(), 14);
        QVERIFY(stepUntil([hand, card] { return !hand->hand().card(card); }, 1.0));
        QCOMPARE(hand->hand().cardCount(), 13);
    }

    void dragRefusalsOfA13CardHand() {
        dealt();
        GameManager* hand = manager();
        const int card = hand->hand().cards().front().id;
        hand->beginDrag(card);
        hand->dragCard(card, {5, 5});
        hand->releaseCard(card, find("Canvas/Table/FinishDesk"));
        QCOMPARE(text("Canvas/Table/Warning"), GameManager::drawToFinishText);
        QVERIFY(!hand->finished);
        hand->beginDrag(card);
        hand->dragCard(card, {5, 5});
        hand->releaseCard(card, find("Canvas/Table/Discard_Area"));
        QCOMPARE(text("Canvas/Table/Warning"), GameManager::drawToDiscardText);
        QCOMPARE(hand->hand().cardCount(), 13);
    }

    void aLateStatusReplyIsDropped() {
        dealt();
        const LogCapture log;
        GameManager* hand = manager();
        // The first call's reply (the bot's turn) arrives after the second's (the user's).
        m_peer.setReply("POST", "/api/rummy/status",
                        {{"status", 200}, {"json", running("9001")}, {"delayMs", 300}, {"once", true}});
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        QVERIFY(stepUntil([this] { return statusCalls() == 2; }));
        m_peer.setJsonReply("/api/rummy/status", running("1001"));
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        QVERIFY(stepUntil([this] { return statusCalls() == 3; }));
        QVERIFY(stepUntil(
            [&log] { return log.contains("A status reply overtaken by a later call is dropped"); }, 4.0));
        settle();
        QVERIFY(hand->ischaal);
    }

    void theResultShowsOnceAndTheNextGameStarts() {
        dealt();
        m_peer.setJsonReply("/api/rummy/status", finished());
        m_peer.emitEvent("/rummy", "trigger", {"501"});
        QVERIFY(stepUntil([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        QCOMPARE(find("Canvas/ResultPanel/Rows")->childCount(), 2);
        // Row texts: name, result, score; a player without cards shows ten backs.
        QCOMPARE(text("Canvas/ResultPanel/Rows/RESULT_PENAL/Text1"), QStringLiteral("Looser"));
        QCOMPARE(find("Canvas/ResultPanel/Rows")->child(1)->findPath("Cards")->childCount(), 10);
        m_peer.emitEvent("/rummy", "trigger", {"501"});
        settle();
        QCOMPARE(connection()->gameDataListFinal.size(), size_t(1));
        // The first countdown runs 5 seconds, then the table resets and asks for the next game.
        QVERIFY(stepUntil([this] { return emitsOf("start-game").size() == 1; }, 7.0));
        QVERIFY(!find("Canvas/ResultPanel")->activeSelf());
        QCOMPARE(manager()->hand().cardCount(), 0);
        QCOMPARE(connection()->countdownTime, CachetaConnection::nextCountdown);
        // A late reply for the finished game shows nothing again.
        m_peer.emitEvent("/rummy", "trigger", {"call_status"});
        settle();
        QVERIFY(!find("Canvas/ResultPanel")->activeSelf());
    }

    void aHandForNoGameIsIgnored() {
        openTable();
        m_peer.emitEvent("/rummy", "my-card", {R"({"cards":[{"card":"RP2"}],"code":200})"});
        settle();
        QCOMPARE(manager()->hand().cardCount(), 0);
    }

    void refusedTableLeavesAndGoesHome() {
        openTable();
        m_peer.emitEvent("/rummy", "get-table", {R"({"message":"Low balance","table_data":[],"code":406})"});
        QVERIFY(stepUntil([this] { return toasts().contains("Low balance"); }));
        QVERIFY(stepUntil([this] { return emitsOf("leave-table").size() == 1; }, 2.0));
        QCOMPARE(emitsOf("leave-table").at(0)["args"][0]["no_of_players"], Json(nullptr));
    }

    void lobbyListsTablesAndOpensTheChoice() {
        m_peer.setJsonReply("/api/rummy/get_table_master",
                            {{"message", "Success"},
                             {"table_data",
                              {{{"point_value", "0.05"}, {"boot_value", "0.00"}, {"online_members", "1"}},
                               {{"point_value", "0.10"}, {"boot_value", "80.00"}, {"online_members", "4"}},
                               {{"point_value", "0.20"}, {"boot_value", "0"}, {"online_members", "0"}}}},
                             {"code", 200}});
        m_engine->scenes().loadDownloadableSceneAsync("PointTable");
        QVERIFY(stepUntil(
            [this] { return find("Canvas/Panel/List") && find("Canvas/Panel/List")->childCount() == 2; }));
        QCOMPARE(text("Canvas/Panel/List/Row/MinEntry"), QStringLiteral("80.00"));
        QCOMPARE(text("Canvas/Panel/List/Row/MaxPlayers"), QStringLiteral("2"));
        auto* lobby = find("Canvas/PointTable")->getComponent<PointRummyTableManager>();
        lobby->chooseSixPlayers();
        QVERIFY(stepUntil([this] { return text("Canvas/Panel/List/Row/MaxPlayers") == "6"; }));
        QCOMPARE(find("Canvas/Panel/List")->childCount(), 2);
        lobby->rummyScene("80.00", "6");
        lobby->rummyScene("0", "2");
        QCOMPARE(engine::PreferenceStore::getString("Getpointplayer"), QStringLiteral("6"));
        QVERIFY(stepUntil([this] { return m_engine->scenes().activeScene().name == "Rummy_13"; }, 5.0));
    }

    void aSeatedPlayerReturnsToTheTableAfterTwoSeconds() {
        m_peer.setJsonReply("/api/rummy/get_table_master",
                            {{"message", "Seated"},
                             {"table_data", {{{"boot_value", "800.00"}, {"no_of_players", "6"}}}},
                             {"code", 205}});
        m_engine->scenes().loadDownloadableSceneAsync("PointTable");
        QVERIFY(stepUntil([] { return engine::PreferenceStore::getString("Getpointboot") == "800.00"; }));
        QCOMPARE(engine::PreferenceStore::getString("Getpointplayer"), QStringLiteral("6"));
        GameTime::stepSeconds(1.5);
        QCOMPARE(m_engine->scenes().activeScene().name, QStringLiteral("PointTable"));
        QVERIFY(stepUntil([this] { return m_engine->scenes().activeScene().name == "Rummy_13"; }, 2.0));
    }

    void aSeatReplyWithoutItsSeatIsIgnored() {
        m_peer.setJsonReply("/api/rummy/get_table_master",
                            {{"message", "Seated"}, {"table_data", Json::array()}, {"code", 205}});
        m_engine->scenes().loadDownloadableSceneAsync("PointTable");
        QVERIFY(stepUntil([this] { return postsTo("/api/rummy/get_table_master") == 1; }));
        settle(3.0);
        QCOMPARE(m_engine->scenes().activeScene().name, QStringLiteral("PointTable"));
    }

private:
    void openTable() {
        m_peer.setJsonReply("/api/rummy/status", running("1001"));
        m_engine->scenes().loadDownloadableSceneAsync("Rummy_13");
        QVERIFY(stepUntil([this] { return !emitsOf("get-table").empty(); }));
    }

    // Seated, the game running on the user's turn with pileTop on the pile, and the hand dealt.
    void dealt(const char* pileTop = "RS5") {
        openTable();
        m_peer.setJsonReply("/api/rummy/status", running("1001", pileTop));
        m_peer.emitEvent("/rummy", "get-table",
                         {R"({"message":"Success","table_data":[{"table_id":"12"}],"code":200})"});
        m_peer.emitEvent("/rummy", "trigger", {"501"});
        QVERIFY(stepUntil([this] { return !emitsOf("my-card").empty(); }));
        QCOMPARE(emitsOf("my-card").at(0)["args"][0]["gameid"], Json("501"));
        Json cards = Json::array();
        for (const QString& code : Dealt)
            cards.push_back({{"card", code.toUpper().toStdString()}});
        m_peer.emitEvent("/rummy", "my-card", {Json({{"cards", cards}, {"code", 200}}).dump()});
        QVERIFY(stepUntil([this] { return manager()->hand().cardCount() == 13 && manager()->getcard; }));
    }

    void drawOne(const char* code) {
        manager()->clickedDeck();
        QVERIFY(stepUntil([this] { return emitsOf("get-card").size() == 1; }));
        m_peer.emitEvent(
            "/rummy", "get-card",
            {Json({{"message", "Success"}, {"code", 200}, {"card", {{{"cards", code}}}}}).dump()});
        QVERIFY(stepUntil([this] { return manager()->hand().cardCount() == 14; }));
    }

    std::vector<Json> emitsOf(const char* event) {
        std::vector<Json> found;
        for (const Json& socket : m_peer.socketRecords())
            if (socket["namespace"] == "/rummy")
                for (const Json& emit : socket["emits"])
                    if (emit["event"] == event)
                        found.push_back(emit);
        return found;
    }

    int postsTo(const char* path) {
        int count = 0;
        for (const Json& record : m_peer.httpRecords())
            count += record["path"] == path ? 1 : 0;
        return count;
    }
    int statusCalls() { return postsTo("/api/rummy/status"); }

    QStringList toasts() const {
        QStringList shown;
        for (const engine::RecordingPlatform::Call& call : m_platform.callsNamed(QStringLiteral("showToast")))
            shown.push_back(call.args.value(0).toString());
        return shown;
    }

    engine::GameObject* find(const QString& path) const { return m_engine->findPath(path); }
    QString text(const QString& path) const {
        engine::GameObject* object = find(path);
        engine::Text* label = object ? object->getComponent<engine::Text>() : nullptr;
        return label ? label->text() : QStringLiteral("<none at %1>").arg(path);
    }
    GameManager* manager() const { return find("Canvas/GameManager")->getComponent<GameManager>(); }
    CachetaConnection* connection() const {
        return find("Canvas/Manager")->getComponent<CachetaConnection>();
    }

    // Game time paced by real time, so replies and the delays that follow them both happen.
    static bool stepUntil(const std::function<bool()>& condition, double seconds = 5.0) {
        return GameTime::pacedUntil(condition, seconds);
    }
    static void settle(double seconds = 0.5) {
        GameTime::pacedUntil([] { return false; }, seconds, GameTime::Frame, 0);
    }

    PeerProcess m_peer;
    engine::RecordingPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::EventSystem> m_events;
};

QTEST_GUILESS_MAIN(TestPointTable)
#include "tst_pointtable.moc"
