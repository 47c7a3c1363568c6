/*
 * Moves one finger over a canvas with two square targets and checks which target is told what, and
 * in which order. The touch pad on the canvas turns the pointer input into calls, and each
 * target's listeners add its name and the phase to one shared log that is compared as a whole. A
 * path is a list of points: press at the first, move through those in between, release at the
 * last, with at least one frame stepped after each. A scene button is tried separately by counting
 * its click events.
 */
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "slotkit/SceneButton.h"
#include "slotkit/TouchPad.h"
#include "slotkit/TouchPadMessageTarget.h"
#include "support/FrameStep.h"

#include <QtTest>

#include <memory>

namespace {

using Phase = slotkit::TouchPadEventArgs::Phase;

// Screen points of the two targets and of the empty space between them.
const QPointF AtA(340, 360), AtB(940, 360), Between(640, 360);

// Gives the short words used in the expected call lists, so a failed comparison reads as a story
// of the touch.
QString phaseName(Phase phase) {
    switch (phase) {
    case Phase::PointerDown:
        return QStringLiteral("down");
    case Phase::DragBegin:
        return QStringLiteral("drag-begin");
    case Phase::Drag:
        return QStringLiteral("drag");
    case Phase::DragEnter:
        return QStringLiteral("enter");
    case Phase::DragExit:
        return QStringLiteral("exit");
    case Phase::DragDrop:
        return QStringLiteral("drop");
    case Phase::PointerUp:
        return QStringLiteral("up");
    }
    // Reached only by a value that none of the cases handles.
    return {};
}

} // namespace

// A touch pad over a canvas of two targets: which calls a finger's path gives which target, and the scene
// button pressed by a release over itself.
class TestTouchPads : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each data row gets its own engine, canvas and touch pad. The log belongs to the test object,
    // which lives on between rows, so it is emptied here.
    void init() {
        m_engine = std::make_unique<engine::Engine>();
        m_events = std::make_unique<engine::EventSystem>();
        engine::Screen::setSize(QSize(1280, 720));
        m_canvas = engine::GameObject::create(QStringLiteral("Canvas"), nullptr,
                                              engine::GameObject::TransformKind::Rect);
        m_canvas->addComponent<engine::Canvas>();
        m_canvas->addComponent<slotkit::TouchPad>();
        m_log.clear();
    }
    void cleanup() {
        m_events.reset();
        m_engine.reset();
    }

    // The last point is where the finger lifts, so a path repeats its final move position. Two
    // equal points make a tap without any move.
    void aFingersPathReachesItsTargets_data() {
        QTest::addColumn<QList<QPointF>>("path");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("a tap") << QList<QPointF>{AtA, AtA} << QStringList{"A down", "A up"};
        // The slip of 4 and 3 pixels is 5 pixels long and starts no drag, while the 40 pixels of
        // the next row do.
        QTest::newRow("a small slip is no drag")
            << QList<QPointF>{AtA, AtA + QPointF(4, 3), AtA + QPointF(4, 3)} << QStringList{"A down", "A up"};
        // At x 380 the finger is still inside A, which ends at 440, so the first move only begins
        // the drag. The move to B gives A its drag and exit before B's enter. On release A, where
        // the finger went down, gets the up before B gets the drop.
        QTest::newRow("a drag from A dropped on B")
            << QList<QPointF>{AtA, AtA + QPointF(40, 0), AtB, AtB}
            << QStringList{"A down", "A drag-begin", "A drag", "A drag",
                           "A exit", "B enter",      "A up",   "B drop"};
        // One long move brings the begin, the drag and the exit within a single frame. With no
        // target under the release, there is no drop.
        QTest::newRow("a drag from A let go over nothing")
            << QList<QPointF>{AtA, Between, Between}
            << QStringList{"A down", "A drag-begin", "A drag", "A exit", "A up"};
        // B hears nothing, neither an enter nor a drop, because the press did not start on a
        // target.
        QTest::newRow("down on nothing drags nothing") << QList<QPointF>{Between, AtB, AtB} << QStringList{};
    }
    void aFingersPathReachesItsTargets() {
        QFETCH(QList<QPointF>, path);
        QFETCH(QStringList, calls);
        target("A", AtA);
        target("B", AtB);
        // Gives the new targets one frame before the finger goes down.
        step();
        engine::Input::pointerDown(path.first());
        step();
        // Leaves out both ends of the path, which are the press and the release.
        for (int i = 1; i < path.size() - 1; ++i) {
            engine::Input::pointerMove(path[i]);
            step();
        }
        engine::Input::pointerUp(path.last());
        // The extra frame gives a late or repeated call the chance to show up in the log.
        step(2);
        QCOMPARE(m_log, calls);
    }

    void aSceneButtonIsPressedByAReleaseOverItself() {
        engine::GameObject* object = rect("Hold", AtA);
        auto* button = object->addComponent<slotkit::SceneButton>();
        int presses = 0;
        button->clickEvent.addListener([&](slotkit::SceneButton*) { ++presses; });
        step();
        engine::Input::pointerDown(AtA);
        step();
        engine::Input::pointerUp(AtA);
        // The press counts on release, and Pressed() stays true afterwards.
        step();
        QCOMPARE(presses, 1);
        QVERIFY(button->Pressed());
        // Dragged off before the release: no press.
        engine::Input::pointerDown(AtA);
        step();
        engine::Input::pointerMove(Between);
        step();
        engine::Input::pointerUp(Between);
        step();
        QCOMPARE(presses, 1);
        // Still true from the first press: a drag off the button does not clear it, so Pressed()
        // does not tell how the latest touch ended.
        QVERIFY(button->Pressed());
    }

private:
    // Makes a 200 by 200 square around a screen point. With both anchors in the same corner, the
    // anchored position is an offset from that corner and the screen point can be used directly. A
    // then spans x 240 to 440 and B 840 to 1040, leaving 640 free between them.
    engine::GameObject* rect(const char* name, const QPointF& centre) {
        engine::GameObject* object = engine::GameObject::create(QString::fromLatin1(name), m_canvas,
                                                                engine::GameObject::TransformKind::Rect);
        engine::RectTransform* area = object->rectTransform();
        area->setAnchorMin({0, 0});
        area->setAnchorMax({0, 0});
        area->setSizeDelta({200, 200});
        area->setAnchoredPosition(QVector2D(float(centre.x()), float(centre.y())));
        object->addComponent<engine::Image>();
        return object;
    }

    void target(const char* name, const QPointF& centre) {
        auto* target = rect(name, centre)->addComponent<slotkit::TouchPadMessageTarget>();
        const QString label = QString::fromLatin1(name);
        // The label is captured by value because the listeners run long after this function has
        // returned.
        const auto record = [this, label](const slotkit::TouchPadEventArgs& touch) {
            m_log << label + ' ' + phaseName(touch.phase);
        };
        // One listener serves all seven events, since the phase in the arguments tells them apart.
        // An event raised with the wrong phase would therefore show in the log too.
        for (auto* event :
             {&target->PointerDownEvent, &target->DragBeginEvent, &target->DragEvent, &target->DragEnterEvent,
              &target->DragExitEvent, &target->DragDropEvent, &target->PointerUpEvent})
            event->addListener(record);
    }

    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::EventSystem> m_events;
    // Not owned here; replaced by init() for each test.
    engine::GameObject* m_canvas = nullptr;
    QStringList m_log;
};

QTEST_GUILESS_MAIN(TestTouchPads)
#include "tst_TouchPads.moc"
