/*
 * Drives a running client through one LudoRoadSession, sending tap and wait commands against scene
 * paths and reading back text, toggles and coins. Qt Test runs the slots in declaration order and
 * they share that session, so a slot starts on the screen the one before it left. Played games,
 * the stored switch and the loss count build up along the way, which makes the order part of the
 * test.
 */
#include "LudoRoadSession.h"

// From the home tile into Ludo: the dashboard, the settings switches, a whole "NUMBER" game against the
// computer after its tutorial, the tutorial not coming back, leaving a game, and back home.
class TestLudoRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A skip in initTestCase skips the test slots too, so a run without the client reports
        // skipped instead of failed.
        if (!m_road.start())
            QSKIP("the built client and the demo servers are there when run by CTest");
    }

    void cleanupTestCase() { m_road.quit(); }

    void homeTileOpensTheDashboard() {
        m_road.openFromHome();
        // The coins are the whole part of the demo wallet (1250.50); a first start has no games yet.
        QCOMPARE(m_road.coins(), 1250);
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/GamePlayed"), QString("Played 0"));
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/UserName"), QString("Asha Verma"));
        m_road.screenshot("ludo-dashboard");
    }

    void settingsSwitchesAreStored() {
        m_road.expectOk("tap Canvas/DashBoard/TopBar/SettingButton");
        m_road.expectOk("wait-active Canvas/DashBoard/SettingPanel 5");
        QCOMPARE(m_road.field("Canvas/DashBoard/SettingPanel/Vibrate", "Toggle", "isOn").toBool(), true);
        m_road.screenshot("ludo-settings");
        m_road.expectOk("tap Canvas/DashBoard/SettingPanel/Vibrate");
        m_road.expectOk("advance 0.1");
        QCOMPARE(m_road.field("Canvas/DashBoard/SettingPanel/Vibrate", "Toggle", "isOn").toBool(), false);
        m_road.expectOk("tap Canvas/DashBoard/SettingPanel/Close");
        m_road.expectOk("wait-inactive Canvas/DashBoard/SettingPanel 5");
    }

    // The fee of 2000 is above the 1250 coins, so the alert has to come before both the tutorial
    // and the game. The slot then steps back to SelectGameMode, where the next one makes its first
    // tap.
    void aFeeAboveTheCoinsTakesNothing() {
        m_road.expectOk("tap Canvas/DashBoard/SelectGameMode/NUMBER/Play");
        m_road.expectOk("tap Canvas/DashBoard/LobbySelect/Fee2000");
        m_road.expectOk("wait-active Canvas/BalanceAlert 5");
        QVERIFY(!m_road.active("Canvas/FTUE"));
        QVERIFY(!m_road.active("Canvas/GamePlay"));
        QCOMPARE(m_road.coins(), 1250);
        m_road.expectOk("tap Canvas/BalanceAlert/Box/Ok");
        m_road.expectOk("wait-active Canvas/DashBoard/LobbySelect 5");
        m_road.expectOk("tap Canvas/DashBoard/LobbySelect/BackButton");
        m_road.expectOk("wait-active Canvas/DashBoard/SelectGameMode 5");
    }

    void aWholeNumberGame() {
        m_road.playPaidGame("NUMBER", 2, 10, true);
        m_road.expectOk("tap Canvas/GamePlay/WinPanel/Box/Lobby");
        m_road.backOnTheDashboard();
        // The count goes from 0 to 1, so the refused game before this one was not counted.
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/GamePlayed"), QString("Played 1"));
        // The switch stayed off across the reload.
        QCOMPARE(m_road.field("Canvas/DashBoard/SettingPanel/Vibrate", "Toggle", "isOn").toBool(), false);
    }

    void aSeenTutorialDoesNotComeBackAndLeavingCountsALoss() {
        // Read before the game because the earlier one may have been won or lost; only the
        // difference is certain.
        const QString lost = m_road.text("Canvas/DashBoard/TopBar/GameLoss");
        m_road.expectOk("tap Canvas/DashBoard/SelectGameMode/NUMBER/Play");
        m_road.expectOk("tap Canvas/DashBoard/LobbySelect/PassNPlay");
        m_road.expectOk("wait-active Canvas/GamePlay 5");
        QVERIFY(!m_road.active("Canvas/FTUE"));
        m_road.leaveTheGame();
        // The number is what follows the first space: "Lost 0" gives 0, so "Lost 1" is expected.
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/GameLoss"),
                 QString("Lost %1").arg(lost.section(' ', 1).toInt() + 1));
    }

    void homeButtonLeadsHome() {
        m_road.expectOk("tap Canvas/DashBoard/TopBar/BackButton");
        m_road.expectOk("wait-active Canvas/HomePage 30");
    }

private:
    LudoRoadSession m_road;
};

QTEST_GUILESS_MAIN(TestLudoRoad)
#include "tst_LudoRoad.moc"
