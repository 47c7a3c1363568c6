/*
 * Runs the scene loader on an engine whose time moves only when a test steps it, with platform
 * calls recorded instead of carried out. Before a test, init registers small scenes, each known by
 * the name of its root object, builds a loader with a window template, and brings up Boot. A test
 * then asks for a load, steps frames, and reads progress from which roots exist, how many loading
 * windows are open, and which toasts were recorded. Connectivity comes from one shared flag that
 * the installed check reads. The engine goes before the platform is uninstalled at the end.
 */
#include "LogCapture.h"
#include "core/scenes/GameSelection.h"
#include "core/scenes/InternetMonitor.h"
#include "core/scenes/SceneLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "slotkit/GuiController.h"
#include "slotkit/GuiFader_v2.h"
#include "slotkit/PopUpsController.h"
#include "slotkit/SimpleSlider.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

namespace {

// Fine frames, so the loader's short waits are not rounded up to whole 60 Hz frames.
constexpr float Dt = 0.0025f;

// What the availability check installed by init answers. A test flips it and then steps frames so
// that a running monitor notices.
bool g_online = true;

// Builds the least a scene needs here: a root the tests can find by name, and below it a Gui
// object with the window manager that loading windows open under, hence paths such as
// BootRoot/Gui/LoadingWindow.
void buildScreen(const QString& rootName) {
    engine::GameObject* canvas =
        engine::GameObject::create(rootName, nullptr, engine::GameObject::TransformKind::Rect);
    canvas->rectTransform()->setSizeDelta({800, 600});
    engine::GameObject* gui =
        engine::GameObject::create("Gui", canvas, engine::GameObject::TransformKind::Rect);
    gui->addComponent<slotkit::GuiController>();
}

} // namespace

// The scene loader with its loading window and connectivity panel, and the navigation on top of it.
class TestSceneLoader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, all on one object of this
    // class, so whatever outlives an engine has to be put back by hand: the online flag, the ludo
    // flag, the recorded calls and the stored preferences.
    void init() {
        g_online = true;
        core::InternetMonitor::setAvailabilityCheck([] { return g_online; });
        core::GameSelection::resetLudoLoaded();
        // The platform is in place before the engine exists, and cleanup takes them down in the
        // reverse order.
        engine::Platform::install(&m_platform);
        m_platform.clearCalls();
        engine::PreferenceStore::deleteAll();
        m_engine = std::make_unique<engine::Engine>();
        engine::SceneManager& scenes = m_engine->scenes();
        scenes.registerScene("Boot", [] { buildScreen("BootRoot"); });
        // The index is kept so that a test can load by number and compare it with the build index
        // the loader reports afterwards.
        m_mainIndex = scenes.registerScene("Main", [] { buildScreen("MainRoot"); });
        scenes.registerScene("LoginSplash", [] { buildScreen("SplashRoot"); });
        scenes.registerScene("MenuScene", [] { buildScreen("MenuRoot"); });
        scenes.registerDownloadableScene("HomePage", [] { buildScreen("HomeRoot"); });
        scenes.registerDownloadableScene("Rummy_13", [] { buildScreen("RummyRoot"); });

        // The loader is made before Boot comes in and is used long after, so its object has to
        // outlive scene changes.
        m_loader = makeLoader("SceneLoader");
        scenes.loadSceneAsync("Boot");
        GameTime::stepFrames(2, Dt);
        QVERIFY(m_engine->find("BootRoot"));
    }
    void cleanup() {
        m_engine.reset();
        engine::Platform::install(nullptr);
        core::InternetMonitor::setAvailabilityCheck({});
    }

    // Pins the pacing of a load that is ready almost at once: the window opens, 25 progress values
    // follow over about 0.2 s, and at least one more second passes before the single completion
    // call.
    void fastPackagedLoadIsPacedThenCompletesOnce() {
        std::vector<std::pair<double, float>> shown;
        int completed = 0;
        bool markerGoneAtCompletion = false;
        double completedAt = 0.0;
        // Game time is stored with each value, since the spacing of the reports matters here as
        // much as their number.
        m_loader->loadScene(
            m_mainIndex, [&](float progress) { shown.emplace_back(engine::Time::time(), progress); },
            [&] {
                ++completed;
                completedAt = engine::Time::time();
                // Looked up inside the callback, because the marker object must be gone by the
                // time the caller hears of completion, not some frames later.
                markerGoneAtCompletion = !m_engine->find("LoadController");
            });
        QVERIFY(m_loader->loading());
        QVERIFY(m_engine->find("LoadController"));
        // The window opens first (0.1 s), then the slider climbs.
        QVERIFY(shown.empty());
        QVERIFY(GameTime::stepUntil([&] { return completed > 0; }, 5.0, Dt));
        // Another 0.5 s, in which a repeated report or completion would show up in the counts
        // below.
        GameTime::stepFrames(200, Dt);

        QCOMPARE(shown.size(), std::size_t(25));
        QCOMPARE(shown.back().second, 1.0f);
        // 25 reports leave 24 gaps, so 0.18 to 0.26 s means 7.5 to 10.8 ms a gap. At one report
        // per 60 Hz frame the climb would take 0.4 s.
        const double climb = shown.back().first - shown.front().first;
        QVERIFY2(climb > 0.18 && climb < 0.26, qPrintable(QString::number(climb)));
        QVERIFY(completedAt - shown.back().first >= 1.0);
        QCOMPARE(completed, 1);
        QVERIFY(markerGoneAtCompletion);
        QVERIFY(!m_loader->loading());
        QVERIFY(m_engine->find("MainRoot"));
        QCOMPARE(m_loader->getCurrentSceneName(), QStringLiteral("Main"));
        QCOMPARE(m_loader->getCurrentSceneBuildIndex(), m_mainIndex);
    }

    // The new scene is ready early but must not replace the old one before the slider has
    // finished.
    void heldSceneWaitsForTheSlider() {
        m_loader->loadScene("Main");
        GameTime::stepSeconds(0.25, Dt);
        // Loaded but held back: the old scene and the loading window stay while the slider climbs.
        QVERIFY(m_engine->find("BootRoot"));
        QVERIFY(m_loader->loadGroup());
        // 0.25 s less the 0.1 s opening leaves 0.15 s of a climb of about 0.2 s, so the slider is
        // past half.
        QVERIFY(m_loader->simpleSlider()->fillAmount() > 0.5f);
        // Brings the total to 1.45 s, beyond the opening, the climb and the one-second pause,
        // which together take about 1.3 s.
        GameTime::stepSeconds(1.2, Dt);
        QVERIFY(m_engine->find("MainRoot"));
        QVERIFY(!m_loader->loading());
    }

    void downloadableLoadShowsAndClosesTheWindow() {
        m_loader->loadDynamicScene("HomePage");
        // Half of the 0.1 s fade-in: the window already hangs under the current scene's Gui,
        // though it is still appearing.
        GameTime::stepSeconds(0.05, Dt);
        QVERIFY(m_loader->loadGroup());
        QVERIFY(m_engine->findPath("BootRoot/Gui/LoadingWindow"));
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        QVERIFY(m_engine->find("HomeRoot"));
        QVERIFY(!m_engine->find("BootRoot"));
        QVERIFY(!m_engine->find("LoadController"));
        // Progress stays at its last value once the load is over; it does not fall back to zero.
        QCOMPARE(m_loader->loadProgress(), 1.0f);
        QCOMPARE(core::SceneLoader::instance(), m_loader);
    }

    // A downloadable scene comes in while the slider still climbs: its window closes then, not after.
    void downloadableWindowClosesOnceItsSceneIsIn() {
        m_engine->scenes().registerScene("Bare", [] { engine::GameObject::create("BareRoot"); });
        m_engine->scenes().loadSceneAsync("Bare");
        GameTime::stepFrames(2, Dt);
        // Hung under the loader's object, this window manager survives the scene change. In a
        // manager belonging to the old scene the window would vanish with that scene, and the test
        // could not tell whether the loader had closed it.
        engine::GameObject* kept = engine::GameObject::create("Gui", m_loader->gameObject(),
                                                              engine::GameObject::TransformKind::Rect);
        kept->addComponent<slotkit::GuiController>();

        m_loader->loadDynamicScene("HomePage");
        QVERIFY(GameTime::stepUntil([&] { return m_engine->find("HomeRoot") != nullptr; }, 5.0, Dt));
        // Half a second covers the 0.1 s fade-out, yet ends well before the load itself does, as
        // the next check shows.
        QVERIFY(GameTime::stepUntil([&] { return openWindows(kept) == 0; }, 0.5, Dt));
        QVERIFY(m_loader->loading());
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        QCOMPARE(m_loader->loadProgress(), 1.0f);
    }

    // A key that no scene is registered under still opens the window at once. The load must then
    // end by itself, leave the current scene alone, remove its marker and window, and tell both
    // the log and the player.
    void unknownKeyClosesTheWindowAndSaysSo() {
        LogCapture log;
        m_loader->loadDynamicScene("NoSuchGame");
        QVERIFY(m_engine->findPath("BootRoot/Gui/LoadingWindow"));
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        // The load counts as over before the window has faded out and been destroyed, so the
        // window gets time to go.
        GameTime::stepSeconds(0.5, Dt);
        QVERIFY(m_engine->find("BootRoot"));
        QVERIFY(!m_engine->find("LoadController"));
        QVERIFY(!m_engine->findPath("BootRoot/Gui/LoadingWindow"));
        QVERIFY(log.contains("Scene NoSuchGame could not be loaded"));
        // QList::value gives a default Call when no toast was recorded, so the comparison fails
        // instead of reading out of range.
        QCOMPARE(m_platform.callsNamed("showToast").value(0).args,
                 (QVariantList{"Unable to load, please try again.", 3.0}));
    }

    void overlappingLoadsEachCloseTheirOwnWindow_data() {
        QTest::addColumn<bool>("packaged");
        QTest::newRow("downloadable") << false;
        QTest::newRow("packaged") << true;
    }
    // A second load asked for while the first climbs runs alongside it with a window of its own; each load
    // closes its own, so none stays behind on a window manager kept across scenes (as the app's is).
    void overlappingLoadsEachCloseTheirOwnWindow() {
        QFETCH(bool, packaged);
        // A scene without a window manager of its own, so that the kept one is the loader's.
        m_engine->scenes().registerScene("Bare", [] { engine::GameObject::create("BareRoot"); });
        m_engine->scenes().loadSceneAsync("Bare");
        GameTime::stepFrames(2, Dt);
        engine::GameObject* kept = engine::GameObject::create("Gui", m_loader->gameObject(),
                                                              engine::GameObject::TransformKind::Rect);
        kept->addComponent<slotkit::GuiController>();
        // Both routes take the same two arguments and use one: the packaged route loads by scene
        // name, the downloadable one by key.
        const auto load = [&](const QString& key, const QString& name) {
            if (packaged)
                m_loader->loadScene(name);
            else
                m_loader->loadDynamicScene(key);
        };

        load("HomePage", "Main");
        // The second load starts 0.3 s into the first. A packaged load takes about 1.3 s, so the
        // two end about 0.3 s apart, longer than the 0.1 s fade, and for a while exactly one
        // window is open.
        GameTime::stepSeconds(0.3, Dt);
        load("Rummy_13", "MenuScene");
        GameTime::stepSeconds(0.2, Dt);
        // A downloaded scene that is in has closed its window already; a held one keeps it.
        QCOMPARE(openWindows(kept), packaged ? 2 : 1);

        // The first load ends and closes its window; the second still runs under its own.
        QVERIFY(GameTime::stepUntil([&] { return openWindows(kept) == 1; }, 5.0, Dt));
        QVERIFY(m_loader->loading());
        // The end of the first load must not clear the reference to the second load's window.
        QVERIFY(m_loader->loadGroup());

        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        GameTime::stepSeconds(0.5, Dt);
        QVERIFY(m_engine->find(packaged ? "MenuRoot" : "RummyRoot"));
        QCOMPARE(openWindows(kept), 0);
        QVERIFY(!m_loader->loadGroup());
    }

    // The window is optional: with no template set, loadGroup stays null and the load still runs
    // to its end.
    void withoutTemplateLoadsWithoutWindow() {
        m_loader->loadGroupPrefab = nullptr;
        m_loader->loadDynamicScene("HomePage");
        QVERIFY(!m_loader->loadGroup());
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        QVERIFY(m_engine->find("HomeRoot"));
    }

    // A held scene waits for the loader to let it in. If the loader goes first it has to release
    // the scene, or the old one would stay up for good.
    void destroyedLoaderLetsAHeldSceneIn() {
        m_loader->loadScene("Main");
        GameTime::stepSeconds(0.2, Dt);
        // m_loader is not used after this; init points it at a new loader before the next test.
        engine::Object::destroy(m_loader->gameObject());
        GameTime::stepFrames(3, Dt);
        QVERIFY(m_engine->find("MainRoot"));
    }

    // The first loader keeps its place as the instance; a later one removes its own object within
    // a frame.
    void secondLoaderDestroysItself() {
        makeLoader("SceneLoader (2)");
        GameTime::stepFrames(1, Dt);
        QVERIFY(!m_engine->find("SceneLoader (2)"));
        QCOMPARE(core::SceneLoader::instance(), m_loader);
    }

    // Toasts and panel follow changes of state, not the state itself: two frames pass in each
    // state, yet there is one toast per change and none while it was online from the start.
    void lostAndRestoredConnectivity() {
        engine::GameObject::create("Monitor")->addComponent<core::InternetMonitor>();
        GameTime::stepFrames(2, Dt);
        QVERIFY(m_platform.callsNamed("showToast").isEmpty());
        LogCapture log;
        g_online = false;
        GameTime::stepFrames(2, Dt);
        QVERIFY(m_loader->internetPenal->activeSelf());
        g_online = true;
        GameTime::stepFrames(2, Dt);
        QVERIFY(!m_loader->internetPenal->activeSelf());
        const QList<engine::RecordingPlatform::Call> toasts = m_platform.callsNamed("showToast");
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts[0].args, (QVariantList{"No Internet Connection!", 3.0}));
        QCOMPARE(toasts[1].args, (QVariantList{"Back To Online!", 3.0}));
        QVERIFY(log.contains(QString::fromUtf8("🚨 Internet Lost!")));
        QVERIFY(log.contains(QString::fromUtf8("✅ Internet Restored!")));
    }

    // Being offline at the first check is remembered but not announced. That is why the later
    // return online still gives its toast, while no loss was ever reported.
    void startingOfflineShowsNoPanel() {
        g_online = false;
        auto* monitor = engine::GameObject::create("Monitor")->addComponent<core::InternetMonitor>();
        GameTime::stepFrames(2, Dt);
        QVERIFY(!monitor->hasInternet());
        QVERIFY(!m_loader->internetPenal->activeSelf());
        QVERIFY(m_platform.callsNamed("showToast").isEmpty());
        g_online = true;
        GameTime::stepFrames(2, Dt);
        QVERIFY(monitor->hasInternet());
        QVERIFY(!m_loader->internetPenal->activeSelf());
        QCOMPARE(m_platform.callsNamed("showToast").value(0).args, (QVariantList{"Back To Online!", 3.0}));
    }

    void loadsceneWithAnyNumberOpensHome() {
        auto* nav = engine::GameObject::create("Nav")->addComponent<core::GameSelection>();
        // The argument lies beyond the six scenes init registers, and the home page opens all the
        // same.
        nav->loadscene(7);
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        QVERIFY(m_engine->find("HomeRoot"));
    }

    // The first call goes to the splash scene with a toast and sets a flag; with the flag set, the
    // next call goes to the menu without one.
    void openLudoFirstAndSecondTime() {
        auto* nav = engine::GameObject::create("Nav")->addComponent<core::GameSelection>();
        nav->openLudo();
        QVERIFY(core::GameSelection::ludoloaded());
        // Straight to the scene, without the loading window.
        QVERIFY(!m_loader->loading());
        GameTime::stepFrames(2, Dt);
        QVERIFY(m_engine->find("SplashRoot"));
        QCOMPARE(m_platform.callsNamed("showToast").value(0).args, (QVariantList{"Loading...", 3.0}));

        m_platform.clearCalls();
        // The earlier Nav belonged to the scene just replaced. The new component still takes the
        // second route, so the flag is kept outside the component.
        nav = engine::GameObject::create("Nav")->addComponent<core::GameSelection>();
        nav->openLudo();
        GameTime::stepFrames(2, Dt);
        QVERIFY(m_engine->find("MenuRoot"));
        QVERIFY(m_platform.callsNamed("showToast").isEmpty());
    }

    void practiceTablesStoreTheirChoice() {
        auto* nav = engine::GameObject::create("Nav")->addComponent<core::GameSelection>();
        // The two choices are stored within the call itself, before any frame runs, so the scene
        // that opens afterwards can already read them.
        nav->practicePoker();
        QCOMPARE(engine::PreferenceStore::getString("Getpointplayer"), QStringLiteral("2"));
        QCOMPARE(engine::PreferenceStore::getString("Getpointboot"), QStringLiteral("00"));
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        QVERIFY(m_engine->find("RummyRoot"));
    }

    void comingSoon() {
        // No frame is stepped: the toast goes out during the call.
        engine::GameObject::create("Nav")->addComponent<core::GameSelection>()->showComingSoon();
        QCOMPARE(m_platform.callsNamed("showToast").value(0).args, (QVariantList{"Coming Soon", 3.0}));
    }

private:
    // Counts the direct children that carry a pop-up controller. A destroyed object can stay in
    // the tree until the engine removes it, so children already due to go are left out.
    static int openWindows(engine::GameObject* gui) {
        int open = 0;
        for (engine::GameObject* child : gui->children())
            open += child->getComponent<slotkit::PopUpsController>() && !child->destroyPending() ? 1 : 0;
        return open;
    }

    // Builds the loader on an inactive object and switches it on last, so that the template and
    // the panel are both assigned by the time it becomes active.
    core::SceneLoader* makeLoader(const QString& name) {
        engine::GameObject* object =
            engine::GameObject::create(name, nullptr, engine::GameObject::TransformKind::Rect);
        object->setActive(false);
        engine::GameObject* window =
            engine::GameObject::create("LoadingWindow", object, engine::GameObject::TransformKind::Rect);
        // The template itself stays hidden. The loader opens copies of it, which is how two
        // overlapping loads can each have a window.
        window->setActive(false);
        window->addComponent<slotkit::PopUpsController>();
        auto* fader = window->addComponent<slotkit::GuiFader_v2>();
        // The waits in the tests count on these 0.1 s fades; longer ones would shift the checks
        // made partway through a load.
        fader->winOptions.inFadeAnim.time = 0.1f;
        fader->winOptions.outFadeAnim.time = 0.1f;
        engine::GameObject::create("Slider", window, engine::GameObject::TransformKind::Rect)
            ->addComponent<slotkit::SimpleSlider>();
        engine::GameObject* panel =
            engine::GameObject::create("NoInternet", object, engine::GameObject::TransformKind::Rect);
        panel->setActive(false);
        auto* loader = object->addComponent<core::SceneLoader>();
        loader->loadGroupPrefab = window->getComponent<slotkit::PopUpsController>();
        loader->internetPenal = panel;
        object->setActive(true);
        return loader;
    }

    // Declared before the engine, so it is also destroyed after it.
    engine::RecordingPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;
    // Owned by the engine's object tree, so it is valid until the engine is reset or the loader's
    // object is destroyed.
    core::SceneLoader* m_loader = nullptr;
    int m_mainIndex = -1;
};

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSceneLoader)
#include "tst_SceneLoader.moc"
