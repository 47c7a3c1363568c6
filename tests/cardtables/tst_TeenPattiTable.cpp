#include "PeerProcess.h"
#include "account/ImageUtil.h"
#include "cardtables/CardTablesScenes.h"
#include "cardtables/teenpatti/CustomTableTP.h"
#include "cardtables/teenpatti/TableChoice.h"
#include "cardtables/teenpatti/TeenPattiPrivateHandler.h"
#include "cardtables/teenpatti/TeenPattiSeat.h"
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
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/GameTime.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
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

    // The stakes, the pot, the table's limits and the balances show every digit with the currency sign: a
    // float stake of 12345.75 showed as 12345.8.
    void amountsShowToTheCent() {
        openTable();
        Json reply = running();
        reply["table_amount"] = "12345.75";
        reply["game_amount"] = 1234567.89;
        reply["table_users"][1]["wallet"] = "1234567.89";
        reply["all_users"] = reply["table_users"];
        table()->applyStatus(record(reply));
        QCOMPARE(table()->blindText->text(), QStringLiteral("\u20B912345.75"));
        QCOMPARE(table()->blind2xText->text(), QStringLiteral("\u20B924691.50"));
        QCOMPARE(table()->potText->text(), QStringLiteral("\u20B91234567.89"));
        QCOMPARE(table()->bootText->text(), QStringLiteral("1. Boot Value - \u20B910.00"));
        QCOMPARE(table()->potLimitText->text(), QStringLiteral("2. Pot Value - \u20B92560.00"));
        QCOMPARE(table()->maxBlindText->text(), QStringLiteral("3. Max Blind - \u20B9320.00"));
        QCOMPARE(table()->profiles[0]->walletText->text(), QStringLiteral("\u20B91234567.89"));
        QCOMPARE(table()->profiles[1]->walletText->text(), QStringLiteral("\u20B9500.00"));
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

    void theSeatsDrawTheirPlayersPictures() {
        m_peer.setReply("GET", "/data/post/tp-ravi.png", {{"base64", greenPng().toBase64().toStdString()}});
        m_peer.setReply("GET", "/data/post/tp-meena.png", {{"status", 404}, {"text", "gone"}});
        openTable();
        Json reply = running();
        reply["table_users"][0]["profile_pic"] = "tp-ravi.png";
        reply["table_users"][2]["profile_pic"] = "tp-meena.png";
        // Every status names the seats' pictures again.
        for (int push = 0; push < 20; ++push) {
            table()->applyStatus(record(reply));
            settle(0.05);
        }
        engine::Image* ravi = seatPicture("Ravi");
        engine::Image* meena = seatPicture("Meena");
        QVERIFY(ravi && meena);
        QVERIFY(stepUntil([ravi] { return ravi->sprite().name().endsWith("/data/post/tp-ravi.png"); }));
        QVERIFY(ravi->gameObject()->activeInHierarchy());
        QCOMPARE(ravi->color(), QColor(Qt::white));
        QImage drawn(68, 68, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        ravi->paint(painter, QRectF(0, 0, 68, 68));
        painter.end();
        QCOMPARE(drawn.pixelColor(34, 34).rgb(), QColor(Qt::green).rgb());
        QCOMPARE(drawn.pixelColor(1, 1).alpha(), 0);
        // A picture that cannot come leaves the seat's circle as it was, and is not asked for again.
        QVERIFY(meena->sprite().isNull());
        QCOMPARE(meena->color().alpha(), 0);
        QCOMPARE(gets("/data/post/tp-ravi.png"), 1);
        QCOMPARE(gets("/data/post/tp-meena.png"), 1);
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

    static QByteArray greenPng() {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // The picture of the seat whose name shows player.
    engine::Image* seatPicture(const QString& player) const {
        for (int seat = 0; seat < 5; ++seat)
            if (text(QStringLiteral("Canvas/Table/Seat%1/Name").arg(seat)) == player)
                return find(QStringLiteral("Canvas/Table/Seat%1/Picture").arg(seat))
                    ->getComponent<engine::Image>();
        return nullptr;
    }

    int gets(const QString& path) {
        int count = 0;
        for (const Json& record : m_peer.httpRecords())
            count += record["method"] == "GET" && record["path"] == path.toStdString() ? 1 : 0;
        return count;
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

    // Game time paced by real time, so replies and the delays that follow them both happen in the limit.
    static bool stepUntil(const std::function<bool()>& condition, double seconds = 5.0) {
        const double end = engine::Time::unscaledTime() + seconds;
        QTimer wake;
        wake.start(4);
        QEventLoop loop;
        while (engine::Time::unscaledTime() < end) {
            QCoreApplication::processEvents();
            if (condition())
                return true;
            loop.processEvents(QEventLoop::WaitForMoreEvents);
            engine::Engine::instance().step(GameTime::Frame);
        }
        return condition();
    }
    static void settle(double seconds = 0.5) {
        stepUntil([] { return false; }, seconds);
    }

    PeerProcess m_peer;
    engine::RecordingPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::EventSystem> m_events;
};

QTEST_GUILESS_MAIN(TestTeenPattiTable)
#include "tst_TeenPattiTable.moc"
