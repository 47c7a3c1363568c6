/*
 * Checks pool play at two levels: PoolRules::outcome is called directly with table-driven points,
 * and the table and lobby scenes are run against a peer process that answers with prepared
 * replies. A table test first opens the table, then sets the status reply, then emits a trigger
 * event on the /rummy_pool namespace, and steps the engine until the panel or request it waits for
 * appears. The order matters because the trigger makes the client fetch the status, so the reply
 * has to be in place by then. Results are read back from scene texts, from the events and requests
 * the peer recorded, and from PreferenceStore, which init() fills anew before a test.
 */
#include "RummyTableFixture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "rummy/lobby/RummyAPIManager.h"
#include "rummy/table/PointsTable.h"
#include "rummy/table/PoolRules.h"

#include <QtTest>

using Json = PeerProcess::Json;
using namespace rummy;

namespace {

// A finished pool game between the user and the bot (and a third player when three), the bot winning,
// with the points list given.
Json finished(const Json& points, bool three = false, const char* game = "601") {
    // The users' own totals stay "0" here; the totals the tests vary travel in the points list, so
    // a label or message that depends on a total must come from there.
    Json users = {{{"user_id", "1001"}, {"name", "Asha"}, {"packed", "0"}, {"total", "0"}},
                  {{"user_id", "9001"}, {"name", "Ravi"}, {"packed", "0"}, {"total", "0"}}};
    Json seats = {tableUser("1001", "Asha"), tableUser("9001", "Ravi")};
    if (three) {
        // The third player is already packed and has no line in the points lists the tests pass.
        users.push_back({{"user_id", "9002"}, {"name", "Mina"}, {"packed", "1"}});
        seats.push_back(tableUser("9002", "Mina"));
    }
    // The active game id defaults to "601", the same id the tests send with their trigger event.
    // Tests that need a game still in play overwrite game_status and round in the returned object.
    return {{"message", "Success"},
            {"table_users", seats},
            {"table_detail", {{"boot_value", "50.00"}}},
            {"active_game_id", game},
            {"game_status", 2},
            {"game_users", users},
            {"points", points},
            {"round", 2},
            {"winner_user_id", "9001"},
            {"joker", "BL9"},
            {"drop_card", Json::array()},
            {"code", 200}};
}

} // namespace

// The pool table and its lobby against the stand-in peer: the pool's seat request, the totals that end
// the pool or lead to the next game, the labels of its result, and its points table.
class TestPoolTable : public QObject, public RummyTableFixture {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests; if the peer does not start, QtTest runs none of them and reports
    // the peer's last error.
    void initTestCase() { QVERIFY2(startRummyPeer(), qPrintable(m_peer.lastError())); }

    // Runs before every test function and data row. The three Getpool values are the choice a
    // lobby would have stored, and openTable() relies on them for the seat request.
    void init() {
        setUpRummy({{"id", "1001"},
                    {"token", "session-1"},
                    {"Getpoolplayer", "2"},
                    {"Getpoolboot", "50"},
                    {"Getpooltableid", "21"}});
    }

    // QtTest calls this after a failed test too, so the next init() does not start on top of a
    // live scene.
    void cleanup() { tearDown(); }

    // In pointsLine the second argument is the points of one round and the third the running total
    // after it; the total is what is held against the limit.
    void outcome_data() {
        QTest::addColumn<Json>("points");
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("nextGame");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("othersDropped");
        // Exactly 100 is still inside the limit of 100: the pool goes on, and the opponent does
        // not count as dropped.
        QTest::newRow("own 100") << Json{pointsLine("1001", 60, 100), pointsLine("9001", 0, 40)} << 2 << true
                                 << "" << false;
        // One point more, 40 + 61 = 101, ends the pool for the user, and the others are now shown
        // as dropped.
        QTest::newRow("own 101") << Json{pointsLine("1001", 61, 101), pointsLine("9001", 0, 40)} << 2 << false
                                 << "Better Luck Next Time!! You Exceeded 100 points" << true;
        // The user has two entries, 80 and then 120. Reading the first would keep the pool going,
        // so the expected end proves that the later one decides.
        QTest::newRow("latest entry counts")
            << Json{pointsLine("1001", 80, 80), pointsLine("9001", 0, 0), pointsLine("1001", 40, 120),
                    pointsLine("9001", 0, 0)}
            << 2 << false << "Better Luck Next Time!! You Exceeded 100 points" << true;
        // The user stands at 60 and the opponent at 101, so with two players the pool is over and
        // the user has won it.
        QTest::newRow("opponent 101") << Json{pointsLine("1001", 20, 60), pointsLine("9001", 80, 101)} << 2
                                      << false << "Congratulations!! You Won the Game" << true;
        // One player at 120 does not end a pool of three: the next game follows and the message
        // stays empty, yet othersDropped is already true.
        QTest::newRow("three, one out")
            << Json{pointsLine("1001", 10, 50), pointsLine("9001", 80, 120)} << 3 << true << "" << true;
    }
    void outcome() {
        QFETCH(Json, points);
        QFETCH(int, players);
        QFETCH(bool, nextGame);
        QFETCH(QString, message);
        QFETCH(bool, othersDropped);
        // With three players the last user keeps an empty user_id and has no points entry; what
        // matters for that row is the number of users.
        std::vector<GameUser> users(static_cast<size_t>(players));
        users[0].user_id = "1001";
        users[1].user_id = "9001";
        const PoolRules::Outcome result =
            PoolRules::outcome(points.get<std::vector<Pointss>>(), users, "1001", 100);
        QCOMPARE(result.nextGame, nextGame);
        QCOMPARE(result.message, message);
        QCOMPARE(result.othersDropped, othersDropped);
    }

    // The player count, boot and table id must arrive as the strings init() stored, and
    // tournament_id must be present as null rather than left out.
    void theSeatRequestCarriesThePoolsChoice() {
        openTable();
        QCOMPARE(emitsOf("get-table").at(0)["args"][0], Json({{"user_id", "1001"},
                                                              {"token", "session-1"},
                                                              {"no_of_players", "2"},
                                                              {"tournament_id", nullptr},
                                                              {"boot_value", "50"},
                                                              {"Id", "21"}}));
    }

    // The user's total of 101 replaces the countdown with the closing message.
    void aTotalPastTheLimitEndsThePool() {
        openTable();
        m_peer.setJsonReply("/api/RummyPool/status",
                            finished({pointsLine("1001", 61, 101), pointsLine("9001", 0, 40)}));
        m_peer.emitEvent("/rummy_pool", "trigger", {"601"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        QCOMPARE(text("Canvas/ResultPanel/Countdown"),
                 QStringLiteral("Better Luck Next Time!! You Exceeded 100 points"));
        // The quote marks in the search text are part of the match, so a label counts only when it
        // stands alone as a whole text.
        const QString rows = textsUnder("Canvas/ResultPanel/Rows");
        QVERIFY2(rows.contains("\"Dropped\"") && rows.contains("\"Winner\""), qPrintable(rows));
        // Sixteen seconds outlast the fourteen-second countdown of a continuing pool, so a next
        // game requested by mistake would show up here.
        settle(16.0);
        QVERIFY(emitsOf("start-game").empty());
        QVERIFY(find("Canvas/ResultPanel")->activeSelf());
    }

    void atTheLimitTheNextGameFollowsAfterFourteenSeconds() {
        openTable();
        m_peer.setJsonReply("/api/RummyPool/status",
                            finished({pointsLine("1001", 60, 100), pointsLine("9001", 0, 40)}));
        m_peer.emitEvent("/rummy_pool", "trigger", {"601"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        QCOMPARE(text("Canvas/ResultPanel/Countdown"), QStringLiteral("New game starts in 14!"));
        // Two players, the opponent within the limit and not dropped: he lost the game.
        QVERIFY(textsUnder("Canvas/ResultPanel/Rows").contains("\"Looser\""));
        // Twelve of the fourteen seconds pass without a request; the wait below allows four more,
        // so start-game has to come between about 12 and 16 seconds, and once.
        settle(12.0);
        QVERIFY(emitsOf("start-game").empty());
        QVERIFY(stepPaced([this] { return emitsOf("start-game").size() == 1; }, 4.0));
    }

    void theOpponentPastTheLimitGivesTheUserThePool() {
        openTable();
        m_peer.setJsonReply("/api/RummyPool/status",
                            finished({pointsLine("1001", 20, 60), pointsLine("9001", 80, 101)}));
        m_peer.emitEvent("/rummy_pool", "trigger", {"601"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        QCOMPARE(text("Canvas/ResultPanel/Countdown"), QStringLiteral("Congratulations!! You Won the Game"));
    }

    // The user has 50, well inside the limit, and still reads "Dropped" because three players are
    // seated. With the packed third player that makes two such labels beside the winner.
    void atThreePlayersEveryoneButTheWinnerReadsDropped() {
        openTable();
        m_peer.setJsonReply("/api/RummyPool/status",
                            finished({pointsLine("1001", 10, 50), pointsLine("9001", 80, 120)}, true));
        m_peer.emitEvent("/rummy_pool", "trigger", {"601"});
        QVERIFY(stepPaced([this] { return find("Canvas/ResultPanel")->activeSelf(); }));
        QCOMPARE(text("Canvas/ResultPanel/Countdown"), QStringLiteral("New game starts in 14!"));
        const QString rows = textsUnder("Canvas/ResultPanel/Rows");
        QCOMPARE(rows.count("\"Dropped\""), 2);
        QVERIFY(!rows.contains("\"Looser\""));
    }

    void thePointsTableShowsEachRoundsTotals() {
        openTable();
        // Entries alternate between the two players, a pair to a round: 10 and 0, then 25 and 0.
        // The fifth belongs to round 3, which is still being played.
        Json reply =
            finished({pointsLine("1001", 10, 10), pointsLine("9001", 0, 0), pointsLine("1001", 25, 35),
                      pointsLine("9001", 0, 0), pointsLine("1001", 5, 40)});
        reply["game_status"] = 1;
        reply["round"] = 3;
        m_peer.setJsonReply("/api/RummyPool/status", reply);
        m_peer.emitEvent("/rummy_pool", "trigger", {"601"});
        QVERIFY(stepPaced([this] { return requests("/api/RummyPool/status") >= 1; }));
        // The wait above ends once the request is recorded, which does not mean its reply has been
        // handled; the extra half second lets the table take in the points before they are shown.
        settlePaced(0.5);
        pointsTable()->showpoints();
        QVERIFY(find("Canvas/PointsPanel")->activeSelf());
        engine::GameObject* rows = find("Canvas/PointsPanel/Rows/Content");
        // Two rows for round 3; the third entry has no row of its own.
        QCOMPARE(rows->childCount(), 2);
        QCOMPARE(text("Canvas/PointsPanel/Header/Header1"), QStringLiteral("Player 1\nAsha"));
        // Column 0 holds the round number and the next columns the players in header order. A cell
        // reads total first, then the round's gain: 10 + 25 gives "35 ( + 25)".
        QCOMPARE(cell(rows, 0, 0), QStringLiteral("1"));
        QCOMPARE(cell(rows, 0, 1), QStringLiteral("10 ( + 10)"));
        QCOMPARE(cell(rows, 1, 1), QStringLiteral("35 ( + 25)"));
        QCOMPARE(cell(rows, 1, 2), QStringLiteral("0 ( + 0)"));
        // Only two players are seated, so the third header has to be hidden.
        QVERIFY(!find("Canvas/PointsPanel/Header/Header3")->activeSelf());
        pointsTable()->closeshowpoints();
        QVERIFY(!find("Canvas/PointsPanel")->activeSelf());
    }

    // In round 1 with an empty points list, showpoints() must answer with a toast and leave the
    // panel closed.
    void thePointsTableWaitsForAFinishedRound() {
        openTable();
        Json reply = finished(Json::array());
        reply["game_status"] = 1;
        reply["round"] = 1;
        m_peer.setJsonReply("/api/RummyPool/status", reply);
        m_peer.emitEvent("/rummy_pool", "trigger", {"601"});
        QVERIFY(stepPaced([this] { return requests("/api/RummyPool/status") >= 1; }));
        settlePaced(0.5);
        pointsTable()->showpoints();
        QVERIFY(toasts().contains("Please play atleast one round to see the points"));
        QVERIFY(!find("Canvas/PointsPanel")->activeSelf());
    }

    void theLobbyListsPoolsAndStoresTheChoice() {
        m_peer.setJsonReply(
            "/api/RummyPool/get_table_master",
            {{"message", "Success"},
             {"table_data",
              {{{"id", "21"}, {"pool_point", "101"}, {"boot_value", "50.00"}, {"online_members", "3"}},
               {{"id", "22"}, {"pool_point", "201"}, {"boot_value", "100"}, {"online_members", "1"}}}},
             {"code", 200}});
        // Loading is asynchronous, so the wait below tests that the list exists before it counts
        // the rows.
        m_engine->scenes().loadDownloadableSceneAsync("Join_Table(Pool)");
        QVERIFY(stepPaced([this] {
            return find("Canvas/Panel/List/Content") && find("Canvas/Panel/List/Content")->childCount() == 2;
        }));
        engine::GameObject* second = find("Canvas/Panel/List/Content")->child(1);
        // The row at index 1 shows the number 2, and its boot of "100" is displayed with two
        // decimals.
        QCOMPARE(second->findPath("Number")->getComponent<engine::Text>()->text(), QStringLiteral("2"));
        QCOMPARE(second->findPath("PoolPoint")->getComponent<engine::Text>()->text(),
                 QStringLiteral("Pool-201"));
        QCOMPARE(second->findPath("Boot")->getComponent<engine::Text>()->text(),
                 QStringLiteral("\u20B9100.00"));
        // The second form field carries the player count; choosing 6 below must send a new request
        // with that value.
        QCOMPARE(lastRequest("/api/RummyPool/get_table_master")["urlencoded"][1]["value"], Json("2"));
        auto* lobby = find("Canvas/PoolLobby")->getComponent<RummyAPIManager>();
        lobby->playerselectbutton("6");
        QVERIFY(stepPaced([this] { return requests("/api/RummyPool/get_table_master") == 2; }));
        QCOMPARE(lastRequest("/api/RummyPool/get_table_master")["urlencoded"][1]["value"], Json("6"));
        QVERIFY(stepPaced([this] { return find("Canvas/Panel/List/Content")->childCount() == 2; }));
        // Two choices are made in a row and the first must win: boot 100 and table 22 are stored,
        // not 50 and 21.
        lobby->rummypoolscene(engine::Money::fromWhole(100), "22");
        lobby->rummypoolscene(engine::Money::fromWhole(50), "21");
        QCOMPARE(engine::PreferenceStore::getString("Getpoolplayer"), QStringLiteral("6"));
        QCOMPARE(engine::PreferenceStore::getString("Getpoolboot"), QStringLiteral("100"));
        QCOMPARE(engine::PreferenceStore::getString("Getpooltableid"), QStringLiteral("22"));
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "Pool_Rummy"; }));
    }

    // A reply with code 205 skips the choice. The stored values start as "2" and "21", so finding
    // "6" and "22" shows they were taken from the reply before the table scene opened.
    void aSeatedPlayerReturnsToHisPool() {
        m_peer.setJsonReply("/api/RummyPool/get_table_master",
                            {{"message", "Seated"},
                             {"table_data", {{{"id", "22"}, {"boot_value", "100.00"}}}},
                             {"no_of_players", "6"},
                             {"code", 205}});
        m_engine->scenes().loadDownloadableSceneAsync("Join_Table(Pool)");
        QVERIFY(stepPaced([] { return engine::PreferenceStore::getString("Getpooltableid") == "22"; }));
        QCOMPARE(engine::PreferenceStore::getString("Getpoolplayer"), QStringLiteral("6"));
        QVERIFY(stepPaced([this] { return m_engine->scenes().activeScene().name == "Pool_Rummy"; }, 2.0));
    }

private:
    void openTable() { openWaitingTable("Pool_Rummy", "/rummy_pool", "/api/RummyPool/status", "21"); }

    // A missing cell gives an empty string, but the row itself must exist. The caller compares
    // childCount first, and a failed QCOMPARE leaves the test before this is reached.
    static QString cell(engine::GameObject* rows, int row, int column) {
        engine::GameObject* box = rows->child(row)->findPath(QStringLiteral("Cell%1").arg(column));
        return box ? box->getComponent<engine::Text>()->text() : QString();
    }

    std::vector<Json> emitsOf(const char* event) { return emitsOn("/rummy_pool", event); }

    PointsTable* pointsTable() const { return find("Canvas/PointsPanel")->getComponent<PointsTable>(); }
};

// Provides a main() with a QCoreApplication, so no display is needed. The moc file has to be
// included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestPoolTable)
#include "tst_pooltable.moc"
