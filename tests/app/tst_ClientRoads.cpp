#include "HeadlessClient.h"
#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

// The app shell's feedback through the built client against the demo peer: toasts on the screen and in the
// tree, the loading window of a scene load (and of two that overlap), the no-internet panel while the server
// is away, and the sign-out of a session used on another device. Screenshots go to CLIENT_ARTIFACTS_DIR when
// it is set.
class TestClientRoads : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
        writeSettings();
    }

    // One player's visit: a wrong password, the login with its loading window, then the server going away
    // and coming back while the home screen shows.
    void wrongPasswordLoadingWindowAndLostConnection() {
        HeadlessClient client;
        QVERIFY(client.start(m_road.client(), {"--settings", m_settings, "--data", dataFolder(),
                                               "--reachability-by-admin-host"}));
        ok(client, "wait-active Canvas/LogInPnl/LogInButton 30");
        ok(client, "type Canvas/LogInPnl/MobileInputfield 9876543210");
        // One character short of the demo password.
        ok(client, "type Canvas/LogInPnl/PasswordInputfield demo@12");
        ok(client, "tap Canvas/LogInPnl/logintoggle");
        ok(client, "tap Canvas/LogInPnl/LogInButton");
        ok(client, "wait-exists Toasts/Toast 30");
        QCOMPARE(toastTexts(client), QStringList{"Invalid mobile number or password"});
        const QString refused = screenshot(client, "wrong-password-toast.png");
        QVERIFY(showsToast(QImage(refused)));

        ok(client, "type Canvas/LogInPnl/PasswordInputfield 3");
        ok(client, "tap Canvas/LogInPnl/LogInButton");
        ok(client, "wait-active LoaderCanvas/LoadGroup 30");
        ok(client, "advance 0.3");
        const QString slider = ok(client, "dump LoaderCanvas/LoadGroup/Panel/Slider");
        const double shown = dumped(slider)["children"][0]["components"][0]["fillAmount"].toDouble();
        QVERIFY2(shown > 0.0 && shown < 1.0, qPrintable(slider));
        screenshot(client, "loading-window.png");
        ok(client, "wait-active Canvas/HomePage 30");
        // The paced window closes once the new scene has taken over.
        QVERIFY(waitWindowClosed(client, 30.0));
        QVERIFY(isInactive(client, "LoaderCanvas/InternetPenal"));

        m_road.peer().control("/offline", {{"upAfterMs", 4000}});
        ok(client, "wait-active LoaderCanvas/InternetPenal 30");
        QVERIFY(toastTexts(client).contains("No Internet Connection!"));
        screenshot(client, "no-internet-panel.png");
        QVERIFY(client.waitInactive("LoaderCanvas/InternetPenal", 60.0));
        QVERIFY(toastTexts(client).contains("Back To Online!"));
        QCOMPARE(client.finish(), 0);
    }

    // The home screen's profile call answered 411: the store is erased, "Loading" starts over and the login
    // screen shows.
    void sessionUsedElsewhereLandsOnTheLoginScreen() {
        QVERIFY(QFile::exists(prefsFile()));
        QFile prefs(prefsFile());
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        QByteArray stored = prefs.readAll();
        prefs.close();
        QVERIFY(stored.contains("token=demo-session-1001"));
        stored.replace("token=demo-session-1001", "token=used-on-another-device");
        QVERIFY(prefs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        prefs.write(stored);
        prefs.close();
        // The picture cache checks the session first as the app starts; let that one through, so the home
        // screen's own check is the one that finds the session used elsewhere.
        m_road.peer().setReply("POST", "/api/User/profile",
                               {{"json", {{"message", "Busy"}, {"code", 503}}}, {"once", true}});

        HeadlessClient client;
        QVERIFY(client.start(m_road.client(), {"--settings", m_settings, "--data", dataFolder()}));
        ok(client, "wait-active Canvas/HomePage 30");
        ok(client, "wait-exists Toasts/Toast 30");
        QCOMPARE(toastTexts(client), QStringList{"You are logged in on another device"});
        ok(client, "wait-active Canvas/LogInPnl/LogInButton 30");
        QCOMPARE(client.finish(), 0);
        QVERIFY(client.errors().contains("Scene name Loading"));

        QVERIFY(prefs.open(QIODevice::ReadOnly));
        const QByteArray after = prefs.readAll();
        QVERIFY2(!after.contains("id=") && !after.contains("token="), after.constData());
    }

    // Play tapped in the rummy lobby while the lobby's load still runs: the lobby's window closed when the
    // lobby came in, the table's load shows and closes its own, so none is left over either.
    void tapDuringALoadLeavesNoLoadingWindow() {
        HeadlessClient client;
        QVERIFY(client.start(m_road.client(),
                             {"--settings", m_settings, "--data", m_road.folder().filePath("data-overlap")}));
        ok(client, "wait-active Canvas/LogInPnl/LogInButton 30");
        ok(client, "type Canvas/LogInPnl/MobileInputfield 9876543210");
        ok(client, "type Canvas/LogInPnl/PasswordInputfield demo@123");
        ok(client, "tap Canvas/LogInPnl/logintoggle");
        ok(client, "tap Canvas/LogInPnl/LogInButton");
        ok(client, "wait-active Canvas/HomePage 30");
        QVERIFY(waitWindowClosed(client, 10.0));
        // The first tap downloads the rummy content, the second opens the lobby.
        ok(client, "tap Canvas/gamecontent/Content/point_rummy");
        ok(client, "advance 2");
        ok(client, "tap Canvas/gamecontent/Content/point_rummy");
        ok(client, "wait-active LoaderCanvas/LoadGroup 10");
        ok(client, "wait-active Canvas/Panel/List/Content/Row/Play 10");
        QVERIFY(waitWindowClosed(client, 10.0));
        ok(client, "tap Canvas/Panel/List/Content/Row/Play");
        ok(client, "advance 0.2");
        QCOMPARE(loadingWindows(client), 1);

        ok(client, "wait-active Canvas/Table 30");
        QVERIFY(waitWindowClosed(client, 10.0));
        ok(client, "advance 3");
        QCOMPARE(loadingWindows(client), 0);
        QVERIFY(isActive(client, "Canvas/Table"));
        screenshot(client, "table-after-a-tap-during-a-load.png");
        QCOMPARE(client.finish(), 0);
    }

private:
    void writeSettings() {
        QFile demo(qEnvironmentVariable("CLIENT_SOURCE_DIR") + "/tests/peer/demo/demo.json");
        QVERIFY(demo.open(QIODevice::ReadOnly));
        const QString token = QJsonDocument::fromJson(demo.readAll()).object().value("apiToken").toString();
        m_settings = m_road.folder().filePath("client.ini");
        QFile ini(m_settings);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(
            QString("[deployment]\nadmin_host=%1\nsocket_host=%1\ncontent_host=%1/content\napi_token=%2\n"
                    "app_version=1\nsign_up_otp=1234\nsign_up_otp_id=123456\n")
                .arg(m_road.peer().baseUrl(), token)
                .toUtf8());
    }

    QString dataFolder() const { return m_road.folder().filePath("data"); }
    QString prefsFile() const { return QDir(dataFolder()).filePath("prefs.ini"); }

    static QString ok(HeadlessClient& client, const QString& command) {
        const QString result = client.command(command);
        [&] { QVERIFY2(result.startsWith("ok "), qPrintable(command + " -> " + result)); }();
        return result;
    }

    static QJsonObject dumped(const QString& result) {
        return QJsonDocument::fromJson(result.mid(3).toUtf8()).object();
    }

    // The messages of the toasts showing, oldest first.
    static QStringList toastTexts(HeadlessClient& client) {
        QStringList texts;
        for (const QJsonValue toast : dumped(ok(client, "dump Toasts"))["children"].toArray())
            texts << toast["children"][0]["components"][0]["text"].toString();
        return texts;
    }

    static bool isInactive(HeadlessClient& client, const QString& path) {
        return ok(client, "dump " + path).startsWith("ok {\"active\":false");
    }

    static bool isActive(HeadlessClient& client, const QString& path) {
        return ok(client, "dump " + path).startsWith("ok {\"active\":true");
    }

    // The loading windows shown on the loader's canvas (a failed dump would end the client).
    static int loadingWindows(HeadlessClient& client) {
        int shown = 0;
        for (const QJsonValue child : dumped(ok(client, "dump LoaderCanvas"))["children"].toArray())
            shown += child["name"].toString() == "LoadGroup" ? 1 : 0;
        return shown;
    }

    // Advances until the loader's canvas holds no shown loading window.
    static bool waitWindowClosed(HeadlessClient& client, double limit) {
        for (double waited = 0.0; waited <= limit; waited += 0.25) {
            if (loadingWindows(client) == 0)
                return true;
            ok(client, "advance 0.25");
        }
        return false;
    }

    QString screenshot(HeadlessClient& client, const QString& name) {
        const QString file = m_road.shot(name);
        ok(client, "screenshot \"" + file + "\"");
        return file;
    }

    // The toast's dark grey pill across the middle of some row of the screen, with white text on it (the
    // screens' own dark backgrounds are blue).
    static bool showsToast(const QImage& screen) {
        for (int y = 0; y < screen.height(); ++y) {
            bool pill = false;
            bool white = false;
            for (int x = screen.width() / 2 - 200; x < screen.width() / 2 + 200; ++x) {
                const QColor pixel = screen.pixelColor(x, y);
                pill = pill || (std::max({pixel.red(), pixel.green(), pixel.blue()}) < 40 &&
                                std::abs(pixel.red() - pixel.blue()) < 8);
                white = white || pixel.lightness() > 230;
            }
            if (pill && white)
                return true;
        }
        return false;
    }

    support::RoadFixture m_road;
    QString m_settings;
};

QTEST_GUILESS_MAIN(TestClientRoads)
#include "tst_ClientRoads.moc"
