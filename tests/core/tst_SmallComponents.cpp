#include "LogCapture.h"
#include "core/DontDestructableObj.h"
#include "core/LoadingInstance.h"
#include "core/PingManager.h"
#include "core/Rotate.h"
#include "core/VibrationController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RecordingPlatform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

// The tiny shared components.
class TestSmallComponents : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Platform::install(&m_platform);
        m_engine = std::make_unique<Engine>();
        m_engine->scenes().registerScene("Next", [] { GameObject::create("NextRoot"); });
    }
    void cleanup() {
        m_engine.reset();
        Platform::install(nullptr);
    }

    void rotateTurns100DegreesPerSecond() {
        GameObject* wheel = GameObject::create("Wheel");
        wheel->transform()->setLocalRotation(QQuaternion::fromEulerAngles(0, 10, 0));
        auto* rotate = wheel->addComponent<Rotate>();
        GameTime::stepFrames(1, 0.0f);
        QVERIFY(qFuzzyCompare(rotate->angle.y(), 10.0f));
        GameTime::stepFrames(4, 0.125f);
        QVERIFY(std::abs(wheel->transform()->localRotation().toEulerAngles().y() - 60.0f) < 1e-3f);
    }

    void vibrationWarnsAndSwitchesOffAfterTwoSeconds() {
        m_platform.setVibrator(false);
        LogCapture log;
        auto* vibration = GameObject::create("Vibration")->addComponent<VibrationController>();
        QVERIFY(log.contains("Vibration is not supported on this device."));
        GameTime::stepSeconds(1.9);
        QVERIFY(vibration->enabled());
        GameTime::stepSeconds(0.2);
        QVERIFY(!vibration->enabled());
    }

    void pingLabelIsHidden() {
        GameObject* label = GameObject::create("Ping", nullptr, GameObject::TransformKind::Rect);
        auto* text = label->addComponent<Text>();
        GameObject* holder = GameObject::create("PingManager");
        holder->setActive(false);
        holder->addComponent<PingManager>()->pingText = text;
        holder->setActive(true);
        QVERIFY(!label->activeSelf());
    }

    void keptObjectsSurviveSceneLoads() {
        GameObject::create("Loading")->addComponent<LoadingInstance>();
        GameObject::create("Loading (2)")->addComponent<LoadingInstance>();
        GameObject::create("Keep")->addComponent<DontDestructableObj>();
        GameObject::create("Scene object");
        m_engine->scenes().loadSceneAsync("Next");
        GameTime::stepFrames(3);
        QVERIFY(m_engine->find("NextRoot"));
        QVERIFY(m_engine->find("Loading"));
        QVERIFY(!m_engine->find("Loading (2)"));
        QVERIFY(m_engine->find("Keep"));
        QVERIFY(!m_engine->find("Scene object"));
        QVERIFY(LoadingInstance::instance()->load);
    }

private:
    RecordingPlatform m_platform;
    std::unique_ptr<Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestSmallComponents)
#include "tst_SmallComponents.moc"
