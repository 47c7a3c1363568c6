/*
 * Runs five small components in a real engine over a recording platform and checks the one visible
 * effect each has. Time moves only when a test steps GameTime, so angles and timeouts come out the
 * same on every run. The platform is installed before the engine is built and removed after it is
 * gone, so components can reach it for the engine's whole life.
 */
#include "LogCapture.h"
#include "core/boot/LoadingInstance.h"
#include "core/scenes/DontDestructibleObj.h"
#include "core/scenes/PingManager.h"
#include "core/ui/Rotate.h"
#include "core/ui/VibrationController.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

// The tiny shared components.
class TestSmallComponents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        engine::Platform::install(&m_platform);
        m_engine = std::make_unique<engine::Engine>();
        m_engine->scenes().registerScene("Next", [] { engine::GameObject::create("NextRoot"); });
    }
    void cleanup() {
        m_engine.reset();
        engine::Platform::install(nullptr);
    }

    void rotateTurns100DegreesPerSecond() {
        engine::GameObject* wheel = engine::GameObject::create("Wheel");
        wheel->transform()->setLocalRotation(QQuaternion::fromEulerAngles(0, 10, 0));
        auto* rotate = wheel->addComponent<core::Rotate>();
        // A frame of zero length lets the component pick up its starting angle of 10 without
        // turning.
        GameTime::stepFrames(1, 0.0f);
        QVERIFY(qFuzzyCompare(rotate->angle.y(), 10.0f));
        // Four frames of 0.125 s make half a second, so the wheel turns 50 degrees, from 10 to 60.
        // The tolerance absorbs the rounding of the trip through a quaternion.
        GameTime::stepFrames(4, 0.125f);
        QVERIFY(std::abs(wheel->transform()->localRotation().toEulerAngles().y() - 60.0f) < 1e-3f);
    }

    void vibrationWarnsAndSwitchesOffAfterTwoSeconds() {
        // The missing vibrator and the log capture must both be in place before the component is
        // added, since the warning is expected without a frame being stepped.
        m_platform.setVibrator(false);
        LogCapture log;
        auto* vibration = engine::GameObject::create("Vibration")->addComponent<core::VibrationController>();
        QVERIFY(log.contains("Vibration is not supported on this device."));
        GameTime::stepSeconds(1.9);
        QVERIFY(vibration->enabled());
        // The total is now 2.1 s, just past the two-second limit that 1.9 s had not reached.
        GameTime::stepSeconds(0.2);
        QVERIFY(!vibration->enabled());
    }

    void pingLabelIsHidden() {
        engine::GameObject* label =
            engine::GameObject::create("Ping", nullptr, engine::GameObject::TransformKind::Rect);
        auto* text = label->addComponent<engine::Text>();
        engine::GameObject* holder = engine::GameObject::create("PingManager");
        // The holder is inactive while the component is added, so pingText is already set when
        // activation wakes it. The label must be hidden at once, with no frame in between.
        holder->setActive(false);
        holder->addComponent<core::PingManager>()->pingText = text;
        holder->setActive(true);
        QVERIFY(!label->activeSelf());
    }

    void keptObjectsSurviveSceneLoads() {
        engine::GameObject::create("Loading")->addComponent<core::LoadingInstance>();
        engine::GameObject::create("Loading (2)")->addComponent<core::LoadingInstance>();
        engine::GameObject::create("Keep")->addComponent<core::DontDestructibleObj>();
        engine::GameObject::create("Scene object");
        // The load is asynchronous; the frames stepped next let it finish and let the old scene's
        // objects go. Of the two loading objects the first one created survives, while the plain
        // object leaves with its scene.
        m_engine->scenes().loadSceneAsync("Next");
        GameTime::stepFrames(3);
        QVERIFY(m_engine->find("NextRoot"));
        QVERIFY(m_engine->find("Loading"));
        QVERIFY(!m_engine->find("Loading (2)"));
        QVERIFY(m_engine->find("Keep"));
        QVERIFY(!m_engine->find("Scene object"));
        QVERIFY(core::LoadingInstance::instance()->load);
    }

private:
    engine::RecordingPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestSmallComponents)
#include "tst_SmallComponents.moc"
