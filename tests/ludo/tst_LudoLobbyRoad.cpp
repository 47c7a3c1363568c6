/*
 * Drives the built client by text commands through one LudoRoadSession and checks both what the
 * screen shows and what the demo servers recorded. The tests run in the order they are declared
 * and share that session, so each one starts on the screen the one before it left. The counts of
 * requests and emits also build up across them, which is why the order must stay as it is.
 */
#include "LudoRoadSession.h"

using Json = PeerProcess::Json;

// From the home tile into Ludo's online lobby against the demo servers: a list that fails says so, the
// rows of the table list with their fees and winning amounts, a player count that changes the amounts
// without asking again, a fee above the balance that joins nothing, a join on "/ludo_old" that opens the
// table's game, and leaving it mid-game.
class TestLudoLobbyRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.start())
            QSKIP("the built client and the demo servers are there when run by CTest");
        // Done once for all the tests, which then walk on from the dashboard without going home
        // again.
        m_road.openFromHome();
    }

    void cleanupTestCase() { m_road.quit(); }

    void aListThatDoesNotParseSaysSo() {
        // "once" limits the unreadable answer to a single request, so that the next test gets the
        // real list from the same path.
        m_road.peer().setReply("POST", "/api/LudoOld/get_table_master",
                               Json{{"once", true}, {"text", "<html>busy</html>"}});
        m_road.expectOk("tap Canvas/DashBoard/SelectGameMode/ONLINE/Play");
        m_road.expectOk("wait-active Canvas/DashBoard/OnlineLobby/Message 30");
        QCOMPARE(m_road.text("Canvas/DashBoard/OnlineLobby/Message"),
                 QString("Could not load the tables. Please try again."));
        // An answer that does not parse must leave no rows behind it.
        QCOMPARE(m_road.field("Canvas/DashBoard", "ApiManager", "listofroom").toArray().size(), 0);
    }

    void theTablesListWithTheirAmounts() {
        m_road.expectOk("tap Canvas/DashBoard/OnlineLobby/Player2Online");
        m_road.expectOk("wait-exists Canvas/DashBoard/OnlineLobby/Tables/Content/Room31 30");
        QVERIFY(!m_road.active("Canvas/DashBoard/OnlineLobby/Message"));
        const QString row = "Canvas/DashBoard/OnlineLobby/Tables/Content/Room31";
        QCOMPARE(m_road.text(row + "/Entry"), QString("Entry ₹10.00"));
        QCOMPARE(m_road.text(row + "/Win"), QString("Win ₹20.00"));
        m_road.screenshot("ludo-online-lobby");

        // Four players: the winning amounts double, and no list is asked for again.
        m_road.expectOk("tap Canvas/DashBoard/OnlineLobby/Player4Online");
        m_road.expectOk("advance 0.5");
        // The winning amount is the fee times the players: 10 × 2 = 20 before, 10 × 4 = 40 now.
        QCOMPARE(m_road.text(row + "/Win"), QString("Win ₹40.00"));
        std::vector<Json> lists;
        for (const Json& record : m_road.peer().httpRecords())
            if (record["path"] == "/api/LudoOld/get_table_master")
                lists.push_back(record);
        // The broken list of the first test and the one for two players. A third would mean that
        // the switch to four players asked again.
        QCOMPARE(lists.size(), std::size_t(2));
        const Json& fields = lists.back()["multipart"];
        QCOMPARE(fields[0]["name"], Json("user_id"));
        QCOMPARE(fields[1]["name"], Json("no_of_players"));
        // Still 2, as the last request was made before the switch to four players.
        QCOMPARE(fields[1]["value"], Json("2"));
        QCOMPARE(fields[2]["name"], Json("token"));
    }

    void aFeeAboveTheBalanceJoinsNothing() {
        m_road.expectOk("tap Canvas/DashBoard/OnlineLobby/Tables/Content/Room33/Play");
        // Gives a wrong join the time to show up before the checks that nothing happened.
        m_road.expectOk("advance 1");
        QVERIFY(!m_road.active("Canvas/DashBoard/OnlineLobby/Joined"));
        QVERIFY(getTables().empty());
    }

    void aJoinSeatsThePlayer() {
        m_road.expectOk("tap Canvas/DashBoard/OnlineLobby/Tables/Content/Room31/Play");
        m_road.expectOk("wait-active Canvas/GamePlay 30");
        QCOMPARE(m_road.text("Canvas/DashBoard/OnlineLobby/Joined/Seated"), QString("Kiran, Asha Verma"));
        const std::vector<Json> joins = getTables();
        // Exactly one also proves that the refused tap on Room33 sent nothing late, since the
        // records are kept from test to test.
        QCOMPARE(joins.size(), std::size_t(1));
        const Json& join = joins[0]["args"][0];
        // The fee goes out as a string, not as a number.
        QCOMPARE(join["boot_value"], Json("10"));
        QCOMPARE(join["invite_code"], Json("123"));
        // The server's trigger asks the admin host for the table's status.
        bool status = false;
        // Steps the client until the request has been recorded, 60 × 0.5 = 30 seconds at most.
        for (int tries = 0; tries < 60 && !status; ++tries) {
            m_road.expectOk("advance 0.5");
            for (const Json& record : m_road.peer().httpRecords())
                status = status || record["path"] == "/api/LudoOld/status";
        }
        QVERIFY(status);
        m_road.screenshot("ludo-online-joined");
    }

    void leavingClosesTheTableConnection() {
        m_road.expectOk("wait-active Canvas/GamePlay/Players/Player0 30");
        m_road.leaveTheGame();
        bool closed = false;
        for (int tries = 0; tries < 60 && !closed; ++tries) {
            m_road.expectOk("advance 0.5");
            // The "disconnect" entry of a socket record is null as long as the connection is open.
            for (const Json& socket : m_road.peer().socketRecords())
                closed = closed || (socket["namespace"] == "/ludo_old" && !socket["disconnect"].is_null());
        }
        QVERIFY(closed);
        bool told = false;
        for (const Json& socket : m_road.peer().socketRecords())
            for (const Json& emit : socket["emits"])
                told = told || emit["event"] == "LEAVE_TABLE";
        QVERIFY(told);
    }

private:
    // Collects the "get-table" emits of every "/ludo_old" connection, closed ones included, in the
    // order they were recorded.
    std::vector<Json> getTables() {
        std::vector<Json> joins;
        for (const Json& socket : m_road.peer().socketRecords())
            if (socket["namespace"] == "/ludo_old")
                for (const Json& emit : socket["emits"])
                    if (emit["event"] == "get-table")
                        joins.push_back(emit);
        return joins;
    }

    LudoRoadSession m_road;
};

QTEST_GUILESS_MAIN(TestLudoLobbyRoad)
#include "tst_LudoLobbyRoad.moc"
