/*
 * Runs the persistent object in a fresh engine on a recording platform, which stands in for the
 * device and keeps the calls and switches the object makes. Tests add the component to a new
 * object, step frames where destruction or a scene load needs them, and then read the result from
 * the platform, the engine or the shared instance. The platform is installed before the engine is
 * built and removed after it is gone, so objects dying with the engine can still reach it.
 */
#include "core/ui/LoaderUtil.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

// The app's persistent object: background running, keep-awake, one instance, scene loads.
class TestLoaderUtil : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        engine::Platform::install(&m_platform);
        m_engine = std::make_unique<engine::Engine>();
    }
    void cleanup() {
        m_engine.reset();
        engine::Platform::install(nullptr);
    }

    void keepsTheAppAwakeWhileItLives() {
        engine::GameObject* object = engine::GameObject::create("LoaderUtil");
        object->addComponent<core::LoaderUtil>();
        QVERIFY(m_platform.runInBackground());
        QVERIFY(m_platform.keepAwake());
        QVERIFY(core::LoaderUtil::instance());
        // Ending the engine ends the component, which has to let the device sleep again. The reset
        // in cleanup then finds an empty pointer and does nothing.
        m_engine.reset();
        QVERIFY(!m_platform.keepAwake());
    }

    void secondInstanceDestroysItselfAndLeavesSleepAlone() {
        engine::GameObject::create("LoaderUtil")->addComponent<core::LoaderUtil>();
        core::LoaderUtil* first = core::LoaderUtil::instance();
        engine::GameObject::create("LoaderUtil (2)")->addComponent<core::LoaderUtil>();
        // The duplicate is looked up only after a frame has passed, which gives its destruction
        // time to take effect.
        GameTime::stepFrames(1);
        QVERIFY(!m_engine->find("LoaderUtil (2)"));
        QCOMPARE(core::LoaderUtil::instance(), first);
        QVERIFY(m_platform.keepAwake());
    }

    void survivesSceneLoadsAndLoadsDownloadableScenes() {
        m_engine->scenes().registerDownloadableScene("HomePage",
                                                     [] { engine::GameObject::create("HomeRoot"); });
        engine::GameObject::create("LoaderUtil")->addComponent<core::LoaderUtil>();
        core::LoaderUtil::instance()->loadScene("HomePage");
        GameTime::stepFrames(3);
        QVERIFY(m_engine->find("HomeRoot"));
        QVERIFY(m_engine->find("LoaderUtil"));
        QCOMPARE(m_engine->scenes().activeScene().name, QStringLiteral("HomePage"));
    }

    void toastIsThreeSeconds() {
        engine::GameObject::create("LoaderUtil")->addComponent<core::LoaderUtil>();
        // Drops what adding the component recorded. If no toast is recorded, value(0) yields an
        // empty entry and the comparison fails cleanly.
        m_platform.clearCalls();
        core::LoaderUtil::instance()->showToast("Loading...");
        QCOMPARE(m_platform.callsNamed("showToast").value(0).args, (QVariantList{"Loading...", 3.0}));
    }

private:
    engine::RecordingPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestLoaderUtil)
#include "tst_LoaderUtil.moc"
