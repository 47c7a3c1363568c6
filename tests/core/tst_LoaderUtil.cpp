#include "core/LoaderUtil.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RecordingPlatform.h"
#include "engine/SceneManager.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

// The app's persistent object: background running, keep-awake, one instance, scene loads.
class TestLoaderUtil : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Platform::install(&m_platform);
        m_engine = std::make_unique<Engine>();
    }
    void cleanup() {
        m_engine.reset();
        Platform::install(nullptr);
    }

    void keepsTheAppAwakeWhileItLives() {
        GameObject* object = GameObject::create("LoaderUtil");
        object->addComponent<LoaderUtil>();
        QVERIFY(m_platform.runInBackground());
        QVERIFY(m_platform.keepAwake());
        QVERIFY(LoaderUtil::Instance());
        m_engine.reset();
        QVERIFY(!m_platform.keepAwake());
    }

    void secondInstanceDestroysItselfAndLeavesSleepAlone() {
        GameObject::create("LoaderUtil")->addComponent<LoaderUtil>();
        LoaderUtil* first = LoaderUtil::Instance();
        GameObject::create("LoaderUtil (2)")->addComponent<LoaderUtil>();
        GameTime::stepFrames(1);
        QVERIFY(!m_engine->find("LoaderUtil (2)"));
        QCOMPARE(LoaderUtil::Instance(), first);
        QVERIFY(m_platform.keepAwake());
    }

    void survivesSceneLoadsAndLoadsDownloadableScenes() {
        m_engine->scenes().registerDownloadableScene("HomePage", [] { GameObject::create("HomeRoot"); });
        GameObject::create("LoaderUtil")->addComponent<LoaderUtil>();
        LoaderUtil::Instance()->LoadScene("HomePage");
        GameTime::stepFrames(3);
        QVERIFY(m_engine->find("HomeRoot"));
        QVERIFY(m_engine->find("LoaderUtil"));
        QCOMPARE(m_engine->scenes().activeScene().name, QStringLiteral("HomePage"));
    }

    void toastIsThreeSeconds() {
        GameObject::create("LoaderUtil")->addComponent<LoaderUtil>();
        m_platform.clearCalls();
        LoaderUtil::Instance()->ShowToast("Loading...");
        QCOMPARE(m_platform.callsNamed("showToast").value(0).args, (QVariantList{"Loading...", 3.0}));
    }

private:
    RecordingPlatform m_platform;
    std::unique_ptr<Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestLoaderUtil)
#include "tst_LoaderUtil.moc"
