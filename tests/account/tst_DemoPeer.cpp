/*
 * The client's own services run inside this process and talk over HTTP to one peer started with
 * its demo data. Before the first test the peer's address and its API token are made the current
 * deployment settings, so the services find the peer as they would find a real host. Each test
 * then starts with an empty preference store and a new engine. Requests are started as tasks, and
 * await() keeps events running until the reply is there, so the tests read from top to bottom.
 */
#include "PeerProcess.h"
#include "account/SpriteManager.h"
#include "core/config/Configuration.h"
#include "core/config/DeploymentSettings.h"
#include "core/network/APIManager.h"
#include "engine/content/ContentCache.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "records/AccountRecords.h"
#include "records/LoginRecords.h"
#include "support/EventWait.h"
#include "support/GameTime.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The demo data of the stand-in peer (server.js --demo) walked with the client's own services: the
// account road from login to pictures, switches and tournament types, and the content host.
class TestDemoPeer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        const QString build = qEnvironmentVariable("CLIENT_BINARY_DIR");
        const QString source = qEnvironmentVariable("CLIENT_SOURCE_DIR");
        if (build.isEmpty() || source.isEmpty())
            QSKIP("CLIENT_BINARY_DIR and CLIENT_SOURCE_DIR are set when run by CTest");
        // Set before the peer starts, because a child process takes over the environment as it is
        // at its start.
        qputenv("CLIENT_CONTENT_DIR", QDir(build).filePath("content/host").toUtf8());
        QVERIFY2(m_peer.start({"--demo"}), qPrintable(m_peer.lastError()));
        QProcess token;
        // The token is asked of the same server script, so this test holds no copy that could
        // drift from it. The printed line ends in a line break, which is trimmed off below.
        token.start("node", {source + "/tests/peer/server.js", "--print-demo-token"});
        QVERIFY(token.waitForFinished(support::EventWaitMs));
        core::DeploymentSettings settings;
        settings.adminHost = m_peer.baseUrl() + "/";
        settings.socketHost = m_peer.baseUrl();
        settings.apiToken = QString::fromUtf8(token.readAllStandardOutput()).trimmed();
        core::DeploymentSettings::setCurrent(settings);
    }

    // The store outlives the engine, so it is cleared first; no session of an earlier test is
    // there when new components start.
    void init() {
        engine::PreferenceStore::deleteAll();
        m_engine = std::make_unique<engine::Engine>();
    }
    void cleanup() { m_engine.reset(); }

    // The code is a field of the reply's body. A refused login therefore still has to arrive as a
    // complete reply that can be read, not as a failed request.
    void loginChecksThePassword_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("code");
        QTest::newRow("the demo password") << "demo@123" << 200;
        QTest::newRow("a wrong one") << "demo@124" << 404;
    }
    void loginChecksThePassword() {
        QFETCH(QString, password);
        QFETCH(int, code);
        const auto reply = await(core::APIManager::post<records::newLogInOutputs>(
            core::Configuration::adminUrl("/api/User/login"),
            {{"mobile", "9876543210"}, {"password", password}}));
        QVERIFY(reply);
        QCOMPARE(reply->code, code);
        if (code == 200) {
            QCOMPARE(reply->user_data.size(), size_t(1));
            QCOMPARE(reply->user_data[0].id, QString("1001"));
            // The wallet is compared as text, so its two decimals count: "1250.5" would fail.
            QCOMPARE(reply->user_data[0].wallet, QString("1250.50"));
            QVERIFY(!reply->user_data[0].token.isEmpty());
        }
    }

    void signedInUserGetsPicturesBannersAndSwitches() {
        const auto login = await(core::APIManager::post<records::newLogInOutputs>(
            core::Configuration::adminUrl("/api/User/login"),
            {{"mobile", "9876543210"}, {"password", "demo@123"}}));
        QVERIFY(login && login->code == 200);
        const records::UserDatum& user = login->user_data[0];
        // SpriteManager is handed nothing directly. These stored keys are the only link between
        // the login and its downloads, so they are written before the component is added.
        engine::PreferenceStore::setString("id", user.id);
        engine::PreferenceStore::setString("token", user.token);
        engine::PreferenceStore::setString("profile_pic", user.profile_pic);

        account::SpriteManager* cache =
            engine::GameObject::create("SpriteManager")->addComponent<account::SpriteManager>();
        // The third banner is the only thing waited for. The profile picture and the welcome
        // banner are checked straight after it, so they have to be loaded by then.
        QVERIFY(GameTime::stepUntil([&] { return cache->app_banner.size() == 3; }));
        QVERIFY(!cache->profile_image.isNull());
        QVERIFY(!cache->welcome_app_banner.isNull());
        for (const engine::Sprite& banner : cache->app_banner)
            QVERIFY(!banner.isNull());
        // The store was emptied before this test, so a value here was written during this load.
        QVERIFY(!engine::PreferenceStore::getString("MyUPIAddress").isEmpty());

        const auto switches = await(core::APIManager::post<records::GameRootObject>(
            core::Configuration::adminUrl("/api/user/game_on_off"),
            {{"id", user.id}, {"token", user.token}}));
        QVERIFY(switches && switches->code == 200);
        QVERIFY(switches->game_setting.switchedOn().contains("teen_patti"));
        // An id in the settings must not be taken for a game that is switched on.
        QVERIFY(!switches->game_setting.switchedOn().contains("id"));

        const auto types = await(core::APIManager::post<records::tournamenttype>(
            core::Configuration::socketUrl("/api/rummy-tournament/types"),
            {{"user_id", user.id}, {"token", user.token}}));
        QVERIFY(types && types->code == 200);
        QCOMPARE(types->data.size(), size_t(3));
    }

    // The user exists and only the token is wrong. The reply must still be readable, for its code
    // 411 is what tells the client that the session has ended.
    void staleTokenIsTold411() {
        const auto reply = await(core::APIManager::post<records::newLogInOutputs>(
            core::Configuration::adminUrl("/api/User/profile"), {{"id", "1001"}, {"token", "stale"}}));
        QVERIFY(reply);
        QCOMPARE(reply->code, 411);
    }

    // The id and token from the registration are used at once for a profile request, which shows
    // that the peer accepts them as a session.
    void guestLoginGetsAGuestProfile() {
        const auto guest = await(core::APIManager::post<records::Guest>(
            core::Configuration::adminUrl("/api/user/guest_register"),
            {{"unique_token", "6f1c2d3e-0000-4000-8000-000000000001"}}));
        QVERIFY(guest && guest->code == 200);
        const auto profile = await(core::APIManager::post<records::newLogInOutputs>(
            core::Configuration::adminUrl("/api/User/profile"),
            {{"id", guest->user_id}, {"token", guest->token}}));
        QVERIFY(profile && profile->code == 200);
        QVERIFY(profile->user_data[0].name.contains("Guest"));
    }

    void contentHostServesTheLoginHomeGroup() {
        // An empty folder, so nothing can come from an earlier download. It is declared before the
        // cache and is therefore removed after it.
        QTemporaryDir cacheDir;
        engine::ContentCache cache(QUrl(m_peer.baseUrl() + "/content"), cacheDir.path());
        const auto download = cache.download("Login-Home");
        QVERIFY(GameTime::pumpUntil([&] { return download->isDone(); }));
        QVERIFY2(download->succeeded(), qPrintable(download->error()));
        // The group is downloaded under its label but mounted by a scene's key. Mounting HomePage
        // also has to make the LoginRegister scene readable.
        QVERIFY(cache.mount("HomePage"));
        QVERIFY(QFile::exists(engine::ContentCache::resourcePath("HomePage", "scene.json")));
        QVERIFY(QFile::exists(engine::ContentCache::resourcePath("LoginRegister", "scene.json")));
    }

private:
    // Gives nothing both when the time runs out and when the request failed, so callers need a
    // single check before they use the reply.
    template <class T> std::optional<T> await(const engine::Task<T>& task) {
        if (!GameTime::pumpUntil([&] { return task.isDone(); }) || task.isFailed())
            return std::nullopt;
        return task.result();
    }

    PeerProcess m_peer;
    // Held by pointer so that init() can build a new engine and cleanup() can take it down with
    // its objects.
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestDemoPeer)
#include "tst_DemoPeer.moc"
