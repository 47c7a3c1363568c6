#include "account/ImageUtil.h"
#include "cardtables/CardTablesScenes.h"
#include "cardtables/teenpatti/CustomTableTP.h"
#include "cardtables/teenpatti/TableChoice.h"
#include "cardtables/teenpatti/TeenPattiPrivateHandler.h"
#include "cardtables/teenpatti/TeenPattiSeat.h"
#include "cardtables/teenpatti/TeenPattiSocketManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/LoaderUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/GameTime.h"
#include "support/TableFixture.h"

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
class TestTeenPattiTable : public QObject, public support::TableFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(startPeer(QStringLiteral("token-for-tests")), qPrintable(m_peer.lastError()));
    }

    void init() {
        setUp({{"id", "1001"}, {"token", "session-1"}, {"wallet", "1250.50"}, {"Gettpboot", "10"}});
        registerScenes(m_engine->scenes());
        keepServices<core::LoaderUtil, core::SceneLoader, account::ImageUtil>();
        m_engine->scenes().loadDownloadableSceneAsync("TeenPatti_GamePlay");
        QVERIFY(stepPaced([this] { return find("Canvas/TableChoice") != nullptr; }));
    }

    void cleanup() { tearDown(); }

    void aJoinReplyWithoutASeatStartsNothing() {
        openTable();
        QCOMPARE(emitsOf("get-table").at(0)["args"][0],
                 Json({{"user_id", "1001"}, {"token", "session-1"}, {"boot_value", "10"}}));
        for (const char* reply : {R"({"message":"Busy","table_data":[],"code":200})",
                                  R"({"message":"Seated","table_data":[{"table_id":"9"}],"code":205})"})
            m_peer.emitEvent("/teenpatti", "get-table", {reply});
        settlePaced(3.0);
        QVERIFY(table()->TableID.isEmpty());
        QVERIFY(emitsOf("start-game").empty());

        m_peer.emitEvent("/teenpatti", "get-table",
                         {R"({"message":"Success","table_data":[{"table_id":"21"}],"code":200})"});
        QVERIFY(stepPaced([this] { return !emitsOf("start-game").empty(); }, 10.0));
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
        settlePaced();
        QVERIFY(emitsOf("slide-show").empty());

        // The user moves first; the last player packed, so the one before him is asked.
        reply = running();
        reply["game_users"][2]["packed"] = "1";
        table()->applyStatus(record(reply));
        table()->GameSideShow();
        QVERIFY(stepPaced([this] { return !emitsOf("slide-show").empty(); }));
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
        QVERIFY(stepPaced([this] { return !emitsOf("do-slide-show").empty(); }));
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
        QVERIFY(stepPaced([this] { return find("Canvas/Table/ShowPanel")->activeSelf(); }));
        QCOMPARE(text("Canvas/Table/ShowPanel/Left/Name"), QStringLiteral("Ravi"));
        QCOMPARE(text("Canvas/Table/ShowPanel/Right/Name"), QStringLiteral("Meena"));
        QVERIFY(stepPaced([this] { return text("Canvas/Table/ShowPanel/Result") == "Ravi wins"; }, 5.0));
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
            settlePaced(0.05);
        }
        engine::Image* ravi = seatPicture("Ravi");
        engine::Image* meena = seatPicture("Meena");
        QVERIFY(ravi && meena);
        QVERIFY(stepPaced([ravi] { return ravi->sprite().name().endsWith("/data/post/tp-ravi.png"); }));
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
        QVERIFY(stepPaced([this] { return !emitsOf("leave-table").empty(); }));
        QCOMPARE(emitsOf("leave-table").at(0)["args"][0]["user_id"], Json("1001"));
        m_peer.emitEvent("/teenpatti", "leave-table", {R"({"message":"Success","code":200})"});
        QVERIFY(stepPaced([this] {
            for (const Json& socket : m_peer.socketRecords())
                if (socket["namespace"] == "/teenpatti" && socket["disconnect"].is_null())
                    return false;
            return true;
        }));
        const int before = statusCalls();
        m_peer.emitEvent("/teenpatti", "trigger", {"call_status"});
        settlePaced();
        QCOMPARE(statusCalls(), before);
    }

    void aMoveIsLoggedWithoutTheToken() {
        openTable();
        g_logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepLogLine);
        table()->Chaal();
        qInstallMessageHandler(previous);
        QVERIFY(stepPaced([this] { return !emitsOf("chaal").empty(); }));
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
            QVERIFY(stepPaced([this] {
                return !bootsSentTo("/api/game/get_private_table").isEmpty() &&
                       !bootsSentTo("/api/game/get_customise_table").isEmpty();
            }));
        settlePaced();
        for (const char* path : {"/api/game/get_private_table", "/api/game/get_customise_table"})
            QCOMPARE(bootsSentTo(path), sent.isEmpty() ? QStringList() : QStringList{sent});
    }

    void theCustomPanelSendsTheSliderWhenNothingIsTyped() {
        m_peer.setJsonReply("/api/game/get_customise_table", {{"message", "Success"}, {"code", 200}});
        engine::GameObject* customPanel = find("Canvas/TableChoice/CustomPanel");
        customPanel->setActive(true);
        customPanel->getComponent<CustomTableTP>()->createtable();
        QVERIFY(stepPaced([this] { return find("Canvas/Table")->activeSelf(); }));
        QCOMPARE(bootsSentTo("/api/game/get_customise_table"), QStringList{"1"});
        QCOMPARE(engine::PreferenceStore::getString("Gettpboot"), QStringLiteral("1"));
        QVERIFY(!find("Canvas/TableChoice")->activeSelf());
    }

    // The server's yes (200, or 406 for a table it already holds) keeps the boot and opens the table; any
    // other code shows its message and changes nothing.
    void aTableRequestFollowsTheVerdict_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("made");
        for (const char* panel : {"PrivatePanel", "CustomPanel"}) {
            QTest::addRow("%s made", panel) << panel << 200 << true;
            QTest::addRow("%s already held", panel) << panel << 406 << true;
            QTest::addRow("%s refused", panel) << panel << 403 << false;
        }
    }
    void aTableRequestFollowsTheVerdict() {
        QFETCH(QString, panel);
        QFETCH(int, code);
        QFETCH(bool, made);
        const Json reply = {{"message", "No table for you"}, {"table_id", 5001}, {"code", code}};
        m_peer.setJsonReply("/api/game/get_private_table", reply);
        m_peer.setJsonReply("/api/game/get_customise_table", reply);
        createAt(panel, "5");
        QVERIFY(stepPaced([this] {
            return requests("/api/game/get_private_table") + requests("/api/game/get_customise_table") == 1;
        }));
        settlePaced();
        QCOMPARE(find("Canvas/Table")->activeSelf(), made);
        QCOMPARE(find("Canvas/TableChoice")->activeSelf(), !made);
        QCOMPARE(engine::PreferenceStore::getString("Gettpboot"), made ? QString("5") : QString("10"));
        QCOMPARE(toasts(), made ? QStringList() : QStringList{"No table for you"});
        // Only a private table is named by the reply and marked as the player's own.
        const bool own = made && panel == "PrivatePanel";
        QCOMPARE(engine::PreferenceStore::getString("table_id"), own ? QString("5001") : QString());
        QCOMPARE(engine::PreferenceStore::getString("create"), own ? QString("create") : QString());
    }

    void aBootNotAllowedSaysWhy_data() {
        const QString custom = QStringLiteral("CustomPanel");
        const QString aboveWallet = QStringLiteral("You cannot enter an amount greater than your wallet");
        const QString range = QStringLiteral("Choose a boot from 1 up to your wallet");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("custom, above the wallet") << custom << "2000" << aboveWallet;
        QTest::newRow("custom, zero") << custom << "0" << range;
        // The private panel names the range whatever the boot.
        QTest::newRow("private, above the wallet") << QStringLiteral("PrivatePanel") << "2000" << range;
    }
    void aBootNotAllowedSaysWhy() {
        QFETCH(QString, panel);
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        createAt(panel, typed);
        QCOMPARE(toasts(), QStringList{toast});
    }

    void oneTableRequestAtATime() {
        for (const char* path : {"/api/game/get_private_table", "/api/game/get_customise_table"})
            m_peer.setReply("POST", path, {{"json", {{"message", "Busy"}, {"code", 403}}}, {"delayMs", 300}});
        for (const char* panel : {"PrivatePanel", "CustomPanel"}) {
            createAt(panel, "5");
            createAt(panel, "6");
        }
        QVERIFY(stepPaced([this] { return toasts().count("Busy") == 2; }));
        QCOMPARE(bootsSentTo("/api/game/get_private_table"), QStringList{"5"});
        QCOMPARE(bootsSentTo("/api/game/get_customise_table"), QStringList{"5"});
        // Once answered, the panel asks again.
        createAt("CustomPanel", "6");
        QVERIFY(stepPaced([this] { return toasts().count("Busy") == 3; }));
        QCOMPARE(bootsSentTo("/api/game/get_customise_table"), (QStringList{"5", "6"}));
    }

    // Closing a panel while its request is out drops the request; opened again, the panel asks again.
    void aPanelClosedMidRequestAsksAgain_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("join");
        QTest::newRow("private, create") << "PrivatePanel"
                                         << "/api/game/get_private_table" << false;
        QTest::newRow("private, join") << "PrivatePanel"
                                       << "/api/game/join_table" << true;
        QTest::newRow("custom, create") << "CustomPanel"
                                        << "/api/game/get_customise_table" << false;
    }
    void aPanelClosedMidRequestAsksAgain() {
        QFETCH(QString, panel);
        QFETCH(QString, path);
        QFETCH(bool, join);
        m_peer.setReply(
            "POST", path,
            {{"json", {{"message", "Success"}, {"table_id", 5001}, {"code", 200}}}, {"delayMs", 300}});
        const auto ask = [&] {
            if (join)
                joinAt("5001");
            else
                createAt(panel, "5");
        };
        const std::string asked = path.toStdString();
        ask();
        QVERIFY(stepPaced([&] { return requests(asked) == 1; }));
        find("Canvas/TableChoice/" + panel)->setActive(false);
        ask();
        QVERIFY(stepPaced([&] { return requests(asked) == 2; }, 20.0));
        QVERIFY(stepPaced([this] { return find("Canvas/Table")->activeSelf(); }, 20.0));
    }

private:
    // Types boot into the panel's boot field and taps its create button.
    void createAt(const QString& panel, const QString& boot) {
        find("Canvas/TableChoice/" + panel)->setActive(true);
        find("Canvas/TableChoice/" + panel + "/BootInput")->getComponent<engine::InputField>()->setText(boot);
        if (panel == "PrivatePanel")
            find("Canvas/TableChoice/" + panel)->getComponent<TeenPattiPrivateHandler>()->createtable();
        else
            find("Canvas/TableChoice/" + panel)->getComponent<CustomTableTP>()->createtable();
    }

    // Types code into the private panel's join field and taps its join button.
    void joinAt(const QString& code) {
        find("Canvas/TableChoice/PrivatePanel")->setActive(true);
        find("Canvas/TableChoice/PrivatePanel/JoinCode")->getComponent<engine::InputField>()->setText(code);
        find("Canvas/TableChoice/PrivatePanel")->getComponent<TeenPattiPrivateHandler>()->JoinTPPrivate();
    }

    void openTable() {
        m_peer.setJsonReply("/api/game/status", running());
        openChosenTable(table(), find("Canvas/TableChoice"));
        QVERIFY(stepPaced([this] { return !emitsOf("get-table").empty(); }));
    }

    std::vector<Json> emitsOf(const char* event) { return emitsOn("/teenpatti", event); }

    QStringList bootsSentTo(const char* path) {
        QStringList boots;
        for (const Json& record : m_peer.httpRecords())
            if (record["path"] == path)
                for (const Json& field : record["urlencoded"])
                    if (field["name"] == "boot_value")
                        boots << QString::fromStdString(field["value"].get<std::string>());
        return boots;
    }

    int statusCalls() { return requests("/api/game/status"); }

    // The picture of the seat whose name shows player.
    engine::Image* seatPicture(const QString& player) const {
        for (int seat = 0; seat < 5; ++seat)
            if (text(QStringLiteral("Canvas/Table/Seat%1/Name").arg(seat)) == player)
                return find(QStringLiteral("Canvas/Table/Seat%1/Picture").arg(seat))
                    ->getComponent<engine::Image>();
        return nullptr;
    }

    TeenPattiSocketManager* table() const {
        return find("Canvas/Table")->getComponent<TeenPattiSocketManager>();
    }
};

QTEST_GUILESS_MAIN(TestTeenPattiTable)
#include "tst_TeenPattiTable.moc"
