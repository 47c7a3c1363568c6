/*
 * Exercises the picture cache inside the test process, with a new engine for every test and a peer
 * that serves both JSON and pictures. Creating the component is enough to start its work: it takes
 * the session from the preference store, posts the profile request and goes on to pictures,
 * settings and banners as game time is stepped. Tests of that start-up therefore fill the store
 * and queue replies first. Others call updateData themselves and look at whether the returned task
 * failed. A counting login scene shows when, and how often, the user was signed out.
 */
#include "PeerProcess.h"
#include "TestPicture.h"
#include "account/SpriteManager.h"
#include "core/LogCapture.h"
#include "core/config/DeploymentSettings.h"
#include "core/pictures/PictureCache.h"
#include "core/scenes/SceneLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/GameTime.h"

#include <QtTest>

#include <algorithm>
#include <memory>

using Json = PeerProcess::Json;

namespace {

// Sent as the header named token, whereas a session's token travels as a form field of the same
// name; the tests check the two separately.
const QString ApiToken = QString(128, u'b');

// The image is encoded as base64 because the peer is told its replies in JSON, which cannot carry
// raw bytes.
Json picture(int width, int height) {
    return {{"base64", testPng(width, height).toBase64().toStdString()}, {"contentType", "image/png"}};
}

// Gives entries such as "GET /data/post/me.png" in the order of the records, so a whole exchange
// can be compared in one step.
std::vector<std::string> paths(const Json& records) {
    std::vector<std::string> out;
    for (const Json& r : records)
        out.push_back(r["method"].get<std::string>() + " " + r["path"].get<std::string>());
    return out;
}

// A list of pairs keeps the order and any repeated name, both of which a map would lose.
std::vector<std::pair<std::string, std::string>> fields(const Json& record) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Json& part : record["multipart"])
        out.emplace_back(part["name"].get<std::string>(), part["value"].get<std::string>());
    return out;
}

} // namespace

// The picture cache against the stand-in admin host: the session check at start, the pictures and
// banners it caches, the once-only sign-out of a 411 reply, and forgetting a user's pictures.
class TestSpriteManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The peer has to be running before the settings are made, since its address is only known
    // then. The host is given with a closing slash.
    void initTestCase() {
        QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError()));
        core::DeploymentSettings settings;
        settings.adminHost = m_peer.baseUrl() + "/";
        settings.apiToken = ApiToken;
        core::DeploymentSettings::setCurrent(settings);
    }

    // The store is emptied before the engine is made, so no session from an earlier test can be
    // picked up. The login scene must be registered on each new engine, because the registration
    // belongs to that engine's scene manager.
    void init() {
        m_peer.reset();
        engine::PreferenceStore::deleteAll();
        m_engine = std::make_unique<engine::Engine>();
        m_loginScenes = 0;
        m_engine->scenes().registerDownloadableScene("LoginRegister", [this] {
            ++m_loginScenes;
            engine::GameObject::create("Login stand-in");
        });
    }

    // Ending the engine here means that init never builds a new one while the old one is still
    // alive.
    void cleanup() { m_engine.reset(); }

    void withoutStoredIdNoProfileCallIsMade() {
        account::SpriteManager* cache = create();
        // A condition that is never true simply lets game time run for half a second. The absence
        // of a request means something only after the cache has had the chance to send one.
        GameTime::stepUntil([] { return false; }, 0.5, GameTime::Frame, 100);
        QVERIFY(m_peer.httpRecords().empty());
        QVERIFY(cache->profile_image.isNull());
    }

    void storedSessionLoadsPicturesBannersAndSettings() {
        signIn("1001", "session-1", "me.png");
        engine::PreferenceStore::setString("FCMToken", "fcm-7");
        m_peer.setJsonReply("/api/User/profile", {{"message", "Success"},
                                                  {"user_data", {{{"id", "1001"}, {"token", "session-1"}}}},
                                                  {"notification_image", "welcome.png"},
                                                  {"code", 200}});
        m_peer.setJsonReply(
            "/api/user/setting",
            {{"message", "Success"},
             {"setting", {{"upi_id", "pay@upi"}}},
             {"app_banner", {{{"banner", "b1.png"}}, {{"banner", "b2.png"}}, {{"banner", "b3.png"}}}},
             {"code", 200}});
        m_peer.setReply("GET", "/data/post/me.png", picture(8, 8));
        m_peer.setReply("GET", "/uploads/images/welcome.png", picture(30, 10));
        m_peer.setReply("GET", "/uploads/banner/b1.png", picture(20, 5));
        // The middle banner is the one that fails, so a list that dropped it would show up as a
        // shifted third banner.
        m_peer.setReply("GET", "/uploads/banner/b2.png", {{"status", 404}, {"text", "gone"}});
        m_peer.setReply("GET", "/uploads/banner/b3.png", picture(21, 5));

        account::SpriteManager* cache = create();
        // Banners are the last thing fetched, as the expected order below shows, so once three
        // places exist the profile, pictures and settings have been handled too.
        QVERIFY(GameTime::stepUntil([&] { return cache->app_banner.size() == 3; }));

        QCOMPARE(cache->profile_image.size(), QSize(8, 8));
        QCOMPARE(cache->welcome_app_banner.size(), QSize(30, 10));
        // A banner that failed keeps its place, empty.
        QCOMPARE(cache->app_banner[0].size(), QSize(20, 5));
        QVERIFY(cache->app_banner[1].isNull());
        QCOMPARE(cache->app_banner[2].size(), QSize(21, 5));
        QCOMPARE(engine::PreferenceStore::getString("MyUPIAddress"), QString("pay@upi"));
        QCOMPARE(cache->logInOutput.notification_image, QString("welcome.png"));

        const Json records = m_peer.httpRecords();
        const std::vector<std::string> expected{
            "POST /api/User/profile",    "GET /data/post/me.png",      "GET /uploads/images/welcome.png",
            "POST /api/user/setting",    "GET /uploads/banner/b1.png", "GET /uploads/banner/b2.png",
            "GET /uploads/banner/b3.png"};
        // The comparison covers the full sequence: a repeated, additional or reordered request
        // fails.
        QCOMPARE(paths(records), expected);
        using Fields = std::vector<std::pair<std::string, std::string>>;
        QCOMPARE(fields(records[0]),
                 (Fields{{"fcm", "fcm-7"}, {"app_version", "1"}, {"id", "1001"}, {"token", "session-1"}}));
        // Position 3 is the settings request in the list above. It names the user user_id, where
        // the profile request says id.
        QCOMPARE(fields(records[3]), (Fields{{"user_id", "1001"}, {"token", "session-1"}}));
        QCOMPARE(records[0]["headers"]["token"].get<std::string>(), ApiToken.toStdString());
        // Picture downloads must not carry the deployment's token; only the API calls do.
        QVERIFY(!records[1]["headers"].contains("token"));
    }

    // A hostile settings reply: more banners than the strip shows, each a small PNG of 5600 x 5600 that
    // would decode into 125 MB. Only the first few are asked for, and none is decoded or held.
    void bannersAreBoundedAndHugePicturesRefused() {
        signIn("1001", "session-1", "");
        constexpr std::size_t Shown = account::SpriteManager::MaxBanners;
        // At four bytes a pixel, 5600 x 5600 comes to 125,440,000 bytes once decoded, although the
        // encoded reply is small.
        const Json huge{{"base64", testPng(5600, 5600).toBase64().toStdString()},
                        {"contentType", "image/png"}};
        Json banners = Json::array();
        // The five banners beyond the bound also get working replies, so a request for one of them
        // would be served and counted below.
        for (std::size_t i = 0; i < Shown + 5; ++i) {
            const std::string name = "huge" + std::to_string(i) + ".png";
            banners.push_back({{"banner", name}});
            m_peer.setReply("GET", QString::fromStdString("/uploads/banner/" + name), huge);
        }
        m_peer.setJsonReply("/api/User/profile", {{"user_data", {{{"id", "1001"}}}}, {"code", 200}});
        m_peer.setJsonReply("/api/user/setting", {{"app_banner", banners}, {"code", 200}});
        // The picture cache is shared through a single instance and may already hold something, so
        // the check compares with this starting figure and not with zero.
        const qint64 held = core::PictureCache::instance().heldBytes();
        LogCapture log;

        account::SpriteManager* cache = create();
        // A refused picture still takes its place in the list, which is why the size reaches the
        // bound although nothing is decoded. The limits are generous because of the large images.
        QVERIFY(GameTime::stepUntil([&] { return cache->app_banner.size() == Shown; }, 60.0, GameTime::Frame,
                                    60000));
        // Time for a download past the bound to show.
        GameTime::stepUntil([] { return false; }, 0.5, GameTime::Frame, 200);
        QCOMPARE(cache->app_banner.size(), Shown);
        for (const engine::Sprite& banner : cache->app_banner)
            QVERIFY(banner.isNull());
        // A search by rfind that may only match at position 0 tests for a prefix, so this counts
        // the banner downloads whatever their file names.
        QCOMPARE(std::size_t(std::ranges::count_if(
                     paths(m_peer.httpRecords()),
                     [](const std::string& p) { return p.rfind("GET /uploads/banner/", 0) == 0; })),
                 Shown);
        QCOMPARE(core::PictureCache::instance().heldBytes(), held);
        QVERIFY(log.contains("Picture too large: 5600 x 5600"));
        QVERIFY(log.contains(QString("lists %1 banners").arg(Shown + 5)));
    }

    void emptyProfilePictureSendsNoRequest() {
        signIn("1001", "session-1", "");
        m_peer.setJsonReply("/api/User/profile", {{"user_data", {{{"id", "1001"}}}}, {"code", 200}});
        m_peer.setJsonReply("/api/user/setting", {{"code", 200}});
        account::SpriteManager* cache = create();
        // Given a picture before any time is stepped, the cache must actively clear it; without
        // this line the null check below would pass for a cache that did nothing.
        cache->profile_image = engine::Sprite::fromImage(QImage(3, 3, QImage::Format_ARGB32));
        // The settings request follows the profile picture's turn, so its arrival means that a
        // picture request would already have been recorded.
        QVERIFY(GameTime::stepUntil([this] { return hasRequest("POST /api/user/setting"); }));
        QVERIFY(cache->profile_image.isNull());
        QVERIFY(!hasRequest("GET /data/post/"));
    }

    void refusedSettingsReplyKeepsTheStoredUpiAddress() {
        signIn("1001", "session-1", "");
        engine::PreferenceStore::setString("MyUPIAddress", "kept@upi");
        m_peer.setJsonReply("/api/User/profile", {{"user_data", {{{"id", "1001"}}}}, {"code", 200}});
        m_peer.setJsonReply("/api/user/setting", {{"message", "Try later"}, {"code", 500}});
        create();
        QVERIFY(GameTime::stepUntil([this] { return hasRequest("POST /api/user/setting"); }));
        // Let the refusal arrive and be handled.
        GameTime::stepUntil([] { return false; }, 0.5, GameTime::Frame, 200);
        // A reply whose code is not 200 has no setting record here, and reading it as an empty
        // address would wipe the stored one.
        QCOMPARE(engine::PreferenceStore::getString("MyUPIAddress"), QString("kept@upi"));
    }

    void repeated411SignsOutOnce() {
        signIn("1001", "stale", "me.png");
        m_peer.setJsonReply("/api/User/profile", {{"message", "Logged in on another device"}, {"code", 411}});
        account::SpriteManager* cache = create();
        QVERIFY(
            GameTime::stepUntil([this] { return m_engine->scenes().activeScene().name == "LoginRegister"; }));
        // This flag stays set after the first sign-out and is what the second half of the test
        // relies on.
        QVERIFY(cache->callones);
        QVERIFY(!engine::PreferenceStore::has("id"));
        QCOMPARE(m_loginScenes, 1);

        // A new session; more 411 replies in this process change nothing.
        signIn("2002", "fresh", "");
        // Two loads run side by side with a new session in the store, so both get a 411 after the
        // sign-out has already been done once.
        const engine::Task<void> first = cache->updateData("2002", "fresh");
        const engine::Task<void> second = cache->updateData("2002", "fresh");
        QVERIFY(GameTime::stepUntil([&] { return first.isDone() && second.isDone(); }));
        // A second sign-out would open its scene some frames later, so a few frames pass before
        // the counter is read.
        GameTime::stepFrames(3);
        // The awaiting caller does not go on as if the session were there.
        QVERIFY(first.isFailed() && second.isFailed());
        // The new session must survive: a late 411 that cleared the store would sign out the user
        // who has just logged in.
        QCOMPARE(engine::PreferenceStore::getString("id"), QString("2002"));
        QCOMPARE(m_loginScenes, 1);
    }

    void signOutOpensTheLoginSceneThroughTheSceneLoader() {
        // With a loader present the sign-out must go through it. The test above has none and still
        // reaches the login scene, so both ways are covered.
        auto* loader = engine::GameObject::create("SceneLoader")->addComponent<core::SceneLoader>();
        signIn("1001", "stale", "");
        m_peer.setJsonReply("/api/User/profile", {{"code", 411}});
        create();
        // Loading is a passing state, so it has to be caught before the wait for the finished
        // scene.
        QVERIFY(GameTime::stepUntil([&] { return loader->loading(); }));
        QVERIFY(
            GameTime::stepUntil([this] { return m_engine->scenes().activeScene().name == "LoginRegister"; }));
        QCOMPARE(m_loginScenes, 1);
    }

    void okReplyWithoutUserRecordIsIgnored() {
        signIn("1001", "session-1", "me.png");
        m_peer.setJsonReply("/api/User/profile",
                            {{"message", "Success"}, {"user_data", Json::array()}, {"code", 200}});
        account::SpriteManager* cache = create();
        // A marker that must still be there at the end, showing that the reply was dropped before
        // any part of it was copied over the earlier one.
        cache->logInOutput.message = "earlier";
        LogCapture log;
        const engine::Task<void> load = cache->updateData("1001", "session-1");
        QVERIFY(GameTime::stepUntil([&] { return load.isDone(); }));
        // A code of 200 is not enough for success: with no user record the task fails, and the
        // stored picture name does not lead to a download either.
        QVERIFY(load.isFailed());
        QVERIFY(log.contains("Profile reply without a user record ignored."));
        QCOMPARE(cache->logInOutput.message, QString("earlier"));
        QCOMPARE(engine::PreferenceStore::getString("id"), QString("1001"));
        QVERIFY(!hasRequest("GET /data/post/me.png"));
    }

    void failedProfileRequestKeepsWhatIsCached() {
        signIn("1001", "session-1", "me.png");
        m_peer.setReply("POST", "/api/User/profile", {{"status", 500}, {"text", "down"}});
        account::SpriteManager* cache = create();
        const engine::Sprite kept = engine::Sprite::fromImage(QImage(4, 4, QImage::Format_ARGB32));
        // Set before the load so that the comparison below can tell an untouched picture from one
        // that was cleared or replaced.
        cache->profile_image = kept;
        const engine::Task<void> load = cache->updateData("1001", "session-1");
        QVERIFY(GameTime::stepUntil([&] { return load.isDone(); }));
        QVERIFY(load.isFailed());
        QVERIFY(cache->profile_image == kept);
        // A server error says nothing about the session, so unlike a 411 it must not sign the user
        // out.
        QCOMPARE(engine::PreferenceStore::getString("id"), QString("1001"));
    }

    // Both ways of ending a session share the same checks, so whatever one of them forgets the
    // other must forget too.
    void signingOutForgetsTheUsersPictures_data() {
        QTest::addColumn<bool>("by411");
        QTest::newRow("logout") << false;
        QTest::newRow("411 sign-out") << true;
    }
    void signingOutForgetsTheUsersPictures() {
        QFETCH(bool, by411);
        account::SpriteManager* cache = create();
        const engine::Sprite picture = engine::Sprite::fromImage(QImage(2, 2, QImage::Format_ARGB32));
        // The loop goes over the addresses of the members, so the assignment reaches the cache
        // itself. A further text slot for a user's picture belongs in this list and in the one
        // below.
        for (QString* slot :
             {&cache->base64forimgrofile, &cache->base64forimgpassbook, &cache->base64forimgcrypto,
              &cache->base64forimgaadhar, &cache->base64forimgpan, &cache->base64forimgmanualss,
              &cache->base64forimgeforusdt, &cache->base64forAgentSS, &cache->base64forimgeforticket})
            *slot = "picked";
        cache->profile_image = cache->aadhar_image = cache->pan_image = cache->passbook_image = picture;
        cache->app_banner = {picture};
        signIn("1001", "session-1", "me.png");

        if (by411) {
            m_peer.setJsonReply("/api/User/profile", {{"code", 411}});
            const engine::Task<void> load = cache->updateData("1001", "session-1");
            // Here the end of the load is all that is awaited; that it counts as failed is covered
            // by the test of repeated 411 replies.
            QVERIFY(GameTime::stepUntil([&] { return load.isDone(); }));
        } else {
            // Called without an object, so it has to find the living cache by itself.
            account::SpriteManager::clearUserData();
        }

        for (const QString* slot :
             {&cache->base64forimgrofile, &cache->base64forimgpassbook, &cache->base64forimgcrypto,
              &cache->base64forimgaadhar, &cache->base64forimgpan, &cache->base64forimgmanualss,
              &cache->base64forimgeforusdt, &cache->base64forAgentSS, &cache->base64forimgeforticket})
            QVERIFY(slot->isEmpty());
        QVERIFY(cache->profile_image.isNull() && cache->aadhar_image.isNull() && cache->pan_image.isNull() &&
                cache->passbook_image.isNull());
        QVERIFY(!engine::PreferenceStore::has("id") && !engine::PreferenceStore::has("token"));
        // Banners are the service's, not the user's.
        QCOMPARE(cache->app_banner.size(), size_t(1));
    }

    void secondInstanceDestroysItself() {
        account::SpriteManager* first = create();
        // The reference is held as a Ref because it turns false once its target is destroyed; a
        // plain pointer would be left dangling and could not be asked.
        const engine::Ref<account::SpriteManager> second = create();
        GameTime::stepFrames(1);
        QCOMPARE(account::SpriteManager::instance(), first);
        QVERIFY(!second);
    }

private:
    // The component belongs to the game object it is added to, so callers use the pointer only
    // while the engine lives and never delete it. Each call makes another object, which the test
    // of a second instance depends on.
    account::SpriteManager* create() {
        return engine::GameObject::create("SpriteManager")->addComponent<account::SpriteManager>();
    }

    // Writes the stored keys only and sends nothing. An empty picture name stands for a user
    // without a profile picture.
    static void signIn(const QString& id, const QString& token, const QString& picture) {
        engine::PreferenceStore::setString("id", id);
        engine::PreferenceStore::setString("token", token);
        engine::PreferenceStore::setString("profile_pic", picture);
    }

    // The text is matched from the start, so "GET /data/post/" stands for any file in that folder,
    // while a full path asks for one file.
    bool hasRequest(const std::string& methodAndPathPrefix) {
        for (const std::string& p : paths(m_peer.httpRecords()))
            if (p.rfind(methodAndPathPrefix, 0) == 0)
                return true;
        return false;
    }

    PeerProcess m_peer;
    std::unique_ptr<engine::Engine> m_engine;
    int m_loginScenes = 0;
};

// The sprites are built from QImage, which works without a GUI application, so the test runs on
// the plain core one.
QTEST_GUILESS_MAIN(TestSpriteManager)
#include "tst_SpriteManager.moc"
