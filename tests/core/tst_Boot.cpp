/*
 * Steps the boot scene frame by frame against a content host and checks which scene it opens, what
 * its bar and text show on the way and what it logs. The peer that serves the content is started
 * once, while the engine, the cache and the platform are set up and taken down around each test. A
 * test first arranges the stored id, the cached group or the host's replies, then calls openBoot()
 * and steps time until a log line or the active scene shows the outcome. That order matters,
 * because openBoot() already runs the first frame.
 */
#include "BuiltContent.h"
#include "ContentHost.h"
#include "LogCapture.h"
#include "PeerProcess.h"
#include "core/boot/BootScene.h"
#include "core/boot/ContentSystem.h"
#include "core/boot/LoadingManager.h"
#include "engine/content/ContentCache.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/GameTime.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using Json = PeerProcess::Json;

namespace {

// Runs a test's action on a log line as it is written, inside the frame that writes it.
class LogHook {
public:
    // Qt takes a plain function as message handler, so the action and the earlier handler are kept
    // in statics where handle() can reach them. The action is stored before the handler goes in,
    // so the first line already finds it. Two hooks alive at once would share these statics, so
    // use one at a time.
    explicit LogHook(std::function<void(const QString&)> onLine) {
        action() = std::move(onLine);
        m_previous = qInstallMessageHandler(&LogHook::handle);
        previous() = m_previous;
    }
    // Puts back the handler found at construction, then empties the action. Handlers installed in
    // a nested way must be removed in reverse order, which local variables do by themselves.
    ~LogHook() {
        qInstallMessageHandler(m_previous);
        action() = {};
    }

private:
    static std::function<void(const QString&)>& action() {
        static std::function<void(const QString&)> held;
        return held;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler held = nullptr;
        return held;
    }
    // The action runs before the line is passed on, and both run inside the logging call. Whatever
    // the action changes is therefore in place when the code that logged the line continues.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (action())
            action()(message);
        if (previous())
            previous()(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace

// The boot scene against the stand-in content host: the login-or-home decision, the cached path with its
// timed bar, the download with its progress text, the finish to 100 % and the failures that leave the
// boot screen standing.
class TestBoot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A skip or a failure here keeps QTest from running the test functions, so none of them
        // meets a peer that has not started.
        if (BuiltContent::catalog().isEmpty())
            QSKIP("the built content (CLIENT_BINARY_DIR/content/host) is there when run by CTest");
        QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError()));
    }

    void init() {
        // An id left by an earlier test would send the boot scene to the home page, so the store
        // is emptied before anything opens.
        engine::PreferenceStore::deleteAll();
        engine::Platform::install(&m_platform);
        m_platform.clearCalls();
        m_content.open(m_peer);
        engine::SceneManager& scenes = m_content.engine->scenes();
        // Only the boot scene is registered here. The scenes it leads to wait until openBoot(),
        // because a test may name one of them in m_missingScene first.
        scenes.registerScene(core::BootScene::name(), core::BootScene::build);
        m_missingScene.clear();
    }

    void cleanup() {
        // The content is closed while the platform is still installed, the reverse of the order in
        // init().
        m_content.close();
        engine::Platform::install(nullptr);
    }

    void progressText_data() {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("text");
        // Exact halves go to the even neighbour: 0.5 gives 0, 2.5 gives 2, 3.5 gives 4 and 99.5
        // gives 100. Rounding halves up would show 1 and 3 for the first two, while cutting off
        // the fraction would show 3 and 99 for the others.
        QTest::newRow("0.5 % shows 0") << 0.005 << "Downloading.. 0%";
        QTest::newRow("2.5 % shows 2") << 0.025 << "Downloading.. 2%";
        QTest::newRow("3.5 % shows 4") << 0.035 << "Downloading.. 4%";
        QTest::newRow("99.5 % shows 100") << 0.995 << "Downloading.. 100%";
        QTest::newRow("99.4 % shows 99") << 0.994 << "Downloading.. 99%";
        QTest::newRow("nothing yet") << 0.0 << "Downloading.. 0%";
        QTest::newRow("a third") << 1.0 / 3.0 << "Downloading.. 33%";
        QTest::newRow("done") << 1.0 << "Downloading.. 100%";
    }
    void progressText() {
        QFETCH(double, fraction);
        QFETCH(QString, text);
        QCOMPARE(core::LoadingManager::downloadingText(fraction), text);
    }

    void turnsTheScreenToLandscape() {
        // Starts from portrait, so landscape afterwards can only come from opening the boot scene.
        m_platform.setOrientation(engine::Platform::Orientation::Portrait);
        openBoot();
        QCOMPARE(m_platform.orientation(), engine::Platform::Orientation::LandscapeLeft);
    }

    void cachedGroupWithStoredIdOpensHomeAfterTheBarsDuration() {
        downloadGroup();
        // downloadGroup() has already made requests of its own. This count lets the loop at the
        // end look only at those made after the boot scene opened.
        const size_t requestsBefore = m_peer.httpRecords().size();
        engine::PreferenceStore::setString("id", "1001");
        LogCapture log;
        core::LoadingManager* boot = openBoot();
        // The boot scene's objects go away when the next scene opens, while the frame hook may
        // still run. A Ref can be tested for that; a raw pointer would dangle.
        engine::Ref<engine::Slider> bar = boot->slider;
        engine::Ref<engine::GameObject> panel = boot->panel;
        float lastBarValue = -1.0f;
        bool panelShown = false;
        // Samples at the end of each frame, after the components have updated. lastBarValue keeps
        // the final reading once the bar is gone.
        const int hook = m_content.engine->addFrameHook(engine::FramePhase::AfterLateUpdate, [&] {
            if (bar)
                lastBarValue = bar->value();
            if (panel && panel->activeSelf())
                panelShown = true;
        });

        // The bar fills evenly over two seconds, so after one second it should read 1.0 / 2.0 =
        // 0.5. The tolerance of 0.02 allows for the frame on which the sample falls.
        QVERIFY(GameTime::stepUntil([] { return engine::Time::time() >= 1.0; }));
        QVERIFY2(qAbs(lastBarValue - 0.5f) < 0.02f, qPrintable(QString::number(lastBarValue)));
        QCOMPARE(activeScene(), core::BootScene::name());

        QVERIFY(GameTime::stepUntil([this] { return activeScene() == "HomePage"; }, 5.0));
        m_content.engine->removeFrameHook(hook);
        // The scene may not open before the two seconds are over, and gets fewer than three frames
        // beyond them for the change itself.
        QVERIFY2(engine::Time::time() >= 2.0 && engine::Time::time() < 2.0 + 3 * GameTime::Frame,
                 qPrintable(QString::number(engine::Time::time())));
        QCOMPARE(lastBarValue, 1.0f);
        QVERIFY(log.contains("Asset is in Cache !"));
        QVERIFY(log.contains("Group Login-Home is already cached, loading directly."));
        QVERIFY(log.contains("Loading scene: HomePage"));
        QVERIFY(!panelShown);
        // The bundle came from the cache (only the update check asked the host, for its catalogue).
        const Json records = m_peer.httpRecords();
        for (size_t i = requestsBefore; i < records.size(); ++i)
            QCOMPARE(records[i]["path"].get<std::string>(), std::string("/content/catalog.json"));
    }

    void uncachedGroupDownloadsWithProgressThenOpensLogin() {
        // The bundle arrives in three parts, so the bar has steps to show.
        m_peer.setReply("GET", "/content/login-home.rcc",
                        {{"base64", BuiltContent::loginHomeBundle().toBase64().toStdString()},
                         {"contentType", "application/octet-stream"},
                         {"chunked", true}});
        LogCapture log;
        core::LoadingManager* boot = openBoot();
        engine::Ref<engine::Text> label = boot->progressText;
        engine::Ref<engine::GameObject> panel = boot->panel;
        QStringList shown;
        bool panelShown = false;
        const int hook = m_content.engine->addFrameHook(engine::FramePhase::AfterLateUpdate, [&] {
            // A text is added only when it differs from the last one, so the list holds the steps
            // of the display and not one entry per frame.
            if (label && !label->text().isEmpty() && (shown.isEmpty() || shown.last() != label->text()))
                shown << label->text();
            if (panel && panel->activeSelf())
                panelShown = true;
        });

        // The network first, then the game time of the finish.
        QVERIFY(GameTime::stepUntil([&] { return log.contains("Asset is NOT in Cache !"); }));
        // With no id stored, the same finish has to end at the login scene.
        QVERIFY(GameTime::stepUntil([this] { return activeScene() == "LoginRegister"; }, 2.0));
        m_content.engine->removeFrameHook(hook);

        QVERIFY(panelShown);
        const QRegularExpression form("^Downloading\\.\\. (\\d+)%$");
        // Starting at -1 lets a first text of 0% pass. After that the percentage may never fall
        // from one text to the next.
        int last = -1;
        for (const QString& text : shown) {
            const auto match = form.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            const int percent = match.captured(1).toInt();
            QVERIFY2(percent >= last, qPrintable(shown.join(", ")));
            last = percent;
        }
        QCOMPARE(shown.last(), QString("Downloading.. 100%"));
        // At least three different texts must have been seen, so a jump straight from the first
        // text to 100% would fail.
        QVERIFY2(shown.size() >= 3, qPrintable(shown.join(", ")));
        QVERIFY(log.contains(QString("Group Login-Home needs to be downloaded. Size: %1 bytes.")
                                 .arg(BuiltContent::loginHomeBundle().size())));
        QVERIFY(log.contains("Downloading Login-Home..."));
        QVERIFY(log.contains("Successfully downloaded group: Login-Home"));
        QVERIFY(log.contains("Asset is NOT in Cache !"));
        QVERIFY(log.contains("Loading scene: LoginRegister"));
        // Zero means that nothing is left to fetch. A failed query gives -1, so this also proves
        // that the query worked.
        QCOMPARE(sizeOf("Login-Home"), 0);
    }

    void storedIdOpensHomeAfterADownload() {
        engine::PreferenceStore::setString("id", "1001");
        LogCapture log;
        openBoot();
        // The group is not downloaded beforehand, so the log line confirms the download path. Only
        // the stored id differs from the login case.
        QVERIFY(GameTime::stepUntil([&] { return log.contains("Asset is NOT in Cache !"); }));
        QVERIFY(GameTime::stepUntil([this] { return activeScene() == "HomePage"; }, 2.0));
    }

    // The group can land between the two size queries (another download finished it); a signed-in user
    // still goes home.
    void groupCachedBetweenTheSizeQueriesKeepsTheSignedInUserHome() {
        engine::PreferenceStore::setString("id", "1001");
        LogCapture log;
        const QString bundles = m_content.cacheDir->filePath("bundles");
        // The boot code logs this line after its first size query. Writing the bundle at that
        // moment makes the later query find the group in the cache. The file object closes when
        // the lambda returns, so the whole bundle is on disk before the boot code goes on.
        LogHook placeBundle([bundles](const QString& line) {
            if (!line.contains("needs to be downloaded"))
                return;
            QDir().mkpath(bundles);
            QFile file(bundles + "/login-home.rcc");
            if (file.open(QIODevice::WriteOnly))
                file.write(BuiltContent::loginHomeBundle());
        });
        openBoot();
        // This line shows that the second query really found the group, so the test cannot pass by
        // way of an ordinary download.
        QVERIFY(GameTime::stepUntil([&] { return log.contains("Login-Home is already downloaded."); }));
        QVERIFY(GameTime::stepUntil([this] { return activeScene() != core::BootScene::name(); }, 1.0));
        QCOMPARE(activeScene(), QString("HomePage"));
    }

    void finishFromAFullBarShowsHundredForAFifthOfASecond() {
        m_content.cache->setLocalContent(true);
        LogCapture log;
        core::LoadingManager* boot = openBoot();
        // With the bar already full there is nothing left to fill, so what remains of the finish
        // is the time for which 100% stays on screen.
        boot->progressBar->setValue(1.0f);
        engine::Ref<engine::Text> label = boot->progressText;
        QStringList shown;
        // Negative means not shown yet; the hook replaces it once, with the time of the first
        // frame that has a text.
        double firstShown = -1.0;
        const int hook = m_content.engine->addFrameHook(engine::FramePhase::AfterLateUpdate, [&] {
            if (label && !label->text().isEmpty()) {
                if (firstShown < 0)
                    firstShown = engine::Time::time();
                shown << label->text();
            }
        });
        QVERIFY(GameTime::stepUntil([this] { return activeScene() == "LoginRegister"; }, 2.0));
        m_content.engine->removeFrameHook(hook);
        QVERIFY(log.contains("::Load Using Local Is Enable::"));
        QVERIFY(!shown.isEmpty());
        for (const QString& text : shown)
            QCOMPARE(text, QString("Downloading.. 100%"));
        // Measured from the first frame with a text to the arrival of the next scene. The small
        // allowance below 0.2 covers rounding in the summed frame times, and the upper limit
        // leaves less than two frames for the change of scene.
        const double heldFor = engine::Time::time() - firstShown;
        QVERIFY2(heldFor >= 0.2 - 1e-6 && heldFor < 0.2 + 2 * GameTime::Frame,
                 qPrintable(QString::number(heldFor)));
        // Nothing was asked of the content host.
        QVERIFY(m_peer.httpRecords().empty());
    }

    void failuresLeaveTheBootScreen_data() {
        QTest::addColumn<QString>("failingPath");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("size query") << "/content/catalog.json" << false << "Failed to get download size.";
        QTest::newRow("download") << "/content/login-home.rcc" << false
                                  << "Failed to download group: Login-Home";
        // The empty path marks the case in which the host answers normally and the scene itself is
        // missing.
        QTest::newRow("scene load") << "" << true << "Failed to load scene: HomePage";
    }
    void failuresLeaveTheBootScreen() {
        QFETCH(QString, failingPath);
        QFETCH(bool, signedIn);
        QFETCH(QString, logLine);
        // To reach the scene load, the size query and the download must not fail, so the group is
        // cached beforehand. In the other rows the host answers 404 for the one path under test.
        if (failingPath.isEmpty()) {
            m_missingScene = "HomePage";
            downloadGroup();
        } else {
            m_peer.setReply("GET", failingPath, {{"status", 404}, {"text", "missing"}});
        }
        // The missing scene is HomePage, which the boot scene chooses only when an id is stored.
        if (signedIn)
            engine::PreferenceStore::setString("id", "1001");
        LogCapture log;
        openBoot();
        QVERIFY(GameTime::stepUntil([&] { return log.contains(logLine); }, 10.0));
        // Waits longer than the two seconds the bar takes, so a scene that opened late in spite of
        // the failure would be noticed.
        GameTime::stepSeconds(3.0);
        QCOMPARE(activeScene(), core::BootScene::name());
    }

private:
    // Opens the boot scene over stand-ins for the scenes it can open (all but m_missingScene).
    core::LoadingManager* openBoot() {
        // The builder runs later, when the scene is loaded, so it holds its own copy of the key.
        for (const QString key : {"HomePage", "LoginRegister"})
            if (key != m_missingScene)
                m_content.engine->scenes().registerDownloadableScene(
                    key, [key] { engine::GameObject::create(key + " stand-in"); });
        m_content.engine->scenes().loadSceneAsync(core::BootScene::name());
        // The load is asynchronous: the controller can be looked up only after a frame has run.
        // The result is null if no such object exists by then.
        GameTime::stepFrames(1);
        engine::GameObject* controller = m_content.engine->find("LoadingManager");
        return controller ? controller->getComponent<core::LoadingManager>() : nullptr;
    }

    QString activeScene() const { return m_content.engine->scenes().activeScene().name; }

    void downloadGroup() {
        const auto download = m_content.cache->download("Login-Home");
        QVERIFY(GameTime::pumpUntil([&] { return download->isDone(); }));
        QVERIFY2(download->succeeded(), qPrintable(download->error()));
    }

    // Gives -1 for a query that did not succeed, to keep a failure apart from 0, the size of a
    // group that is fully cached.
    qint64 sizeOf(const QString& label) {
        const auto size = m_content.cache->downloadSize(label);
        GameTime::pumpUntil([&] { return size->isDone(); });
        return size->succeeded() ? size->result() : -1;
    }

    // Members are destroyed in reverse order, so the content goes before the platform and the peer
    // it was opened with.
    PeerProcess m_peer;
    QString m_missingScene;
    engine::RecordingPlatform m_platform;
    ContentHost m_content;
};

QTEST_GUILESS_MAIN(TestBoot)
#include "tst_Boot.moc"
