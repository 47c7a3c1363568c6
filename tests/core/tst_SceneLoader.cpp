#include "LogCapture.h"
#include "core/GameSelection.h"
#include "core/GuiController.h"
#include "core/GuiFader_v2.h"
#include "core/InternetMonitor.h"
#include "core/PopUpsController.h"
#include "core/SceneLoader.h"
#include "core/SimpleSlider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/RecordingPlatform.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

using namespace Torvik;

namespace {

// Fine frames, so the loader's short waits are not rounded up to whole 60 Hz frames.
constexpr float Dt = 0.0025f;

bool g_online = true;

void buildScreen(const QString& rootName) {
    GameObject* canvas = GameObject::create(rootName, nullptr, GameObject::TransformKind::Rect);
    canvas->rectTransform()->setSizeDelta({800, 600});
    GameObject* gui = GameObject::create("Gui", canvas, GameObject::TransformKind::Rect);
    gui->addComponent<GuiController>();
}

} // namespace

// The scene loader with its loading window and connectivity panel, and the navigation on top of it.
class TestSceneLoader : public QObject {
    Q_OBJECT

private slots:
    void init() {
        g_online = true;
        InternetMonitor::setAvailabilityCheck([] { return g_online; });
        GameSelection::resetLudoLoaded();
        Platform::install(&m_platform);
        m_platform.clearCalls();
        PreferenceStore::deleteAll();
        m_engine = std::make_unique<Engine>();
        SceneManager& scenes = m_engine->scenes();
        scenes.registerScene("Boot", [] { buildScreen("BootRoot"); });
        m_mainIndex = scenes.registerScene("Main", [] { buildScreen("MainRoot"); });
        scenes.registerScene("LoginSplash", [] { buildScreen("SplashRoot"); });
        scenes.registerScene("MenuScene", [] { buildScreen("MenuRoot"); });
        scenes.registerDownloadableScene("HomePage", [] { buildScreen("HomeRoot"); });
        scenes.registerDownloadableScene("Rummy_13", [] { buildScreen("RummyRoot"); });

        m_loader = makeLoader("SceneLoader");
        scenes.loadSceneAsync("Boot");
        GameTime::stepFrames(2, Dt);
        QVERIFY(m_engine->find("BootRoot"));
    }
    void cleanup() {
        m_engine.reset();
        Platform::install(nullptr);
        InternetMonitor::setAvailabilityCheck({});
    }

    void fastPackagedLoadIsPacedThenCompletesOnce() {
        std::vector<std::pair<double, float>> shown;
        int completed = 0;
        bool markerGoneAtCompletion = false;
        double completedAt = 0.0;
        m_loader->LoadScene(
            m_mainIndex, [&](float progress) { shown.emplace_back(Time::time(), progress); },
            [&] {
                ++completed;
                completedAt = Time::time();
                markerGoneAtCompletion = !m_engine->find("LoadController");
            });
        QVERIFY(m_loader->loading());
        QVERIFY(m_engine->find("LoadController"));
        // The window opens first (0.1 s), then the slider climbs.
        QVERIFY(shown.empty());
        QVERIFY(GameTime::stepUntil([&] { return completed > 0; }, 5.0, Dt));
        GameTime::stepFrames(200, Dt);

        QCOMPARE(shown.size(), std::size_t(25));
        QCOMPARE(shown.back().second, 1.0f);
        const double climb = shown.back().first - shown.front().first;
        QVERIFY2(climb > 0.18 && climb < 0.26, qPrintable(QString::number(climb)));
        QVERIFY(completedAt - shown.back().first >= 1.0);
        QCOMPARE(completed, 1);
        QVERIFY(markerGoneAtCompletion);
        QVERIFY(!m_loader->loading());
        QVERIFY(m_engine->find("MainRoot"));
        QCOMPARE(m_loader->GetCurrentSceneName(), QStringLiteral("Main"));
        QCOMPARE(m_loader->GetCurrentSceneBuildIndex(), m_mainIndex);
    }

    void heldSceneWaitsForTheSlider() {
        m_loader->LoadScene("Main");
        GameTime::stepSeconds(0.25, Dt);
        // Loaded but held back: the old scene and the loading window stay while the slider climbs.
        QVERIFY(m_engine->find("BootRoot"));
        QVERIFY(m_loader->LoadGroup());
        QVERIFY(m_loader->simpleSlider()->FillAmount() > 0.5f);
        GameTime::stepSeconds(1.2, Dt);
        QVERIFY(m_engine->find("MainRoot"));
        QVERIFY(!m_loader->loading());
    }

    void downloadableLoadShowsAndClosesTheWindow() {
        m_loader->LoadDynamicScene("HomePage");
        GameTime::stepSeconds(0.05, Dt);
        QVERIFY(m_loader->LoadGroup());
        QVERIFY(m_engine->findPath("BootRoot/Gui/LoadingWindow"));
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        QVERIFY(m_engine->find("HomeRoot"));
        QVERIFY(!m_engine->find("BootRoot"));
        QVERIFY(!m_engine->find("LoadController"));
        QCOMPARE(m_loader->loadProgress(), 1.0f);
        QCOMPARE(SceneLoader::Instance(), m_loader);
    }

    void unknownKeyClosesTheWindowAndSaysSo() {
        LogCapture log;
        m_loader->LoadDynamicScene("NoSuchGame");
        QVERIFY(m_engine->findPath("BootRoot/Gui/LoadingWindow"));
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        GameTime::stepSeconds(0.5, Dt);
        QVERIFY(m_engine->find("BootRoot"));
        QVERIFY(!m_engine->find("LoadController"));
        QVERIFY(!m_engine->findPath("BootRoot/Gui/LoadingWindow"));
        QVERIFY(log.contains("Scene NoSuchGame could not be loaded"));
        QCOMPARE(m_platform.callsNamed("showToast").value(0).args,
                 (QVariantList{"Unable to load, please try again.", 3.0}));
    }

    void withoutTemplateLoadsWithoutWindow() {
        m_loader->LoadGroupPrefab = nullptr;
        m_loader->LoadDynamicScene("HomePage");
        QVERIFY(!m_loader->LoadGroup());
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        QVERIFY(m_engine->find("HomeRoot"));
    }

    void destroyedLoaderLetsAHeldSceneIn() {
        m_loader->LoadScene("Main");
        GameTime::stepSeconds(0.2, Dt);
        Object::destroy(m_loader->gameObject());
        GameTime::stepFrames(3, Dt);
        QVERIFY(m_engine->find("MainRoot"));
    }

    void secondLoaderDestroysItself() {
        makeLoader("SceneLoader (2)");
        GameTime::stepFrames(1, Dt);
        QVERIFY(!m_engine->find("SceneLoader (2)"));
        QCOMPARE(SceneLoader::Instance(), m_loader);
    }

    void lostAndRestoredConnectivity() {
        GameObject::create("Monitor")->addComponent<InternetMonitor>();
        GameTime::stepFrames(2, Dt);
        QVERIFY(m_platform.callsNamed("showToast").isEmpty());
        LogCapture log;
        g_online = false;
        GameTime::stepFrames(2, Dt);
        QVERIFY(m_loader->InternetPenal->activeSelf());
        g_online = true;
        GameTime::stepFrames(2, Dt);
        QVERIFY(!m_loader->InternetPenal->activeSelf());
        const QList<RecordingPlatform::Call> toasts = m_platform.callsNamed("showToast");
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts[0].args, (QVariantList{"No Internet Connection!", 3.0}));
        QCOMPARE(toasts[1].args, (QVariantList{"Back To Online!", 3.0}));
        QVERIFY(log.contains(QString::fromUtf8("🚨 Internet Lost!")));
        QVERIFY(log.contains(QString::fromUtf8("✅ Internet Restored!")));
    }

    void startingOfflineShowsNoPanel() {
        g_online = false;
        auto* monitor = GameObject::create("Monitor")->addComponent<InternetMonitor>();
        GameTime::stepFrames(2, Dt);
        QVERIFY(!monitor->hasInternet());
        QVERIFY(!m_loader->InternetPenal->activeSelf());
        QVERIFY(m_platform.callsNamed("showToast").isEmpty());
        g_online = true;
        GameTime::stepFrames(2, Dt);
        QVERIFY(monitor->hasInternet());
        QVERIFY(!m_loader->InternetPenal->activeSelf());
        QCOMPARE(m_platform.callsNamed("showToast").value(0).args, (QVariantList{"Back To Online!", 3.0}));
    }

    void loadsceneWithAnyNumberOpensHome() {
        auto* nav = GameObject::create("Nav")->addComponent<GameSelection>();
        nav->loadscene(7);
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        QVERIFY(m_engine->find("HomeRoot"));
    }

    void openLudoFirstAndSecondTime() {
        auto* nav = GameObject::create("Nav")->addComponent<GameSelection>();
        nav->OpenLudo();
        QVERIFY(GameSelection::ludoloaded());
        // Straight to the scene, without the loading window.
        QVERIFY(!m_loader->loading());
        GameTime::stepFrames(2, Dt);
        QVERIFY(m_engine->find("SplashRoot"));
        QCOMPARE(m_platform.callsNamed("showToast").value(0).args, (QVariantList{"Loading...", 3.0}));

        m_platform.clearCalls();
        nav = GameObject::create("Nav")->addComponent<GameSelection>();
        nav->OpenLudo();
        GameTime::stepFrames(2, Dt);
        QVERIFY(m_engine->find("MenuRoot"));
        QVERIFY(m_platform.callsNamed("showToast").isEmpty());
    }

    void practiceTablesStoreTheirChoice() {
        auto* nav = GameObject::create("Nav")->addComponent<GameSelection>();
        nav->PracticePoker();
        QCOMPARE(PreferenceStore::getString("Getpointplayer"), QStringLiteral("2"));
        QCOMPARE(PreferenceStore::getString("Getpointboot"), QStringLiteral("00"));
        QVERIFY(GameTime::stepUntil([&] { return !m_loader->loading(); }, 5.0, Dt));
        QVERIFY(m_engine->find("RummyRoot"));
    }

    void comingSoon() {
        GameObject::create("Nav")->addComponent<GameSelection>()->ShowComingSoon();
        QCOMPARE(m_platform.callsNamed("showToast").value(0).args, (QVariantList{"Coming Soon", 3.0}));
    }

private:
    SceneLoader* makeLoader(const QString& name) {
        GameObject* object = GameObject::create(name, nullptr, GameObject::TransformKind::Rect);
        object->setActive(false);
        GameObject* window = GameObject::create("LoadingWindow", object, GameObject::TransformKind::Rect);
        window->setActive(false);
        window->addComponent<PopUpsController>();
        auto* fader = window->addComponent<GuiFader_v2>();
        fader->winOptions.inFadeAnim.time = 0.1f;
        fader->winOptions.outFadeAnim.time = 0.1f;
        GameObject::create("Slider", window, GameObject::TransformKind::Rect)->addComponent<SimpleSlider>();
        GameObject* panel = GameObject::create("NoInternet", object, GameObject::TransformKind::Rect);
        panel->setActive(false);
        auto* loader = object->addComponent<SceneLoader>();
        loader->LoadGroupPrefab = window->getComponent<PopUpsController>();
        loader->InternetPenal = panel;
        object->setActive(true);
        return loader;
    }

    RecordingPlatform m_platform;
    std::unique_ptr<Engine> m_engine;
    SceneLoader* m_loader = nullptr;
    int m_mainIndex = -1;
};

QTEST_GUILESS_MAIN(TestSceneLoader)
#include "tst_SceneLoader.moc"
