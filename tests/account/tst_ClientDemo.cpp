#include "support/RoadFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

// The built client, headless, against the stand-in servers in demo mode: from the boot screen through the
// login to the home screen, as a player would go, with screenshots of both screens for a person to look at
// (kept in CLIENT_ARTIFACTS_DIR when it is set).
class TestClientDemo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    void playerLogsInAndReachesTheHomeScreen() {
        const QString login = m_road.shot("login-screen.png");
        const QString home = m_road.shot("home-screen.png");
        const QString games = m_road.shot("home-games.png");
        const QStringList script{
            "wait-active Canvas/LogInPnl/LogInButton 30",
            "advance 0.6",
            "screenshot \"" + login + "\"",
            "type Canvas/LogInPnl/MobileInputfield 9876543210",
            "type Canvas/LogInPnl/PasswordInputfield demo@123",
            // The terms start unticked, and the login waits for them.
            "tap Canvas/LogInPnl/LogInButton",
            "advance 1",
            "dump Canvas/LogInPnl",
            "tap Canvas/LogInPnl/logintoggle",
            "tap Canvas/LogInPnl/LogInButton",
            "wait-active Canvas/HomePage 30",
            // The tournament types come after the profile load, so the screen is complete once they show.
            "tap Canvas/Tabs/TournamentTab",
            "wait-active Canvas/tournamentcontent/Content/Tournamentprefab 30",
            // The scene loader's window closes a moment after the scene shows.
            "advance 3",
            "screenshot \"" + home + "\"",
            "dump Canvas/TopBar/name",
            "dump AudioManager",
            // Back on a games tab, the grid takes the tournament types' place again.
            "tap Canvas/Tabs/Tab0",
            "advance 1",
            "screenshot \"" + games + "\"",
            "quit",
        };

        const support::RoadRun run = m_road.run(script);
        QVERIFY2(run.passed(), qPrintable(run.printed()));
        const QString terms = run.line("dump Canvas/LogInPnl");
        QVERIFY2(terms.contains("\"active\":true"), qPrintable(terms));
        QVERIFY2(run.log().contains("Please agree with our terms & conditions to continue"),
                 qPrintable(run.log()));
        // The home screen shows the demo player's name from the profile.
        const QString name = run.line("dump Canvas/TopBar/name");
        QVERIFY2(name.contains("Asha Verma"), qPrintable(name));
        // The packaged music loops on the home screen, and the tab's press clicked.
        const QString sounds = run.line("dump AudioManager");
        QVERIFY2(sounds.contains(R"("clip":":/Audio/background.mp3","playing":true)"), qPrintable(sounds));
        QVERIFY2(sounds.contains(R"("clip":":/Audio/button-click.wav")"), qPrintable(sounds));
        QCOMPARE(QImage(login).size(), QSize(1280, 720));
        QCOMPARE(QImage(home).size(), QSize(1280, 720));
        QCOMPARE(QImage(games).size(), QSize(1280, 720));

        // The session and the player's figures are stored; the password never is.
        QFile prefs(QDir(m_road.folder().filePath("data")).filePath("prefs.ini"));
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        const QByteArray stored = prefs.readAll();
        QVERIFY(stored.contains("Asha Verma"));
        QVERIFY(!stored.contains("demo@123"));
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestClientDemo)
#include "tst_ClientDemo.moc"
