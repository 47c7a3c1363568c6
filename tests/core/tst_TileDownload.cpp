/*
 * Taps game tiles and follows what happens to the tile, the active scene and the platform's toast.
 * A tile whose content is cached opens its scene; otherwise it shows its overlay, dims its
 * artwork, downloads, restores itself and leaves the opening to the next tap. Each test starts on
 * an active "Home screen", so an unwanted scene change shows in the active scene's name. Content
 * comes over HTTP from a peer process whose replies a test can replace, and platform calls are
 * recorded instead of carried out. Waiting is done by stepping game time until a condition holds.
 */
#include "BuiltContent.h"
#include "ContentHost.h"
#include "PeerProcess.h"
#include "core/boot/AddressableDownload.h"
#include "core/boot/ContentSystem.h"
#include "core/boot/LoaderScript.h"
#include "core/scenes/SceneLoader.h"
#include "engine/content/ContentCache.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTime.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Game tiles against the stand-in content host: a tile whose content is here opens its scene at once; a
// first tap downloads with the progress on the tile and waits for the next tap.
class TestTileDownload : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A skip in initTestCase skips all the tests of the class, so none of them runs without a
        // catalog.
        if (BuiltContent::catalog().isEmpty())
            QSKIP("the built content (CLIENT_BINARY_DIR/content/host) is there when run by CTest");
        QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError()));
    }

    void init() {
        // The installed platform is global and this object lives as long as the test class: its
        // recorded calls are cleared for each test, and cleanup takes it out again.
        engine::Platform::install(&m_platform);
        m_platform.clearCalls();
        m_content.open(m_peer);
        m_content.engine->scenes().registerScene("Home screen", [] {});
        // The scene makes an object of its own; its content belongs to the "Login-Home" group,
        // which decides whether a tap opens it or downloads first.
        m_content.engine->scenes().registerDownloadableScene(
            "HomePage", [] { engine::GameObject::create("Home stand-in"); });
        // One frame completes the load, making "Home screen" the active scene before a test
        // begins.
        m_content.engine->scenes().loadSceneAsync("Home screen");
        GameTime::stepFrames(1);
    }

    void cleanup() {
        // The content and its engine close while the recording platform is still installed.
        m_content.close();
        engine::Platform::install(nullptr);
    }

    void sceneKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("scene");
        QTest::newRow("point") << "point"
                               << "PointTable";
        QTest::newRow("pool") << "pool"
                              << "Join_Table(Pool)";
        QTest::newRow("deal") << "deal"
                              << "Join_Table(Deal)";
        QTest::newRow("teenpatti") << "teenpatti"
                                   << "TeenPatti_GamePlay";
        // Keys without a mapping come back unchanged, which is how "HomePage" works as a key in
        // the other tests.
        QTest::newRow("any other key is the scene key") << "Rummy_13"
                                                        << "Rummy_13";
    }
    void sceneKeys() {
        QFETCH(QString, key);
        QFETCH(QString, scene);
        QCOMPARE(core::LoaderScript::sceneKey(key), scene);
    }

    void overlayIsFoundInTheTilesChildren_data() {
        QTest::addColumn<int>("children");
        QTest::addColumn<int>("overlay");
        // The children are artwork, title and overlay, so the overlay has index 2; without one,
        // the artwork at index 0 takes its place.
        QTest::newRow("three children: the third") << 3 << 2;
        QTest::newRow("two children: the first") << 2 << 0;
    }
    void overlayIsFoundInTheTilesChildren() {
        QFETCH(int, children);
        QFETCH(int, overlay);
        core::LoaderScript* tile = makeTile(children);
        QCOMPARE(tile->Panel.get(), tile->gameObject()->child(overlay));
        // In both layouts the fill is the panel's second child and the label its third: Shade,
        // Fill, Label in an overlay, or Back, Front, Label in the artwork.
        QCOMPARE(tile->slider.get(),
                 tile->gameObject()->child(overlay)->child(1)->getComponent<engine::Image>());
        QCOMPARE(tile->text.get(),
                 tile->gameObject()->child(overlay)->child(2)->getComponent<engine::Text>());
        // A tile with an overlay holds three images, Fill among them, yet the list has two in both
        // layouts.
        QCOMPARE(tile->allImages.size(), size_t(2));
    }

    void tileWithItsContentHereOpensTheSceneAtOnce() {
        // Caches the group first, so that the tap finds nothing left to download.
        downloadGroup();
        core::LoaderScript* tile = makeTile(3);
        tile->checkAndDownload("HomePage");
        QVERIFY(GameTime::stepUntil([this] { return activeScene() == "HomePage"; }, 1.0));
        // The toast announces a finished download, and here the tap started none.
        QVERIFY(m_platform.callsNamed("showToast").isEmpty());
    }

    void sceneOpensThroughTheSceneLoader() {
        downloadGroup();
        // With a SceneLoader component present the tile hands the opening over to it, seen as
        // loading() turning true before the scene changes. The second wait therefore allows five
        // seconds.
        auto* loader = engine::GameObject::create("SceneLoader")->addComponent<core::SceneLoader>();
        core::LoaderScript* tile = makeTile(3);
        tile->checkAndDownload("HomePage");
        QVERIFY(GameTime::stepUntil([&] { return loader->loading(); }, 1.0));
        QVERIFY(GameTime::stepUntil([this] { return activeScene() == "HomePage"; }, 5.0));
    }

    void firstTapDownloadsWithProgressAndTheNextOpens() {
        // Serves the real bundle as a chunked reply; the test needs to see at least two different
        // progress texts on the way.
        m_peer.setReply("GET", "/content/login-home.rcc",
                        {{"base64", BuiltContent::loginHomeBundle().toBase64().toStdString()},
                         {"contentType", "application/octet-stream"},
                         {"chunked", true}});
        core::LoaderScript* tile = makeTile(3);
        engine::Ref<engine::Text> label = tile->text;
        engine::Ref<engine::Image> fill = tile->slider;
        engine::Ref<engine::Image> artwork = tile->allImages.front();
        QStringList shown;
        float dimmest = 1.0f;
        // Samples the tile at the end of each frame, after the components have updated. A text is
        // noted only when it differs from the last one, so a progress value that stays for several
        // frames counts once, and dimmest keeps the lowest alpha seen.
        const int hook = m_content.engine->addFrameHook(engine::FramePhase::AfterLateUpdate, [&] {
            if (label && tile->Panel->activeSelf() && !label->text().isEmpty() &&
                (shown.isEmpty() || shown.last() != label->text()))
                shown << label->text();
            if (artwork)
                dimmest = std::min(dimmest, artwork->alpha());
        });

        tile->checkAndDownload("HomePage");
        // The toast marks the end of the download, so all the progress lies before this point.
        QVERIFY(GameTime::stepUntil([this] { return !m_platform.callsNamed("showToast").isEmpty(); }));
        m_content.engine->removeFrameHook(hook);

        QCOMPARE(m_platform.callsNamed("showToast").first().args.first().toString(),
                 QString("Download Successfully..."));
        QVERIFY2(shown.size() >= 2, qPrintable(shown.join(", ")));
        QCOMPARE(shown.first(), QString("Downloading.. 0%"));
        // The artwork is dimmed to 180 of 255, about 0.706, and no further; the tolerance covers
        // float rounding.
        QVERIFY(qAbs(dimmest - 180.0f / 255.0f) < 1e-3f);
        QCOMPARE(label->color(), QColor(Qt::white));
        // The fill keeps the progress it reached; hiding the panel is what takes it off the tile.
        QVERIFY(fill->fillAmount() > 0.0f);
        QVERIFY(!tile->Panel->activeSelf());
        QCOMPARE(artwork->alpha(), 1.0f);
        // The scene waits for the next tap, the toast showing on the home screen meanwhile.
        GameTime::stepFrames(3);
        // Three more frames have passed, enough for a scene opened by the download itself to show
        // up here.
        QCOMPARE(activeScene(), QString("Home screen"));
        QVERIFY(m_platform.callsNamed("hideToast").isEmpty());
        // The content is cached now, so the same call takes the opening path.
        tile->checkAndDownload("HomePage");
        QVERIFY(GameTime::stepUntil([this] { return activeScene() == "HomePage"; }, 1.0));
        // The tap that opened took the toast down: it does not cover the scene that opens.
        QCOMPARE(m_platform.callsNamed("hideToast").size(), 1);
        // The toast is hidden by its text, which must equal the text it was shown with.
        QCOMPARE(m_platform.callsNamed("hideToast").first().args.first().toString(),
                 QString("Download Successfully..."));
    }

    void failedDownloadRestoresTheTileWithoutAToast() {
        m_peer.setReply("GET", "/content/login-home.rcc", {{"status", 404}, {"text", "gone"}});
        core::LoaderScript* tile = makeTile(3);
        engine::Ref<engine::Image> artwork = tile->allImages.front();
        tile->checkAndDownload("HomePage");
        // The panel has to be seen open first: it is also closed before the download begins, so
        // the second wait alone could pass at once.
        QVERIFY(GameTime::stepUntil([&] { return tile->Panel->activeSelf(); }));
        QVERIFY(GameTime::stepUntil([&] { return !tile->Panel->activeSelf(); }));
        // Gives a late toast or scene change time to appear before the checks that there is none.
        GameTime::stepFrames(3);
        QCOMPARE(artwork->alpha(), 1.0f);
        QVERIFY(m_platform.callsNamed("showToast").isEmpty());
        QCOMPARE(activeScene(), QString("Home screen"));
    }

    void homeScreenEntryRunsThePressedTilesSequence() {
        downloadGroup();
        engine::EventSystem events;
        core::LoaderScript* tile = makeTile(3);
        // The entry is given only a key. The selected object is what tells it which tile was
        // pressed.
        events.setSelectedGameObject(tile->gameObject());
        auto* entry =
            engine::GameObject::create("AddressableDownload")->addComponent<core::AddressableDownload>();
        entry->checkAndDownload("HomePage");
        QVERIFY(GameTime::stepUntil([this] { return activeScene() == "HomePage"; }, 1.0));
    }

    void homeScreenEntryWithLocalContentOpensTheKeyAsGiven() {
        // With local content no tile needs to be selected and no group is fetched: the key is
        // opened as the scene's name.
        m_content.cache->setLocalContent(true);
        auto* entry =
            engine::GameObject::create("AddressableDownload")->addComponent<core::AddressableDownload>();
        entry->checkAndDownload("HomePage");
        QVERIFY(GameTime::stepUntil([this] { return activeScene() == "HomePage"; }, 1.0));
        // Shows that the scene opened without a single request to the peer.
        QVERIFY(m_peer.httpRecords().empty());
    }

private:
    // A tile: the artwork (two images) and a title, then with three children an overlay of shade, fill
    // and label; with two, the artwork itself carries the label as its third child.
    core::LoaderScript* makeTile(int children) {
        // Children are found by index, so the order of these calls is the tile's layout.
        const auto make = [](const char* name, engine::GameObject* parent) {
            return engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
        };
        engine::GameObject* tile = make("Tile", nullptr);
        engine::GameObject* artwork = make("Artwork", tile);
        make("Back", artwork)->addComponent<engine::Image>();
        make("Front", artwork)->addComponent<engine::Image>();
        make("Title", tile);
        engine::GameObject* overlay = artwork;
        if (children >= 3) {
            overlay = make("Overlay", tile);
            make("Shade", overlay);
            make("Fill", overlay)->addComponent<engine::Image>();
        }
        // Added last, the label is the third child of the overlay or of the artwork, whichever
        // carries it.
        make("Label", overlay)->addComponent<engine::Text>();
        // The component goes on after the children exist, because it looks them up as it is added:
        // the tests read its panel, fill and label without a frame step between.
        return tile->addComponent<core::LoaderScript>();
    }

    QString activeScene() const { return m_content.engine->scenes().activeScene().name; }

    void downloadGroup() {
        // The lambda below reads this handle, which also tells afterwards whether the download
        // succeeded or merely ended.
        const auto download = m_content.cache->download("Login-Home");
        QVERIFY(GameTime::pumpUntil([&] { return download->isDone(); }));
        QVERIFY(download->succeeded());
    }

    // One peer process serves all the tests. Members are destroyed in reverse order, so the
    // content goes before the peer it talks to.
    PeerProcess m_peer;
    engine::RecordingPlatform m_platform;
    ContentHost m_content;
};

QTEST_GUILESS_MAIN(TestTileDownload)
#include "tst_TileDownload.moc"
