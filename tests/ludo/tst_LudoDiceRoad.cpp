#include "LudoRoadSession.h"

// From the home tile a whole "DICE" game against the computer, after its tutorial, to the result board
// (the board turned a quarter mid-game), and back to the dashboard with the game counted.
class TestLudoDiceRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.start())
            QSKIP("the built client and the demo servers are there when run by CTest");
    }

    void cleanupTestCase() { m_road.quit(); }

    void aWholeDiceGame() {
        m_road.openFromHome();
        m_road.turnTheBoardMidGame();
        m_road.playPaidGame("DICE", 4, 50, true);
        m_road.expectOk("tap Canvas/GamePlay/WinPanel/Box/Lobby");
        m_road.backOnTheDashboard();
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/GamePlayed"), QString("Played 1"));
    }

private:
    LudoRoadSession m_road;
};

QTEST_GUILESS_MAIN(TestLudoDiceRoad)
#include "tst_LudoDiceRoad.moc"
