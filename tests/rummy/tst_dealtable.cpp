/*
 * Drives the deals table, its points sheet and its lobby through a scripted server peer, checking
 * both what the screen shows and what it sends. A table test opens the table, sets the status
 * reply and then pushes a "trigger" event; the trigger makes the client fetch that reply, so the
 * reply has to be in place before the event goes out. Conditions are awaited with stepPaced, while
 * the absence of an emit is checked after a settle. The data test of the points sheet calls the
 * rules directly. The stored preferences are the same at the start of each test.
 */
#include "RummyTableFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rummy/table/DealRules.h"
#include "rummy/table/PointsTable.h"

#include <QtTest>

using Json = PeerProcess::Json;
using namespace rummy;

namespace {

// A finished deal the bot won over the user, who dropped; tableWinner "0" while the series goes on.
Json finished(const char* tableWinner, const Json& points = Json::array(), const char* game = "701") {
    // Ids, flags and amounts go as strings, while game_status and code are numbers. A packed value
    // of "1" marks user 1001 as dropped and "0" leaves 9001 in. Tests that need a running deal
    // copy this reply and set game_status to 1.
    return {{"message", "Success"},
            {"table_users", {tableUser("1001", "Asha"), tableUser("9001", "Ravi")}},
            {"table_detail", {{"boot_value", "40.00"}}},
            {"active_game_id", game},
            {"game_status", 2},
            {"game_users",
             {{{"user_id", "1001"}, {"name", "Asha"}, {"packed", "1"}},
              {{"user_id", "9001"}, {"name", "Ravi"}, {"packed", "0"}}}},
            {"points", points},
            {"winner_user_id", "9001"},
            {"table_winner_id", tableWinner},
            {"joker", "BL9"},
            {"drop_card", Json::array()},
            {"code", 200}};
}

} // namespace

// The deals table and its lobby against the stand-in peer: the seat request with the chosen table, the
// deal after deal until the server names the table's winner, the result labels, the points lines per deal
// and the lobby's choice.
class TestDealTable : public QObject, public RummyTableFixture {
    Q_OBJECT

private Q_SLOTS:
    // The peer starts once for the whole class. If this fails, Qt Test skips the test functions,
    // and the message carries the peer's own error.
    void initTestCase() { QVERIFY2(startRummyPeer(), qPrintable(m_peer.lastError())); }

    // The lobby's choice as the table reads it: two players, boot 40, table 31. Set again before
    // each test, it replaces what a lobby test stored, such as table 32.
    void init() {
        setUpRummy({{"id", "1001"},
                    {"token", "session-1"},
                    {"Getdealplayer", "2"},
                    {"Getdealboot", "40"},
                    {"Getdealid", "31"}});
    }

    void cleanup() { tearDown(); }

    void pointsLines_data() {
        QTest::addColumn<Json>("points");
        QTest::addColumn<QStringList>("lines");
        // pointsLine takes the user, the deal's points and the running total. A cell prints the
        // total first and the deal's points in brackets.
        QTest::newRow("one deal") << Json{pointsLine("1001", 40, 40), pointsLine("9001", 0, 0)}
                                  << QStringList{"40 (40)|0 (0)"};
        // Asha's second deal adds 20 to her 40, so her cell reads "60 (20)"; Ravi goes from 0 to
        // 10. Four entries fold into two rows, one per deal.
        QTest::newRow("two deals") << Json{pointsLine("1001", 40, 40), pointsLine("9001", 0, 0),
                                           pointsLine("1001", 20, 60), pointsLine("9001", 10, 10)}
                                   << QStringList{"40 (40)|0 (0)", "60 (20)|10 (10)"};
        // With one player's entry present the row still has a cell for the other, left empty, so
        // the expected text ends in a bar. Reading at(1) in the test depends on that cell.
        QTest::newRow("half a deal") << Json{pointsLine("1001", 40, 40)} << QStringList{"40 (40)|"};
    }
    void pointsLines() {
        QFETCH(Json, points);
        QFETCH(QStringList, lines);
        const PoolRules::PointsSheet sheet = DealRules::pointsSheet(points.get<std::vector<Pointss>>());
        QStringList got;
        // Each row is flattened to "first|second", so the whole sheet compares as one list and a
        // missing or extra row shows as a difference in length.
        for (const std::vector<QString>& line : sheet.rows)
            got << line.at(0) + "|" + line.at(1);
        QCOMPARE(got, lines);
        QCOMPARE(sheet.headers.at(0), QStringLiteral("Player 1 Asha"));
    }

    // The stored strings go out unchanged, so the boot is "40" and the player count "2", both
    // text. The comparison covers the whole object: an extra key, a missing one or a tournament_id
    // that is not null fails it.
    void theSeatRequestCarriesTheChosenTable() {
        openTable();
        QCOMPARE(emitsOf("get-table").at(0)["args"][0], Json({{"user_id", "1001"},
                                                              {"token", "session-1"},
                                                              {"no_of_players", "2"},
                                                              {"tournament_id", nullptr},
                                                              {"boot_value", "40"},
                                                              {"Id", "31"}}));
    }

    void theNextDealFollowsUntilTheTableHasAWinner() {
        openTable();
        m_peer.setJsonReply("/api/RummyDeal/status", finished("0"));
        m_peer.emitEvent("/rummy_deal", "trigger", {"701"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        QCOMPARE(text("Canvas/ResultPanel/Countdown"), QStringLiteral("New game starts in 14!"));
        // Every player but the winner lost the deal, the one who dropped included.
        QCOMPARE(textsUnder("Canvas/ResultPanel/Rows").count("\"Looser\""), 1);
        QVERIFY(!textsUnder("Canvas/ResultPanel/Rows").contains("\"Dropped\""));
        // The limit of 16 seconds leaves room for the countdown seen at 14 to run out. The wait
        // ends as soon as the one start-game is there.
        QVERIFY(stepPaced([this] { return emitsOf("start-game").size() == 1; }, 16.0));
    }

    void theTablesWinnerEndsTheSeries_data() {
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QString>("line");
        QTest::newRow("the user") << "1001"
                                  << "Congratulations!! You won!";
        QTest::newRow("the bot") << "9001"
                                 << "Better Luck Next Time!! You Lost";
    }
    // The bot wins the deal itself in both rows, since winner_user_id stays "9001". The line on
    // the panel can therefore follow only from table_winner_id.
    void theTablesWinnerEndsTheSeries() {
        QFETCH(QString, winner);
        QFETCH(QString, line);
        openTable();
        m_peer.setJsonReply("/api/RummyDeal/status", finished(qPrintable(winner)));
        m_peer.emitEvent("/rummy_deal", "trigger", {"701"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        QCOMPARE(text("Canvas/ResultPanel/Countdown"), line);
        // As long as the limit in which the test above sees its start-game, so silence here means
        // that the series is over and not that a countdown is still running.
        settle(16.0);
        QVERIFY(emitsOf("start-game").empty());
    }

    void aReplyForTheShownDealAppliesToNothing() {
        openTable();
        m_peer.setJsonReply("/api/RummyDeal/status", finished("0"));
        m_peer.emitEvent("/rummy_deal", "trigger", {"701"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        // The same deal, late and still running, after its result.
        Json late = finished("0");
        // Running with the turn on the user is a state in which a client would ask for its cards,
        // so an accepted reply would show as a my-card emit or a hidden panel.
        late["game_status"] = 1;
        late["chaal"] = "1001";
        m_peer.setJsonReply("/api/RummyDeal/status", late);
        m_peer.emitEvent("/rummy_deal", "trigger", {"call_status"});
        // The trigger for the result made the first request and this one makes the second. The
        // half second after it gives the reply time to be applied.
        QVERIFY(stepPaced([this] { return requests("/api/RummyDeal/status") == 2; }));
        settlePaced(0.5);
        QVERIFY(find("Canvas/ResultPanel")->activeSelf());
        QVERIFY(emitsOf("my-card").empty());
    }

    void thePointsLinesNeedAFinishedDeal() {
        openTable();
        Json reply = finished("0");
        reply["game_status"] = 1;
        m_peer.setJsonReply("/api/RummyDeal/status", reply);
        m_peer.emitEvent("/rummy_deal", "trigger", {"701"});
        QVERIFY(stepPaced([this] { return requests("/api/RummyDeal/status") >= 1; }));
        settlePaced(0.5);
        pointsTable()->showpoints();
        QVERIFY(toasts().contains("Please play atleast one round to see the points"));
        reply["points"] = {pointsLine("1001", 40, 40), pointsLine("9001", 0, 0), pointsLine("1001", 20, 60),
                           pointsLine("9001", 10, 10)};
        m_peer.setJsonReply("/api/RummyDeal/status", reply);
        m_peer.emitEvent("/rummy_deal", "trigger", {"call_status"});
        QVERIFY(stepPaced([this] { return requests("/api/RummyDeal/status") >= 2; }));
        settlePaced(0.5);
        pointsTable()->showpoints();
        // Four entries for two players make two deals, hence two rows.
        QCOMPARE(find("Canvas/PointsPanel/Rows/Content")->childCount(), 2);
        QCOMPARE(text("Canvas/PointsPanel/Header/Header2"), QStringLiteral("Player 2 Ravi"));
    }

    void theLobbyListsTablesAndOpensTheChoice() {
        m_peer.setJsonReply("/api/RummyDeal/get_table_master",
                            {{"message", "Success"},
                             {"table_data",
                              {{{"id", "31"}, {"boot_value", "40.00"}, {"online_members", "2"}},
                               {{"id", "32"}, {"boot_value", "200"}, {"online_members", "2"}}}},
                             {"code", 200}});
        m_engine->scenes().loadDownloadableSceneAsync("Join_Table(Deal)");
        QVERIFY(stepPaced([this] {
            return find("Canvas/Panel/List/Content") && find("Canvas/Panel/List/Content")->childCount() == 2;
        }));
        // Listing leaves the stored table at 31; pressing Play in the second row is what changes
        // it to 32.
        QCOMPARE(engine::PreferenceStore::getString("Getdealid"), QStringLiteral("31"));
        engine::GameObject* second = find("Canvas/Panel/List/Content")->child(1);
        QCOMPARE(second->findPath("Number")->getComponent<engine::Text>()->text(), QStringLiteral("2"));
        // The reply spells this boot "200". The row prints it with two decimals, while the
        // preference checked at the end holds "200".
        QCOMPARE(second->findPath("Boot")->getComponent<engine::Text>()->text(),
                 QStringLiteral("\u20B9200.00"));
        QCOMPARE(fieldNames(lastRequest("/api/RummyDeal/get_table_master")),
                 QStringList({"user_id", "token"}));
        engine::GameObject* play = second->findPath("Play");
        QVERIFY(play);
        play->getComponent<engine::Button>()->onClick.invoke();
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "DealRummy"; }));
        QCOMPARE(engine::PreferenceStore::getString("Getdealid"), QStringLiteral("32"));
        QCOMPARE(engine::PreferenceStore::getString("Getdealboot"), QStringLiteral("200"));
    }

    void aSeatedPlayerReturnsToHisTable() {
        // Code 205 reports a seat the user already holds. init stored table 31, so reading 32
        // proves that the id came from this reply, and the scene opens without a press on Play.
        m_peer.setJsonReply(
            "/api/RummyDeal/get_table_master",
            {{"message", "Seated"},
             {"table_data", {{{"id", "32"}, {"boot_value", "200.00"}, {"online_members", "2"}}}},
             {"code", 205}});
        m_engine->scenes().loadDownloadableSceneAsync("Join_Table(Deal)");
        QVERIFY(stepPaced([] { return engine::PreferenceStore::getString("Getdealid") == "32"; }));
        QCOMPARE(engine::PreferenceStore::getString("Getdealplayer"), QStringLiteral("2"));
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "DealRummy"; }, 2.0));
    }

private:
    // Leaves the table with its seat request sent, which is what lets a test read
    // emitsOf("get-table").at(0) straight afterwards.
    void openTable() { openWaitingTable("DealRummy", "/rummy_deal", "/api/RummyDeal/status", "31"); }

    std::vector<Json> emitsOf(const char* event) { return emitsOn("/rummy_deal", event); }

    PointsTable* pointsTable() const { return find("Canvas/PointsPanel")->getComponent<PointsTable>(); }
};

// The guiless main supplies a QCoreApplication, and so an event loop, without needing a display.
// The moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDealTable)
#include "tst_dealtable.moc"
