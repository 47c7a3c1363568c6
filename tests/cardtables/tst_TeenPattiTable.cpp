#include "PeerProcess.h"
#include "account/ImageUtil.h"
#include "cardtables/CardTablesScenes.h"
#include "cardtables/teenpatti/CustomTableTP.h"
#include "cardtables/teenpatti/TableChoice.h"
#include "cardtables/teenpatti/TeenPattiPrivateHandler.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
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
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/GameTime.h"

#include <QtTest>

using Json = PeerProcess::Json;
using namespace cardtables;

namespace {

Json seat(const char* id, const char* name) {
    return {{"user_id", id}, {"name", name}, {"wallet", "500.00"}, {"profile_pic", ""}};
}

Json player(const char* id, const char* name, const char* packed = "0") {
    return {{"user_id", id}, {"name", name}, {"packed", packed}, {"seen", "0"}};
}

// A running game of three whose turn is chaal's, with one boot row in the log.
Json running(const char* chaal = "1001") {
    return {{"table_users", {seat("9101", "Ravi"), seat("1001", "Asha"), seat("9102", "Meena")}},
            {"table_detail", {{"boot_value", "10"}, {"pot_limit", "2560"}, {"maximum_blind", "320"}}},
            {"active_game_id", "701"},
            {"game_status", 1},
            {"table_amount", "10"},
            {"game_log", {{{"user_id", "9102"}, {"plus", "0"}, {"seen", "0"}, {"amount", "10"}}}},
            {"game_users", {player("1001", "Asha"), player("9101", "Ravi"), player("9102", "Meena")}},
            {"chaal", chaal},
            {"game_amount", "30"},
            {"code", 200}};
}

TPGameResponseData record(const Json& body) {
    return records::parse<TPGameResponseData>(body.dump()).value();
}

QStringList g_logged;

void keepLogLine(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArray(context.category) == "cardtables")
        g_logged << message;
}

} // namespace

// The teen patti table and its choice against the stand-in peer, which plays the server's part by script.
class TestTeenPattiTable : public QObject {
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
                 {"id", "1001"}, {"token", "session-1"}, {"wallet", "1250.50"}, {"Gettpboot", "10"}})
            engine::PreferenceStore::setString(key, value);
        engine::Platform::install(&m_platform);
        m_engine = std::make_unique<engine::Engine>();
        m_events = std::make_unique<engine::EventSystem>();
        registerScenes(m_engine->scenes());
        engine::GameObject* services = engine::GameObject::create(QStringLiteral("Services"));
        services->addComponent<core::LoaderUtil>();
        services->addComponent<core::SceneLoader>();
        services->addComponent<account::ImageUtil>();
        m_engine->scenes().loadDownloadableSceneAsync("TeenPatti_GamePlay");
        QVERIFY(stepUntil([this] { return find("Canvas/TableChoice") != nullptr; }));
    }

    void cleanup() {
        m_events.reset();
        m_engine.reset();
        engine::Platform::install(nullptr);
    }

    void aJoinReplyWithoutASeatStartsNothing() {
        openTable();
        QCOMPARE(emitsOf("get-table").at(0)["args"][0],
                 Json({{"user_id", "1001"}, {"token", "session-1"}, {"boot_value", "10"}}));
        for (const char* reply : {R"({"message":"Busy","table_data":[],"code":200})",
                                  R"({"message":"Seated","table_data":[{"table_id":"9"}],"code":205})"})
            m_peer.emitEvent("/teenpatti", "get-table", {reply});
        settle(3.0);
        QVERIFY(table()->TableID.isEmpty());
        QVERIFY(emitsOf("start-game").empty());

        m_peer.emitEvent("/teenpatti", "get-table",
                         {R"({"message":"Success","table_data":[{"table_id":"21"}],"code":200})"});
        QVERIFY(stepUntil([this] { return !emitsOf("start-game").empty(); }, 10.0));
        QCOMPARE(table()->TableID, QStringLiteral("21"));
        QCOMPARE(text("Canvas/Table/TableId"), QStringLiteral("Table ID: 21"));
    }

    void theSideShowAsksTheNearestPlayerStillIn() {
        openTable();
        Json reply = running();
        reply["game_users"] = Json::array();
        table()->applyStatus(record(reply));
        table()->GameSideShow();
        settle();
        QVERIFY(emitsOf("slide-show").empty());

        // The user moves first; the last player packed, so the one before him is asked.
        reply = running();
        reply["game_users"][2]["packed"] = "1";
        table()->applyStatus(record(reply));
        table()->GameSideShow();
        QVERIFY(stepUntil([this] { return !emitsOf("slide-show").empty(); }));
        QCOMPARE(emitsOf("slide-show").at(0)["args"][0]["prev_user_id"], Json("9101"));
    }

    void aSideShowAnswerGoesToTheNewestRequest() {
        openTable();
        Json reply = running("9101");
        reply["slide_show"] = {
            {{"id", "3"}, {"user_id", "9101"}, {"prev_id", "1001"}, {"status", "2"}, {"name", "Ravi"}},
            {{"id", "4"}, {"user_id", "9102"}, {"prev_id", "1001"}, {"status", "0"}, {"name", "Meena"}}};
        table()->applyStatus(record(reply));
        QVERIFY(find("Canvas/Table/SideShowRequest")->activeSelf());
        QVERIFY(text("Canvas/Table/SideShowRequest/Message").startsWith("Meena"));
        table()->slideshowyes();
        QVERIFY(stepUntil([this] { return !emitsOf("do-slide-show").empty(); }));
        const Json answer = emitsOf("do-slide-show").at(0)["args"][0];
        QCOMPARE(answer["slide_id"], Json("4"));
        QCOMPARE(answer["type"], Json("1"));
        QVERIFY(!find("Canvas/Table/SideShowRequest")->activeSelf());
    }

    void theShowPanelHoldsTheTwoPlayersStillIn() {
        openTable();
        table()->applyStatus(record(running()));
        Json reply = running("");
        reply["game_status"] = 2;
        reply["winner_user_id"] = "9101";
        reply["game_users"][0]["packed"] = "1";
        for (int i : {1, 2})
            for (const char* card : {"card1", "card2", "card3"})
                reply["game_users"][i][card] = i == 1 ? "rpa" : "bl2";
        table()->applyStatus(record(reply));
        QVERIFY(stepUntil([this] { return find("Canvas/Table/ShowPanel")->activeSelf(); }));
        QCOMPARE(text("Canvas/Table/ShowPanel/Left/Name"), QStringLiteral("Ravi"));
        QCOMPARE(text("Canvas/Table/ShowPanel/Right/Name"), QStringLiteral("Meena"));
        QVERIFY(stepUntil([this] { return text("Canvas/Table/ShowPanel/Result") == "Ravi wins"; }, 5.0));
    }

    void leavingClosesTheConnectionAndStopsDrawing() {
        openTable();
        table()->leave();
        QVERIFY(stepUntil([this] { return !emitsOf("leave-table").empty(); }));
        QCOMPARE(emitsOf("leave-table").at(0)["args"][0]["user_id"], Json("1001"));
        m_peer.emitEvent("/teenpatti", "leave-table", {R"({"message":"Success","code":200})"});
        QVERIFY(stepUntil([this] {
            for (const Json& socket : m_peer.socketRecords())
                if (socket["namespace"] == "/teenpatti" && socket["disconnect"].is_null())
                    return false;
            return true;
        }));
        const int before = statusCalls();
        m_peer.emitEvent("/teenpatti", "trigger", {"call_status"});
        settle();
        QCOMPARE(statusCalls(), before);
    }

    void aMoveIsLoggedWithoutTheToken() {
        openTable();
        g_logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepLogLine);
        table()->Chaal();
        qInstallMessageHandler(previous);
        QVERIFY(stepUntil([this] { return !emitsOf("chaal").empty(); }));
        QCOMPARE(emitsOf("chaal").at(0)["args"][0]["token"], Json("session-1"));
        const QString line = g_logged.filter("emit chaal").value(0);
        QVERIFY2(line.contains("\"user_id\":\"1001\""), qPrintable(line));
        QVERIFY2(!line.contains("session-1") && !line.contains("token"), qPrintable(line));
    }

    void onlyABootFromOneUpToTheWalletIsSent_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("negative") << "-5"
                                  << "";
        QTest::newRow("over the wallet") << "2000"
                                         << "";
        QTest::newRow("five") << "5"
                              << "5";
    }
    void onlyABootFromOneUpToTheWalletIsSent() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        m_peer.setJsonReply("/api/game/get_private_table",
                            {{"message", "Success"}, {"table_id", 5001}, {"code", 200}});
        m_peer.setJsonReply("/api/game/get_customise_table", {{"message", "Success"}, {"code", 200}});
        engine::GameObject* privatePanel = find("Canvas/TableChoice/PrivatePanel");
        privatePanel->setActive(true);
        find("Canvas/TableChoice/PrivatePanel/BootInput")->getComponent<engine::InputField>()->setText(typed);
        privatePanel->getComponent<TeenPattiPrivateHandler>()->createtable();
        engine::GameObject* customPanel = find("Canvas/TableChoice/CustomPanel");
        customPanel->setActive(true);
        find("Canvas/TableChoice/CustomPanel/BootInput")->getComponent<engine::InputField>()->setText(typed);
        customPanel->getComponent<CustomTableTP>()->createtable();
        if (!sent.isEmpty())
            QVERIFY(stepUntil([this] {
                return !bootsSentTo("/api/game/get_private_table").isEmpty() &&
                       !bootsSentTo("/api/game/get_customise_table").isEmpty();
            }));
        settle();
        for (const char* path : {"/api/game/get_private_table", "/api/game/get_customise_table"})
            QCOMPARE(bootsSentTo(path), sent.isEmpty() ? QStringList() : QStringList{sent});
    }

    void theCustomPanelSendsTheSliderWhenNothingIsTyped() {
        m_peer.setJsonReply("/api/game/get_customise_table", {{"message", "Success"}, {"code", 200}});
        engine::GameObject* customPanel = find("Canvas/TableChoice/CustomPanel");
        customPanel->setActive(true);
        customPanel->getComponent<CustomTableTP>()->createtable();
        QVERIFY(stepUntil([this] { return find("Canvas/Table")->activeSelf(); }));
        QCOMPARE(bootsSentTo("/api/game/get_customise_table"), QStringList{"1"});
        QCOMPARE(engine::PreferenceStore::getString("Gettpboot"), QStringLiteral("1"));
        QVERIFY(!find("Canvas/TableChoice")->activeSelf());
    }

private:
    void openTable() {
        m_peer.setJsonReply("/api/game/status", running());
        openChosenTable(table(), find("Canvas/TableChoice"));
        QVERIFY(stepUntil([this] { return !emitsOf("get-table").empty(); }));
    }

    std::vector<Json> emitsOf(const char* event) {
        std::vector<Json> found;
        for (const Json& socket : m_peer.socketRecords())
            if (socket["namespace"] == "/teenpatti")
                for (const Json& emit : socket["emits"])
                    if (emit["event"] == event)
                        found.push_back(emit);
        return found;
    }

    QStringList bootsSentTo(const char* path) {
        QStringList boots;
        for (const Json& record : m_peer.httpRecords())
            if (record["path"] == path)
                for (const Json& field : record["urlencoded"])
                    if (field["name"] == "boot_value")
                        boots << QString::fromStdString(field["value"].get<std::string>());
        return boots;
    }

    int statusCalls() {
        int count = 0;
        for (const Json& record : m_peer.httpRecords())
            count += record["path"] == "/api/game/status" ? 1 : 0;
        return count;
    }

    engine::GameObject* find(const QString& path) const { return m_engine->findPath(path); }
    QString text(const QString& path) const {
        engine::GameObject* object = find(path);
        engine::Text* label = object ? object->getComponent<engine::Text>() : nullptr;
        return label ? label->text() : QStringLiteral("<none at %1>").arg(path);
    }
    TeenPattiSocketManager* table() const {
        return find("Canvas/Table")->getComponent<TeenPattiSocketManager>();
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

QTEST_GUILESS_MAIN(TestTeenPattiTable)
#include "tst_TeenPattiTable.moc"
