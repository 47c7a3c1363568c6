/*
 * Presses and releases a pointer over a button in the middle of a small canvas and counts what the
 * spin behavior reports: clicks, and requests for auto mode. Each press or release is followed by
 * a stepped frame in which it is handled, and a hold is just more frames stepped between the two.
 * Hold times are written in seconds and divided by the frame time.
 */
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slotkit/SpinButtonBehavior.h"
#include "support/FrameStep.h"

#include <QtTest>

#include <memory>

// The spin button: a tap spins; holding it for 2 s with hold-for-auto asks for auto mode, and that
// release does not spin.
class TestSpinButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Builds everything anew for each test, from the engine down to the label. The behavior is
    // added once the button and its text exist, and it gets its label before the first frame.
    void init() {
        m_engine = std::make_unique<engine::Engine>();
        m_events = std::make_unique<engine::EventSystem>();
        engine::Screen::setSize(QSize(1280, 720));
        engine::GameObject* canvas = engine::GameObject::create(QStringLiteral("Canvas"), nullptr,
                                                                engine::GameObject::TransformKind::Rect);
        canvas->addComponent<engine::Canvas>();
        engine::GameObject* spin = engine::GameObject::create(QStringLiteral("Spin"), canvas,
                                                              engine::GameObject::TransformKind::Rect);
        spin->rectTransform()->setSizeDelta(QVector2D(200, 100));
        spin->addComponent<engine::Image>();
        spin->addComponent<engine::Button>();
        engine::GameObject* label =
            engine::GameObject::create(QStringLiteral("Text"), spin, engine::GameObject::TransformKind::Rect);
        m_text = label->addComponent<engine::Text>();
        m_behavior = spin->addComponent<slotkit::SpinButtonBehavior>();
        m_behavior->autoText = m_text;
        m_clicks = 0;
        m_autoAsks = 0;
        m_behavior->ClickEvent.addListener([this] { ++m_clicks; });
        // The requested state is ignored here; only the number of requests counts.
        m_behavior->TrySetAutoEvent.addListener([this](bool) { ++m_autoAsks; });
        // The first frame runs the start-up code that writes the hold hint into the label.
        step();
    }
    void cleanup() {
        // Torn down in the reverse order of init().
        m_events.reset();
        m_engine.reset();
    }

    void aTapSpins() {
        QCOMPARE(m_text->text(), QString("Hold for AutoSpin"));
        engine::Input::pointerDown(Centre);
        step();
        engine::Input::pointerUp(Centre);
        step();
        QCOMPARE(m_clicks, 1);
        QCOMPARE(m_autoAsks, 0);
    }

    void holdingTwoSecondsAsksForAutoAndTheReleaseDoesNotSpin() {
        engine::Input::pointerDown(Centre);
        // 1.75 s is 14 frames of 0.125 s, short of the 2 s needed. Four more bring the hold to
        // 2.25 s and the request is made.
        step(int(1.75f / Dt));
        QCOMPARE(m_autoAsks, 0);
        step(int(0.5f / Dt));
        QCOMPARE(m_autoAsks, 1);
        // Another second of holding makes no second request; there is one per hold.
        step(8);
        QCOMPARE(m_autoAsks, 1);
        engine::Input::pointerUp(Centre);
        step();
        QCOMPARE(m_clicks, 0);
        // The button only asks for auto mode. Its label changes when its owner confirms with
        // showAuto().
        m_behavior->showAuto(true);
        QCOMPARE(m_text->text(), QString("AUTO"));
        // The next tap spins again.
        engine::Input::pointerDown(Centre);
        step();
        engine::Input::pointerUp(Centre);
        step();
        // Only the release that ended the long hold was swallowed.
        QCOMPARE(m_clicks, 1);
    }

    void withoutHoldForAutoAHoldIsATap() {
        m_behavior->holdForAuto = false;
        // The label was written in init() while holdForAuto was still on, so it has to be shown
        // again after the change.
        m_behavior->showAuto(false);
        QCOMPARE(m_text->text(), QString());
        engine::Input::pointerDown(Centre);
        step(int(3.0f / Dt));
        engine::Input::pointerUp(Centre);
        step();
        QCOMPARE(m_autoAsks, 0);
        QCOMPARE(m_clicks, 1);
    }

private:
    // Half of the 1280 by 720 screen, which falls inside the 200 by 100 button.
    static constexpr QPointF Centre{640, 360};

    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::EventSystem> m_events;
    // Neither this nor m_text is owned here; init() points both at the new objects of each test.
    slotkit::SpinButtonBehavior* m_behavior = nullptr;
    engine::Text* m_text = nullptr;
    int m_clicks = 0;
    int m_autoAsks = 0;
};

QTEST_GUILESS_MAIN(TestSpinButton)
#include "tst_SpinButton.moc"
