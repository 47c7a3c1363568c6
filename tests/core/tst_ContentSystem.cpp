/*
 * Exercises scene loading, bundle fetching and catalogue updates against one local HTTP peer. The
 * peer starts once, while the content host is opened and closed around each test and data row.
 * Tests advance frames by hand, then judge the outcome by the state of operations, the peer's
 * request records, the cached catalogue file and the log.
 */
#include "BuiltContent.h"
#include "ContentHost.h"
#include "LogCapture.h"
#include "PeerProcess.h"
#include "core/boot/AddressableUpdater.h"
#include "core/boot/BundleFetch.h"
#include "core/boot/ContentSystem.h"
#include "engine/content/ContentCache.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/GameTime.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The process's content against the stand-in content host: downloadable scenes load only once their
// content is on the device, and the catalogue update check takes a changed catalogue.
class TestContentSystem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A skip in initTestCase skips the test functions as well, so the peer is not even
        // started.
        if (BuiltContent::catalog().isEmpty())
            QSKIP("the built content (CLIENT_BINARY_DIR/content/host) is there when run by CTest");
        QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError()));
    }

    void init() {
        // Must come first: the engine, the cache and the cache directory are all reached through
        // m_content.
        m_content.open(m_peer);
        m_content.engine->scenes().registerDownloadableScene(
            "HomePage", [] { engine::GameObject::create("Home stand-in"); });
        m_content.engine->scenes().registerDownloadableScene(
            "Unlisted", [] { engine::GameObject::create("Unlisted stand-in"); });
    }

    void cleanup() { m_content.close(); }

    void downloadableSceneLoadsOnlyOnceItsContentIsHere() {
        // Nothing is downloaded yet, so this load must fail. The download below goes by label,
        // Login-Home, while the scene loads by key, HomePage.
        QVERIFY(load("HomePage")->failed());
        const auto download = m_content.cache->download("Login-Home");
        QVERIFY(GameTime::pumpUntil([&] { return download->isDone(); }));
        QVERIFY(download->succeeded());
        QVERIFY(!load("HomePage")->failed());
        QCOMPARE(m_content.engine->scenes().activeScene().name, QString("HomePage"));
        QVERIFY(m_content.engine->find("Home stand-in"));
        // A key that no bundle serves never loads.
        QVERIFY(load("Unlisted")->failed());
    }

    void localContentLoadsWithoutDownloading() {
        m_content.cache->setLocalContent(true);
        QVERIFY(!load("HomePage")->failed());
        // The peer outlives single tests, so this check depends on its records starting empty for
        // each one.
        QVERIFY(m_peer.httpRecords().empty());
    }

    void uninstalledContentLeavesNoCheck() {
        // The load that fails with a fresh cache must go through once no cache is installed.
        core::ContentSystem::install(nullptr);
        QVERIFY(!core::ContentSystem::cache());
        QVERIFY(!load("HomePage")->failed());
    }

    // A screen that opens another layer's scene fetches its bundle first: once, not again when it is here,
    // never with local content or without a cache, and a failed download says so.
    void bundleFetchDownloadsOnlyWhatIsMissing_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<int>("bundleRequests");
        QTest::newRow("missing") << "" << true << 1;
        // The setup's own fetch accounts for this one request, so the fetch under test must add
        // none.
        QTest::newRow("already here") << "downloaded" << true << 1;
        QTest::newRow("local content") << "local" << true << 0;
        QTest::newRow("no cache") << "uninstalled" << true << 0;
        QTest::newRow("download fails") << "failing" << false << 1;
    }
    void bundleFetchDownloadsOnlyWhatIsMissing() {
        QFETCH(QString, setup);
        QFETCH(bool, succeeded);
        QFETCH(int, bundleRequests);
        if (setup == "downloaded") {
            // This fetch has to finish first, otherwise the second would still find the bundle
            // missing.
            core::BundleFetch first("AddCash");
            QVERIFY(GameTime::pumpUntil([&] { return first.poll(); }));
            QVERIFY(first.succeeded());
        }
        if (setup == "local")
            m_content.cache->setLocalContent(true);
        if (setup == "uninstalled")
            core::ContentSystem::install(nullptr);
        if (setup == "failing")
            m_peer.setReply("GET", "/content/wallet.rcc", {{"status", 500}, {"text", "down"}});
        core::BundleFetch fetch("AddCash");
        QVERIFY(GameTime::pumpUntil([&] { return fetch.poll(); }));
        QCOMPARE(fetch.succeeded(), succeeded);
        int requests = 0;
        // Each comparison adds 0 or 1, and only the wallet bundle's path counts, so a catalogue
        // request leaves the total alone.
        for (const auto& record : m_peer.httpRecords())
            requests += record["path"] == "/content/wallet.rcc";
        QCOMPARE(requests, bundleRequests);
    }

    void updaterTakesAChangedCatalogue_data() {
        QTest::addColumn<QByteArray>("cached");
        QTest::addColumn<int>("hostStatus");
        QTest::addColumn<bool>("replaced");
        const QByteArray older = "{\"bundles\":[{\"name\":\"login-home\",\"size\":1,\"sha256\":\"" +
                                 QByteArray(64, 'a') +
                                 "\",\"keys\":[\"HomePage\"],\"labels\":[\"Login-Home\"]}]}";
        QTest::newRow("changed on the host") << older << 200 << true;
        QTest::newRow("same as the host") << BuiltContent::catalog() << 200 << false;
        QTest::newRow("host fails") << older << 500 << false;
    }
    void updaterTakesAChangedCatalogue() {
        QFETCH(QByteArray, cached);
        QFETCH(int, hostStatus);
        QFETCH(bool, replaced);
        // The old catalogue has to be on disk before the updater exists.
        writeCachedCatalog(cached);
        if (hostStatus != 200)
            m_peer.setReply("GET", "/content/catalog.json", {{"status", hostStatus}, {"text", "down"}});
        // Capture starts before the updater is created, so its success message cannot slip past.
        LogCapture log;
        engine::GameObject::create("Updater")->addComponent<core::AddressableUpdater>();
        // Waiting for one record makes sure the updater's request reaches the peer before the
        // probe sends its own.
        QVERIFY(GameTime::stepUntil([this] { return m_peer.httpRecords().size() == 1; }));
        // A second check asked after the updater's: once it is answered, so is the updater's.
        const auto probe = m_content.cache->checkForUpdates();
        QVERIFY(GameTime::pumpUntil([&] { return probe->isDone(); }));
        // Gives the updater a few frames to act on its answer before the log and the file are
        // read.
        GameTime::stepFrames(3);
        QCOMPARE(log.contains("Catalogs updated successfully."), replaced);
        QCOMPARE(readCachedCatalog(), replaced ? BuiltContent::catalog() : cached);
    }

private:
    // Starts the load, advances two frames and returns the operation, so callers judge it as it
    // stands then.
    std::shared_ptr<engine::SceneLoadOperation> load(const QString& key) {
        auto operation = m_content.engine->scenes().loadDownloadableSceneAsync(key);
        GameTime::stepFrames(2);
        return operation;
    }

    // Opening write-only truncates the file, and leaving the scope flushes and closes it.
    void writeCachedCatalog(const QByteArray& json) {
        QFile file(m_content.cacheDir->filePath("catalog.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    // A file that cannot be opened reads as an empty array, which matches no real catalogue.
    QByteArray readCachedCatalog() {
        QFile file(m_content.cacheDir->filePath("catalog.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before m_content and so destroyed after it, since members go in reverse order.
    PeerProcess m_peer;
    ContentHost m_content;
};

QTEST_GUILESS_MAIN(TestContentSystem)
#include "tst_ContentSystem.moc"
