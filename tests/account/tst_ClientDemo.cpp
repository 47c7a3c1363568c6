#include "PeerProcess.h"
#include "support/EventWait.h"
#include "support/ScriptedClient.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The built client, headless, against the stand-in servers in demo mode: from the boot screen through the
// login to the home screen, as a player would go, with screenshots of both screens for a person to look at
// (kept in CLIENT_ARTIFACTS_DIR when it is set).
class TestClientDemo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_client = support::builtClient();
        if (m_client.isEmpty())
            QSKIP("the built client (CLIENT_BINARY_DIR/app/client) is there when run by CTest");
        QVERIFY2(m_peer.start({"--demo"}), qPrintable(m_peer.lastError()));
        QVERIFY(m_folder.isValid());
        m_artifacts = qEnvironmentVariable("CLIENT_ARTIFACTS_DIR", m_folder.filePath("artifacts"));
        QVERIFY(QDir().mkpath(m_artifacts));
    }

    void playerLogsInAndReachesTheHomeScreen() {
        const QString login = QDir(m_artifacts).filePath("login-screen.png");
        const QString home = QDir(m_artifacts).filePath("home-screen.png");
        const QString games = QDir(m_artifacts).filePath("home-games.png");
        QFile::remove(login);
        QFile::remove(home);
        QFile::remove(games);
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

        QString printed;
        QString logged;
        const int status = run(script, printed, &logged);
        QVERIFY2(status == 0, qPrintable(printed));
        const QStringList lines = printed.trimmed().split('\n');
        QCOMPARE(lines.size(), script.size());
        for (const QString& line : lines)
            QVERIFY2(line.startsWith("ok "), qPrintable(line));
        QVERIFY2(lines[7].contains("\"active\":true"), qPrintable(lines[7]));
        QVERIFY2(logged.contains("Please agree with our terms & conditions to continue"), qPrintable(logged));
        // The home screen shows the demo player's name from the profile.
        QVERIFY2(lines[15].contains("Asha Verma"), qPrintable(lines[15]));
        // The packaged music loops on the home screen, and the tab's press clicked.
        const QString sounds = lines[16];
        QVERIFY2(sounds.contains(R"("clip":":/Audio/background.mp3","playing":true)"), qPrintable(sounds));
        QVERIFY2(sounds.contains(R"("clip":":/Audio/button-click.wav")"), qPrintable(sounds));
        QCOMPARE(QImage(login).size(), QSize(1280, 720));
        QCOMPARE(QImage(home).size(), QSize(1280, 720));
        QCOMPARE(QImage(games).size(), QSize(1280, 720));

        // The session and the player's figures are stored; the password never is.
        QFile prefs(QDir(m_folder.filePath("data")).filePath("prefs.ini"));
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        const QByteArray stored = prefs.readAll();
        QVERIFY(stored.contains("Asha Verma"));
        QVERIFY(!stored.contains("demo@123"));
    }

private:
    int run(const QStringList& script, QString& printed, QString* logged = nullptr) {
        const QString settings = m_folder.filePath("client.ini");
        QFile ini(settings);
        if (!ini.open(QIODevice::WriteOnly))
            return -1;
        const QString host = m_peer.baseUrl();
        ini.write(
            QString("[deployment]\nadmin_host=%1\nsocket_host=%1\ncontent_host=%1/content\napi_token=%2\n"
                    "app_version=1\nsign_up_otp=1234\nsign_up_otp_id=123456\n")
                .arg(host, support::demoToken())
                .toUtf8());
        ini.close();
        const QString scriptFile = m_folder.filePath("script.txt");
        QFile commands(scriptFile);
        if (!commands.open(QIODevice::WriteOnly))
            return -1;
        commands.write(script.join('\n').toUtf8() + '\n');
        commands.close();

        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        client.setProcessEnvironment(environment);
        client.start(m_client, {"--headless", "--script", scriptFile, "--settings", settings, "--data",
                                m_folder.filePath("data")});
        if (!client.waitForStarted(support::EventWaitMs))
            return -2;
        if (!client.waitForFinished(120000))
            return -3;
        printed = QString::fromUtf8(client.readAllStandardOutput());
        if (logged)
            *logged = QString::fromUtf8(client.readAllStandardError());
        return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -4;
    }

    PeerProcess m_peer;
    QTemporaryDir m_folder;
    QString m_client;
    QString m_artifacts;
};

QTEST_GUILESS_MAIN(TestClientDemo)
#include "tst_ClientDemo.moc"
