#include "UiFixture.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Cloneable.h"
#include "engine/EventHandlers.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectMask2D.h"
#include "engine/ScrollRect.h"

#include <QtTest>

using namespace UiFixture;

namespace {

Button* button(const QString& name, GameObject* parent, const QPointF& centre, const QSizeF& size,
               QStringList* clicks) {
    GameObject* object = rect(name, parent, centre, size);
    object->addComponent<Image>();
    auto* widget = object->addComponent<Button>();
    widget->onClick.addListener([clicks, name] { clicks->append(name); });
    return widget;
}

// Follows the pointer while dragged, in canvas units (screen pixels here).
class Draggable : public Cloneable<Draggable>,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    int begins = 0;
    int ends = 0;

protected:
    void onBeginDrag(PointerEventData&) override { ++begins; }
    void onDrag(PointerEventData& event) override {
        rectTransform()->setAnchoredPosition(rectTransform()->anchoredPosition() +
                                             QVector2D(float(event.delta.x()), float(event.delta.y())));
    }
    void onEndDrag(PointerEventData&) override { ++ends; }
};

bool near(const QVector2D& a, const QVector2D& b) {
    return (a - b).length() < 1e-3f;
}

} // namespace

class PointerInputTest : public QObject {
    Q_OBJECT

private slots:
    void tapReachesTopmostTarget_data();
    void tapReachesTopmostTarget();
    void tapOutsideOverlapReachesLowerButton();
    void maskClipsHits();
    void dragMovesObjectByPointerTravel();
    void dragInsideScrollViewCancelsButtonClick();
    void pollingStateFollowsFrames();
};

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
    Engine engine;
    EventSystem events;
    GameObject* root = canvas();
    QStringList clicks;
    Button* lower = button("Lower", root, {400, 300}, {200, 100}, &clicks);
    GameObject* holder = rect("Holder", root, {640, 360}, {1280, 720});
    holder->rectTransform()->setAnchoredPosition(QVector2D(640, 360));
    Button* upper = button("Upper", holder, {450, 300}, {200, 100}, &clicks);
    if (setup == "upper off")
        upper->setInteractable(false);
    if (setup.startsWith("group")) {
        auto* group = holder->addComponent<CanvasGroup>();
        group->setBlocksRaycasts(setup != "group no raycasts");
        group->setInteractable(setup != "group not interactable");
    }
    if (setup == "upper inactive")
        upper->gameObject()->setActive(false);
    if (setup == "upper no target")
        upper->getComponent<Image>()->setRaycastTarget(false);
    if (setup == "lower sorted on top") {
        auto* layer = lower->gameObject()->addComponent<Canvas>();
        layer->setOverrideSorting(true);
        layer->setSortingOrder(5);
    }
    frames();

    tap({440, 300});
    QCOMPARE(clicks, clicked);
}

void PointerInputTest::tapOutsideOverlapReachesLowerButton() {
    Engine engine;
    EventSystem events;
    GameObject* root = canvas();
    QStringList clicks;
    button("Lower", root, {400, 300}, {200, 100}, &clicks);
    button("Upper", root, {450, 300}, {200, 100}, &clicks);
    frames();
    tap({310, 300});
    tap({540, 300});
    tap({700, 300});
    QCOMPARE(clicks, (QStringList{"Lower", "Upper"}));
}

void PointerInputTest::maskClipsHits() {
    Engine engine;
    EventSystem events;
    GameObject* root = canvas();
    GameObject* viewport = rect("Viewport", root, {300, 300}, {200, 200});
    viewport->addComponent<RectMask2D>();
    QStringList clicks;
    // Half of the button sticks out of the viewport on the right.
    button("Row", viewport, {200, 100}, {200, 50}, &clicks);
    frames();
    tap({350, 300});
    tap({450, 300});
    QCOMPARE(clicks, QStringList{"Row"});
}

void PointerInputTest::dragMovesObjectByPointerTravel() {
    Engine engine;
    EventSystem events;
    GameObject* root = canvas();
    GameObject* card = rect("Card", root, {100, 100}, {80, 120});
    card->addComponent<Image>();
    auto* draggable = card->addComponent<Draggable>();
    frames();

    drag({110, 90}, {330, 250}, 7);
    QVERIFY(near(card->rectTransform()->anchoredPosition(), QVector2D(320, 260)));
    QCOMPARE(draggable->begins, 1);
    QCOMPARE(draggable->ends, 1);

    // A short press that stays under the threshold is no drag.
    drag({320, 260}, {324, 262}, 2);
    QVERIFY(near(card->rectTransform()->anchoredPosition(), QVector2D(320, 260)));
    QCOMPARE(draggable->begins, 1);
}

void PointerInputTest::dragInsideScrollViewCancelsButtonClick() {
    Engine engine;
    EventSystem events;
    GameObject* root = canvas();
    GameObject* view = rect("Scroll View", root, {640, 360}, {400, 300});
    view->addComponent<Image>();
    view->addComponent<RectMask2D>();
    auto* scroll = view->addComponent<ScrollRect>();
    GameObject* content = rect("Content", view, {200, 150}, {400, 900});
    scroll->setContent(content->rectTransform());
    QStringList clicks;
    button("Row", content, {200, 450}, {380, 80}, &clicks);
    frames();

    drag({640, 360}, {640, 460});
    QVERIFY(clicks.isEmpty());
    tap({640, 460});
    QCOMPARE(clicks, QStringList{"Row"});
}

void PointerInputTest::pollingStateFollowsFrames() {
    Engine engine;
    EventSystem events;
    Input::pointerDown({10, 20});
    QCOMPARE(Input::touchCount(), 0);
    frames();
    QVERIFY(Input::getMouseButtonDown(0));
    QVERIFY(Input::getMouseButton(0));
    QCOMPARE(Input::touchCount(), 1);
    QCOMPARE(Input::getTouch(0).phase, Input::Touch::Phase::Began);
    QCOMPARE(Input::mousePosition(), QPointF(10, 20));
    frames();
    QVERIFY(!Input::getMouseButtonDown(0));
    QCOMPARE(Input::getTouch(0).phase, Input::Touch::Phase::Stationary);
    Input::pointerUp({10, 20});
    Input::keyDown(Qt::Key_Back);
    frames();
    QVERIFY(Input::getMouseButtonUp(0));
    QCOMPARE(Input::getTouch(0).phase, Input::Touch::Phase::Ended);
    QVERIFY(Input::getKeyDown(Qt::Key_Escape));
    frames();
    QCOMPARE(Input::touchCount(), 0);
    QVERIFY(!Input::getKeyDown(Qt::Key_Escape));
    QVERIFY(Input::getKey(Qt::Key_Escape));
}

QTEST_GUILESS_MAIN(PointerInputTest)
#include "tst_pointerInput.moc"
