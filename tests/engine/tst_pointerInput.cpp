/*
 * Drives taps, drags, wheel turns and key presses through the input layer and checks which UI
 * object receives them. The test methods create an Engine and an EventSystem first, and those that
 * need widgets lay them out on a canvas and run frames() before sending input. Results come back
 * through a list of clicked names, through small recording components, or through the polled Input
 * state. Positions are in canvas units with y pointing up, and a child's centre is counted from
 * its parent's lower left corner.
 */
#include "UiFixture.h"

#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

#include <QtTest>

using namespace UiFixture;

namespace {

// Makes a button that appends its name to the list at each click. The listener keeps the bare
// pointer, so the list must live until the last tap is done. The Image is what a pointer hits:
// with its raycast target turned off, a tap goes through to whatever lies below.
engine::Button* button(const QString& name, engine::GameObject* parent, const QPointF& centre,
                       const QSizeF& size, QStringList* clicks) {
    engine::GameObject* object = rect(name, parent, centre, size);
    object->addComponent<engine::Image>();
    auto* widget = object->addComponent<engine::Button>();
    widget->onClick.addListener([clicks, name] { clicks->append(name); });
    return widget;
}

// Follows the pointer while dragged, in canvas units (screen pixels here).
class Draggable : public engine::Cloneable<Draggable>,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    // Counts whole drags, not movements, so one drag raises each counter by one however many steps
    // it takes.
    int begins = 0;
    int ends = 0;

protected:
    void onBeginDrag(engine::PointerEventData&) override { ++begins; }
    // Adds up the movement since the previous event, so the object ends displaced by the total
    // travel and keeps the point where it was grabbed under the pointer.
    void onDrag(engine::PointerEventData& event) override {
        rectTransform()->setAnchoredPosition(rectTransform()->anchoredPosition() +
                                             QVector2D(float(event.delta.x()), float(event.delta.y())));
    }
    void onEndDrag(engine::PointerEventData&) override { ++ends; }
};

// Records the wheel turns it gets.
class WheelLog : public engine::Cloneable<WheelLog>, public engine::IScrollHandler {
public:
    // Both lists grow together in onScroll, so equal indexes belong to the same wheel event.
    QList<QPointF> turns;
    QList<QPointF> positions;

protected:
    void onScroll(engine::PointerEventData& event) override {
        turns.append(event.scrollDelta);
        positions.append(event.position);
    }
};

bool near(const QVector2D& a, const QVector2D& b) {
    return (a - b).length() < 1e-3f;
}

} // namespace

class PointerInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tapReachesTopmostTarget_data();
    void tapReachesTopmostTarget();
    void tapOutsideOverlapReachesLowerButton();
    void maskClipsHits();
    void dragMovesObjectByPointerTravel();
    void dragInsideScrollViewCancelsButtonClick();
    void wheelReachesTheScrollHandlerUnderIt();
    void pollingStateFollowsFrames();
};

// Each row pairs a setup word, which the test turns into one change of the scene, with the names
// expected from a single tap. An empty result means that the upper button took the tap without
// acting on it. "Lower" means that the tap passed through, or that the lower button was on top.
void PointerInputTest::tapReachesTopmostTarget_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("clicked");
    QTest::newRow("the upper button") << "" << QStringList{"Upper"};
    QTest::newRow("non-interactable upper button blocks and does nothing") << "upper off" << QStringList{};
    QTest::newRow("group without raycast blocking lets through")
        << "group no raycasts" << QStringList{"Lower"};
    QTest::newRow("non-interactable group blocks and does nothing")
        << "group not interactable" << QStringList{};
    QTest::newRow("inactive upper button lets through") << "upper inactive" << QStringList{"Lower"};
    QTest::newRow("upper image not a hit target lets through") << "upper no target" << QStringList{"Lower"};
    QTest::newRow("override-sorting canvas draws the earlier sibling on top")
        << "lower sorted on top" << QStringList{"Lower"};
}

void PointerInputTest::tapReachesTopmostTarget() {
    QFETCH(QString, setup);
    QFETCH(QStringList, clicked);
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    QStringList clicks;
    engine::Button* lower = button("Lower", root, {400, 300}, {200, 100}, &clicks);
    // The holder covers the whole canvas, so its children keep canvas coordinates, and it has no
    // Image that could catch a tap itself.
    engine::GameObject* holder = rect("Holder", root, {640, 360}, {1280, 720});
    holder->rectTransform()->setAnchoredPosition(QVector2D(640, 360));
    engine::Button* upper = button("Upper", holder, {450, 300}, {200, 100}, &clicks);
    if (setup == "upper off")
        upper->setInteractable(false);
    if (setup.startsWith("group")) {
        auto* group = holder->addComponent<engine::CanvasGroup>();
        // Each group setup turns off just one of the two flags. This separates blocking, which
        // decides whether the tap stops here, from interactability, which decides whether the
        // button reacts.
        group->setBlocksRaycasts(setup != "group no raycasts");
        group->setInteractable(setup != "group not interactable");
    }
    if (setup == "upper inactive")
        upper->gameObject()->setActive(false);
    if (setup == "upper no target")
        upper->getComponent<engine::Image>()->setRaycastTarget(false);
    if (setup == "lower sorted on top") {
        // A nested canvas with its own sorting order leaves the sibling order behind. Lower comes
        // first under the root, and would otherwise lie beneath Upper.
        auto* layer = lower->gameObject()->addComponent<engine::Canvas>();
        layer->setOverrideSorting(true);
        layer->setSortingOrder(5);
    }
    frames();

    // Lower covers x from 300 to 500 and Upper from 350 to 550, so 440 lies on both.
    tap({440, 300});
    QCOMPARE(clicks, clicked);
}

void PointerInputTest::tapOutsideOverlapReachesLowerButton() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    QStringList clicks;
    button("Lower", root, {400, 300}, {200, 100}, &clicks);
    button("Upper", root, {450, 300}, {200, 100}, &clicks);
    frames();
    // Lower covers x from 300 to 500 and Upper from 350 to 550. So 310 is on Lower alone, 540 on
    // Upper alone and 700 on neither, which leaves two clicks in that order.
    tap({310, 300});
    tap({540, 300});
    tap({700, 300});
    QCOMPARE(clicks, (QStringList{"Lower", "Upper"}));
}

void PointerInputTest::maskClipsHits() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    engine::GameObject* viewport = rect("Viewport", root, {300, 300}, {200, 200});
    viewport->addComponent<engine::RectMask2D>();
    QStringList clicks;
    // Half of the button sticks out of the viewport on the right.
    button("Row", viewport, {200, 100}, {200, 50}, &clicks);
    frames();
    // The viewport ends at x = 400 while the button runs from 300 to 500. Both taps lie on the
    // button, but the second is beyond the mask's edge and must not count.
    tap({350, 300});
    tap({450, 300});
    QCOMPARE(clicks, QStringList{"Row"});
}

void PointerInputTest::dragMovesObjectByPointerTravel() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    engine::GameObject* card = rect("Card", root, {100, 100}, {80, 120});
    card->addComponent<engine::Image>();
    auto* draggable = card->addComponent<Draggable>();
    frames();

    // The pointer travels (220, 160), which takes the card from (100, 100) to (320, 260). Movement
    // made before the drag is recognised must be included, or the card would fall short.
    drag({110, 90}, {330, 250}, 7);
    QVERIFY(near(card->rectTransform()->anchoredPosition(), QVector2D(320, 260)));
    QCOMPARE(draggable->begins, 1);
    QCOMPARE(draggable->ends, 1);

    // A short press that stays under the threshold is no drag.
    drag({320, 260}, {324, 262}, 2);
    // The pointer moved only (4, 2), about 4.5 units, so neither the position nor the count of
    // begun drags may change.
    QVERIFY(near(card->rectTransform()->anchoredPosition(), QVector2D(320, 260)));
    QCOMPARE(draggable->begins, 1);
}

// The row starts centred at (640, 360) and follows the content, so press and release both fall on
// it. The drag must still suppress the click.
void PointerInputTest::dragInsideScrollViewCancelsButtonClick() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    engine::GameObject* view = rect("Scroll View", root, {640, 360}, {400, 300});
    view->addComponent<engine::Image>();
    view->addComponent<engine::RectMask2D>();
    auto* scroll = view->addComponent<engine::ScrollRect>();
    engine::GameObject* content = rect("Content", view, {200, 150}, {400, 900});
    scroll->setContent(content->rectTransform());
    QStringList clicks;
    button("Row", content, {200, 450}, {380, 80}, &clicks);
    frames();

    drag({640, 360}, {640, 460});
    QVERIFY(clicks.isEmpty());
    // Also proves that the content scrolled: the row covered y from 320 to 400 before the drag and
    // 420 to 500 after it, so a tap at 460 would miss an unmoved row.
    tap({640, 460});
    QCOMPARE(clicks, QStringList{"Row"});
}

void PointerInputTest::wheelReachesTheScrollHandlerUnderIt() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    engine::GameObject* viewport = rect("Viewport", root, {300, 300}, {200, 200});
    viewport->addComponent<engine::RectMask2D>();
    auto* log = viewport->addComponent<WheelLog>();
    // A row with no wheel handler of its own; its right half lies outside the mask.
    rect("Row", viewport, {200, 100}, {200, 50})->addComponent<engine::Image>();
    QStringList clicks;
    button("Elsewhere", root, {900, 300}, {200, 100}, &clicks);
    frames();

    // Over the row: its parent handles the wheel, after the next frame starts.
    engine::Input::pointerScroll({350, 300}, {0, -2});
    // Scroll input is queued and handed out by the next frame, so nothing may have arrived yet.
    QVERIFY(log->turns.isEmpty());
    frames();
    QCOMPARE(log->turns, QList<QPointF>{QPointF(0, -2)});
    QCOMPARE(log->positions, QList<QPointF>{QPointF(350, 300)});
    QCOMPARE(engine::Input::mousePosition(), QPointF(350, 300));
    // Over the row's clipped half, over an object without a handler, and a turn of nothing: none.
    engine::Input::pointerScroll({450, 300}, {0, 1});
    engine::Input::pointerScroll({900, 300}, {0, 1});
    engine::Input::pointerScroll({350, 300}, {0, 0});
    // All three turns are handled in this one frame. The first lies within the row's bounds but
    // past the mask's edge at x = 400.
    frames();
    QCOMPARE(log->turns.size(), 1);
    // The wheel presses nothing.
    QVERIFY(clicks.isEmpty());
    QVERIFY(!engine::Input::getMouseButton(0));
}

// Follows one press and one key through successive frames. Input calls only queue a change, so the
// polled state moves on at the next frames() call. The "down" and "up" answers hold for a single
// frame, which is why each check directly follows its own call.
void PointerInputTest::pollingStateFollowsFrames() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::Input::pointerDown({10, 20});
    QCOMPARE(engine::Input::touchCount(), 0);
    frames();
    QVERIFY(engine::Input::getMouseButtonDown(0));
    QVERIFY(engine::Input::getMouseButton(0));
    QCOMPARE(engine::Input::touchCount(), 1);
    QCOMPARE(engine::Input::getTouch(0).phase, engine::Input::Touch::Phase::Began);
    QCOMPARE(engine::Input::mousePosition(), QPointF(10, 20));
    frames();
    QVERIFY(!engine::Input::getMouseButtonDown(0));
    QCOMPARE(engine::Input::getTouch(0).phase, engine::Input::Touch::Phase::Stationary);
    engine::Input::pointerUp({10, 20});
    engine::Input::keyDown(Qt::Key_Back);
    frames();
    QVERIFY(engine::Input::getMouseButtonUp(0));
    // A released touch is still listed for one frame with the phase Ended, and is gone from the
    // count in the next.
    QCOMPARE(engine::Input::getTouch(0).phase, engine::Input::Touch::Phase::Ended);
    // The platform's Back key is reported as Escape.
    QVERIFY(engine::Input::getKeyDown(Qt::Key_Escape));
    frames();
    QCOMPARE(engine::Input::touchCount(), 0);
    QVERIFY(!engine::Input::getKeyDown(Qt::Key_Escape));
    // No key release was sent, so the key still counts as held although its "down" frame is over.
    QVERIFY(engine::Input::getKey(Qt::Key_Escape));
}

QTEST_GUILESS_MAIN(PointerInputTest)
#include "tst_pointerInput.moc"
