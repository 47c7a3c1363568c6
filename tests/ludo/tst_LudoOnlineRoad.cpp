#include "LudoRoadSession.h"

using Json = PeerProcess::Json;

// From the home tile through the online lobby to a table of the demo table server, played to its result:
// the user's seat shown at the bottom left, a roll and a move that wait for the server, emoji both ways, a
// missed turn with its info panel, a lost connection that rejoins the table, the result board and the
// wallet as the server has it after the game; then a "NUMBER" table, played with its numbers to a tie.
class TestLudoOnlineRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.start())
            QSKIP("the built client and the demo servers are there when run by CTest");
        m_road.openFromHome();
    }

    void cleanupTestCase() { m_road.quit(); }

    void aJoinedTableShowsTheGame() {
        m_road.expectOk("tap Canvas/DashBoard/SelectGameMode/ONLINE/Play");
        m_road.expectOk("tap Canvas/DashBoard/OnlineLobby/Player2Online");
        m_road.expectOk("wait-exists Canvas/DashBoard/OnlineLobby/Tables/Content/Room31 30");
        m_road.expectOk("tap Canvas/DashBoard/OnlineLobby/Tables/Content/Room31/Play");
        // Alone at the table until the server's player sits down.
        m_road.expectOk("wait-active Canvas/GamePlay/WaitForPlayer 30");
        QVERIFY(!m_road.active("Canvas/GamePlay/Players/Player2"));
        m_road.expectOk("advance 1.8");
        m_road.screenshot("ludo-online-waiting");
        m_road.expectOk("wait-inactive Canvas/GamePlay/WaitForPlayer 30");
        waitForPhase("AwaitingRoll");
        QVERIFY(m_road.active("Canvas/GamePlay"));
        QVERIFY(!m_road.active("Canvas/DashBoard"));
        // The user sits at seat 1 of the server's table and is drawn in the user's own corner.
        QCOMPARE(m_road.text("Canvas/GamePlay/Players/Player0/UserName"), QString("Asha Verma"));
        QCOMPARE(m_road.text("Canvas/GamePlay/Players/Player2/UserName"), QString("Kiran"));
        QCOMPARE(m_road.text("Canvas/GamePlay/Players/Player2/ScoreBox/Score"), QString("3"));
        QCOMPARE(m_road.text("Canvas/GamePlay/TopBar/Mode"), QString("DICE"));
        m_road.screenshot("ludo-online-table");
    }

    void aRollAndAMoveComeFromTheServer() {
        m_road.expectOk("tap Canvas/GamePlay/Players/Player0/Dice");
        waitForPhase("AwaitingChoice");
        m_road.expectOk("tap Canvas/GamePlay/Board/Tokens/Token0_3");
        m_road.expectOk(
            "wait-dump Canvas/GamePlay/Players/Player0/ScoreBox/Score \"\\\"text\\\":\\\"5\\\"\" 30");
        QCOMPARE(emits("MOVE_TOKEN").size(), std::size_t(1));
        const Json move = Json::parse(emits("MOVE_TOKEN")[0]["args"][0].get<std::string>());
        QCOMPARE(move["data"]["tokenMove"], Json(3));
        // A tap on the moved token asks the server for its score: it pops up beside the token.
        m_road.expectOk("tap Canvas/GamePlay/Board/Tokens/Token0_3");
        m_road.expectOk("wait-active Canvas/GamePlay/Board/Tokens/Token0_3/AwayLeft 30");
        QCOMPARE(m_road.text("Canvas/GamePlay/Board/Tokens/Token0_3/AwayLeft/Value"), QString("5"));
        QVERIFY(!m_road.active("Canvas/GamePlay/Board/Tokens/Token0_3/AwayRight"));
        m_road.expectOk("advance 0.4");
        m_road.screenshot("ludo-online-token-score");
    }

    void aMissedTurnShowsItsMark() {
        // The server's player moves, then the user lets the turn run out.
        m_road.expectOk(
            "wait-dump Canvas/GamePlay/Players/Player2/ScoreBox/Score \"\\\"text\\\":\\\"5\\\"\" 30");
        waitForPhase("AwaitingRoll");
        // While the turn runs out: an emoji shows on the user's seat, and the server's player answers on its.
        m_road.expectOk("tap Canvas/GamePlay/Players/Player0/EmojiButton");
        m_road.expectOk("wait-active Canvas/GamePlay/EmojiPanel 10");
        QVERIFY(!m_road.active("Canvas/GamePlay/Players/Player0/EmojiButton"));
        m_road.screenshot("ludo-online-emoji-panel");
        m_road.expectOk("tap Canvas/GamePlay/EmojiPanel/Box/Emoji3");
        QVERIFY(!m_road.active("Canvas/GamePlay/EmojiPanel"));
        QVERIFY(m_road.active("Canvas/GamePlay/Players/Player0/EmojiPlace/Emoji"));
        m_road.expectOk("wait-active Canvas/GamePlay/Players/Player2/EmojiPlace/Emoji 30");
        m_road.expectOk("advance 0.4");
        m_road.screenshot("ludo-online-emoji");
        QCOMPARE(emits("EMOJI").size(), std::size_t(1));
        QCOMPARE(Json::parse(emits("EMOJI")[0]["args"][0].get<std::string>())["data"]["emoji"], Json(3));

        m_road.expectOk("wait-active Canvas/GamePlay/Players/Player0/Life0/Missed 60");
        QVERIFY(!m_road.active("Canvas/GamePlay/Players/Player0/Life1/Missed"));
        m_road.screenshot("ludo-online-missed-turn");
        // The seat that missed shows its info button until shortly after the next turn starts.
        m_road.expectOk("wait-active Canvas/GamePlay/Players/Player0/InfoButton 10");
        m_road.expectOk("advance 0.3");
        m_road.expectOk("tap Canvas/GamePlay/Players/Player0/InfoButton");
        m_road.expectOk("wait-active Canvas/GamePlay/GreenInfoPanel 10");
        QCOMPARE(m_road.text("Canvas/GamePlay/GreenInfoPanel/Box/Message"),
                 QString("Asha Verma has missed 1 of 3 turns."));
        m_road.screenshot("ludo-online-info-panel");
        m_road.expectOk("tap Canvas/GamePlay/GreenInfoPanel/Box/Close");
        m_road.expectOk("wait-inactive Canvas/GamePlay/GreenInfoPanel 10");
        m_road.expectOk("wait-inactive Canvas/GamePlay/Players/Player0/InfoButton 30");
    }

    void aLostConnectionRejoinsTheTable() {
        m_road.expectOk(
            "wait-dump Canvas/GamePlay/Players/Player2/ScoreBox/Score \"\\\"text\\\":\\\"9\\\"\" 30");
        waitForPhase("AwaitingRoll");
        QVERIFY(m_road.peer().dropTransport("/ludo_old") > 0);
        m_road.expectOk("wait-active Canvas/GamePlay/ReconnectPanel 30");
        m_road.screenshot("ludo-online-reconnecting");
        m_road.expectOk("wait-inactive Canvas/GamePlay/ReconnectPanel 60");
        QCOMPARE(emits("RECONNECTION").size(), std::size_t(1));
        // The server asks the player back: two buttons in its colours, the third unused.
        m_road.expectOk("wait-dump Canvas/GamePlay/CommonPopup \"\\\"opened\\\":true\" 30");
        QCOMPARE(m_road.text("Canvas/GamePlay/CommonPopup/Box/Title"), QString("Welcome back"));
        QCOMPARE(m_road.text("Canvas/GamePlay/CommonPopup/Box/Button1/Text"), QString("Leave"));
        QVERIFY(!m_road.active("Canvas/GamePlay/CommonPopup/Box/Button2"));
        m_road.screenshot("ludo-online-common-popup");
        m_road.expectOk("tap Canvas/GamePlay/CommonPopup/Box/Button0");
        m_road.expectOk("wait-inactive Canvas/GamePlay/CommonPopup 10");
        waitForPhase("AwaitingRoll");
        // The table as the server kept it.
        QCOMPARE(m_road.text("Canvas/GamePlay/Players/Player0/ScoreBox/Score"), QString("5"));
        QVERIFY(m_road.active("Canvas/GamePlay/Players/Player0/Life0/Missed"));
    }

    void theLastMoveShowsTheResult() {
        m_road.expectOk("tap Canvas/GamePlay/Players/Player0/Dice");
        waitForPhase("AwaitingChoice");
        m_road.expectOk("tap Canvas/GamePlay/Board/Tokens/Token0_3");
        m_road.expectOk("wait-active Canvas/GamePlay/WinPanel 60");
        QVERIFY(m_road.active("Canvas/GamePlay/WinPanel/Box/YouWin"));
        QCOMPARE(m_road.text("Canvas/GamePlay/WinPanel/Box/Row1/UserName"), QString("Asha Verma"));
        QCOMPARE(m_road.text("Canvas/GamePlay/WinPanel/Box/Row1/Score"), QString("11"));
        QCOMPARE(m_road.text("Canvas/GamePlay/WinPanel/Box/Row1/WinAmount"), QString("₹20.00"));
        QVERIFY(!m_road.active("Canvas/GamePlay/WinPanel/Box/Row2"));
        m_road.screenshot("ludo-online-result");
        // The fee went and the pot came on the server: the coins follow its wallet, not a sum of the
        // client's.
        m_road.expectOk("wait-dump Canvas/DashBoard/TopBar/Chips \"\\\"text\\\":\\\"Coins 1260\\\"\" 30");
        m_road.expectOk("tap Canvas/GamePlay/WinPanel/Box/Lobby");
        m_road.backOnTheDashboard();
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/Chips"), QString("Coins 1260"));
    }

    void aNumberTableEndsLevel() {
        m_road.expectOk("tap Canvas/DashBoard/SelectGameMode/ONLINE/Play");
        m_road.expectOk("tap Canvas/DashBoard/OnlineLobby/ModeNUMBER");
        m_road.expectOk("tap Canvas/DashBoard/OnlineLobby/Player2Online");
        m_road.expectOk("wait-exists Canvas/DashBoard/OnlineLobby/Tables/Content/Room31 30");
        m_road.screenshot("ludo-online-lobby-modes");
        m_road.expectOk("tap Canvas/DashBoard/OnlineLobby/Tables/Content/Room31/Play");
        // No dice: the turn's number is there to move at once.
        waitForPhase("AwaitingChoice");
        const Json signUp = Json::parse(emits("SIGNUP").back()["args"][0].get<std::string>());
        QCOMPARE(signUp["data"]["gameType"], Json("NUMBER"));
        QCOMPARE(m_road.text("Canvas/GamePlay/TopBar/Mode"), QString("NUMBER"));
        QVERIFY(m_road.active("Canvas/GamePlay/NumberStrip"));
        QVERIFY(!m_road.active("Canvas/GamePlay/TopBar/GameClock"));
        QVERIFY(!m_road.active("Canvas/GamePlay/Players/Player0/Dice"));
        QCOMPARE(m_road.text("Canvas/GamePlay/TopBar/MovesLeft/Count"), QString("24"));
        QCOMPARE(m_road.text("Canvas/GamePlay/Players/Player0/NumberBox/Number"), QString("3"));
        m_road.screenshot("ludo-online-number");
        m_road.expectOk("tap Canvas/GamePlay/Board/Tokens/Token0_3");
        m_road.expectOk("wait-dump Canvas/GamePlay/TopBar/MovesLeft/Count \"\\\"text\\\":\\\"23\\\"\" 30");
        // The server's player takes the next number, then the user's turn has it too.
        m_road.expectOk("wait-dump Canvas/LocalTable \"\\\"diceValue\\\":5\" 30");
        waitForPhase("AwaitingChoice");
        m_road.expectOk("tap Canvas/GamePlay/Board/Tokens/Token0_3");
        m_road.expectOk("wait-active Canvas/GamePlay/WinPanel 60");
        QVERIFY(m_road.active("Canvas/GamePlay/WinPanel/Box/GameTie"));
        QVERIFY(!m_road.active("Canvas/GamePlay/WinPanel/Box/YouWin"));
        QVERIFY(!m_road.active("Canvas/GamePlay/WinPanel/Box/Row1/Crown"));
        QCOMPARE(m_road.text("Canvas/GamePlay/WinPanel/Box/Row0/Score"), QString("8"));
        QCOMPARE(m_road.text("Canvas/GamePlay/WinPanel/Box/Row1/Score"), QString("8"));
        QCOMPARE(m_road.text("Canvas/GamePlay/WinPanel/Box/Row1/WinAmount"), QString("₹10.00"));
        m_road.screenshot("ludo-online-tie");
        // A tie gives the fee back: the server's wallet is where it was.
        m_road.expectOk("tap Canvas/GamePlay/WinPanel/Box/Lobby");
        m_road.backOnTheDashboard();
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/Chips"), QString("Coins 1260"));
    }

private:
    void waitForPhase(const char* phase) {
        m_road.expectOk(QString("wait-dump Canvas/LocalTable \"\\\"phase\\\":\\\"%1\\\"\" 60").arg(phase));
    }

    std::vector<Json> emits(const std::string& event) {
        std::vector<Json> found;
        for (const Json& socket : m_road.peer().socketRecords())
            if (socket["namespace"] == "/ludo_old")
                for (const Json& emit : socket["emits"])
                    if (emit["event"] == event)
                        found.push_back(emit);
        return found;
    }

    LudoRoadSession m_road;
};

QTEST_GUILESS_MAIN(TestLudoOnlineRoad)
#include "tst_LudoOnlineRoad.moc"
