#include "LudoRoadSession.h"

// From the home tile a whole "CLASSIC" game against the computer, after its tutorial, to the result board,
// and back to the dashboard with the game counted.
class TestLudoClassicRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.start())
            QSKIP("the built client and the demo servers are there when run by CTest");
    }

    void cleanupTestCase() { m_road.quit(); }

    void aWholeClassicGame() {
        m_road.openFromHome();
        m_road.playPaidGame("CLASSIC", 2, 10, true);
        m_road.expectOk("tap Canvas/GamePlay/WinPanel/Box/Lobby");
        m_road.backOnTheDashboard();
        QCOMPARE(m_road.text("Canvas/DashBoard/TopBar/GamePlayed"), QString("Played 1"));
    }

private:
    LudoRoadSession m_road;
};

QTEST_GUILESS_MAIN(TestLudoClassicRoad)
#include "tst_LudoClassicRoad.moc"
