/*
 * Shows toasts through DesktopPlatform and then looks up the resulting "Toasts" object in the
 * scene tree, reading its children for text, order and place. The tests build a canvas with
 * sceneCanvas(), put obstacles on it with control() and title(), and compare rectangles after
 * screenRect() has turned them into screen pixels. Time moves only when GameTime steps frames, so
 * a toast's life and the stack's moves are checked at chosen moments. init() must have made the
 * engine before a toast is shown, and a frame must pass before the stack is expected to have
 * reacted to a removal or a new control.
 */
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToastOverlay.h"
#include "engine/ui/Toggle.h"
#include "support/GameTime.h"

#include <QTest>

#include <memory>

namespace {

using Band = QPair<double, double>;

// An object's rectangle on the screen (pixels from the bottom-left, y up).
QRectF screenRect(const engine::GameObject* object) {
    // Two opposite corners of the local rectangle go through the object's transform. normalized()
    // then orders them, so the result has a positive size whatever the direction of the axes. As y
    // points up here, top() of the result is the lower edge on the screen and bottom() the upper
    // one, and the checks below rely on that.
    const engine::RectTransform* rect = object->rectTransform();
    const QRectF local = rect->rect();
    const QVector3D a = rect->transformPoint(QVector3D(float(local.left()), float(local.top()), 0.0f));
    const QVector3D b = rect->transformPoint(QVector3D(float(local.right()), float(local.bottom()), 0.0f));
    return QRectF(a.toPointF(), b.toPointF()).normalized();
}

// A scene canvas of the given reference resolution (1280 x 720 gives screen pixels on the test's screen).
engine::GameObject* sceneCanvas(const QSizeF& reference = {1280.0, 720.0}) {
    // The canvas is a root object. Its reference resolution decides how many screen pixels one
    // unit takes: 1920 x 1080 on a 1280 x 720 screen gives two thirds of a pixel per unit.
    engine::GameObject* root =
        engine::GameObject::create("Screen", nullptr, engine::GameObject::TransformKind::Rect);
    root->addComponent<engine::Canvas>()->setReferenceResolution(reference);
    return root;
}

// A control placed by its bottom-left corner and size in the canvas's units: a button, a toggle or an input
// field by kind.
engine::GameObject* control(engine::GameObject* canvas, const QRectF& place, int kind = 0) {
    // With both anchors and the pivot at (0, 0), the anchored position is the bottom-left corner
    // measured from the canvas's own, and sizeDelta is the full size. Other anchors or another
    // pivot would shift the rectangle away from the numbers in the test rows.
    engine::GameObject* object =
        engine::GameObject::create("Control", canvas, engine::GameObject::TransformKind::Rect);
    engine::RectTransform* rect = object->rectTransform();
    rect->setAnchorMin(QVector2D(0.0f, 0.0f));
    rect->setAnchorMax(QVector2D(0.0f, 0.0f));
    rect->setPivot(QVector2D(0.0f, 0.0f));
    rect->setAnchoredPosition(QVector2D(float(place.x()), float(place.y())));
    rect->setSizeDelta(QVector2D(float(place.width()), float(place.height())));
    // The remainder picks the component, so a caller that passes a list index mixes the types:
    // index 0 gives a button, 1 a toggle, 2 an input field, 3 a button again.
    if (kind % 3 == 0)
        object->addComponent<engine::Button>();
    else if (kind % 3 == 1)
        object->addComponent<engine::Toggle>();
    else
        object->addComponent<engine::InputField>();
    return object;
}

// A panel's title text, placed as control() places a control.
void title(engine::GameObject* canvas, const QRectF& place) {
    // The rectangle is set up as in control(), but the object carries only a Text. It stands for
    // something the stack must avoid although it cannot be pressed.
    engine::GameObject* object =
        engine::GameObject::create("Title", canvas, engine::GameObject::TransformKind::Rect);
    engine::RectTransform* rect = object->rectTransform();
    rect->setAnchorMin(QVector2D(0.0f, 0.0f));
    rect->setAnchorMax(QVector2D(0.0f, 0.0f));
    rect->setPivot(QVector2D(0.0f, 0.0f));
    rect->setAnchoredPosition(QVector2D(float(place.x()), float(place.y())));
    rect->setSizeDelta(QVector2D(float(place.width()), float(place.height())));
    object->addComponent<engine::Text>()->setText("MANUAL UPI");
}

} // namespace

// The desktop's toasts: drawn over every scene for their seconds of unscaled time, stacked newest lowest,
// in a band of the screen that no control reaches into.
class TestToastOverlay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so toasts and canvases of one
    // case never reach the next. The scene registered here is loaded only by
    // staysOverASceneLoadAndIsPainted(). One frame passes before the test body starts.
    void init() {
        m_engine = std::make_unique<engine::Engine>();
        m_engine->scenes().registerScene("Next", [] { engine::GameObject::create("NextRoot"); });
        GameTime::stepFrames(1);
    }
    // Runs after each case, also after a failed one, and takes the engine down before init()
    // builds the next.
    void cleanup() { m_engine.reset(); }

    // The text object is looked up without stepping a frame, so showToast() has to build it during
    // the call.
    void desktopToastShowsItsText() {
        m_platform.showToast("Registered Successfully", 3.0);
        const engine::GameObject* text = m_engine->findPath("Toasts/Toast/Text");
        QVERIFY(text);
        QCOMPARE(text->getComponent<engine::Text>()->text(), QString("Registered Successfully"));
    }

    // With the time scale at 0 scaled time stands still, so only unscaled time can end the toast.
    // After 2.9 s it must still be there, and 0.2 s more brings the total to 3.1 s, past its 3 s.
    // One further frame is stepped before the toast is expected to be gone from the tree.
    void expiresAfterItsSecondsEvenWithGameTimeFrozen() {
        engine::Time::setTimeScale(0.0f);
        m_platform.showToast("No Internet Connection!", 3.0);
        GameTime::stepSeconds(2.9);
        QVERIFY(m_engine->findPath("Toasts/Toast"));
        GameTime::stepSeconds(0.2);
        GameTime::stepFrames(1);
        QVERIFY(!m_engine->findPath("Toasts/Toast"));
        engine::Time::setTimeScale(1.0f);
    }

    // Four toasts are shown and two share a text. Hiding goes by text, so one call must remove
    // both and leave "older" and "newest" in the order they were shown.
    void hidingTakesDownOnlyThatTextAndTheRestCloseUp() {
        m_platform.showToast("Download Successfully...", 3.0);
        m_platform.showToast("older", 3.0);
        m_platform.showToast("Download Successfully...", 3.0);
        m_platform.showToast("newest", 3.0);
        engine::GameObject* toasts = m_engine->find("Toasts");
        // Read before hiding, because child 0 is one of the toasts about to go. Children are in
        // order of showing, so this is the oldest toast and the top of the stack.
        const float highest = toasts->child(0)->rectTransform()->anchoredPosition().y();
        m_platform.hideToast("Download Successfully...");
        GameTime::stepFrames(1);
        QCOMPARE(toasts->childCount(), 2);
        QCOMPARE(toasts->child(0)->child(0)->getComponent<engine::Text>()->text(), QString("older"));
        QCOMPARE(toasts->child(1)->child(0)->getComponent<engine::Text>()->text(), QString("newest"));
        // The stack keeps its top: the oldest left moves up into it, the newest sits right under it.
        QCOMPARE(toasts->child(0)->rectTransform()->anchoredPosition().y(), highest);
        QVERIFY(toasts->child(1)->rectTransform()->anchoredPosition().y() < highest);
        // Nothing of that text left: hiding again changes nothing.
        m_platform.hideToast("Download Successfully...");
        GameTime::stepFrames(1);
        QCOMPARE(toasts->childCount(), 2);
    }

    // The first toast lasts 1 s and the second 3 s, so after 1.1 s only the second is left. Child
    // 0 then means a different toast than before, and for that reason the old height is kept in
    // firstY.
    void newestSitsLowestAndTheStackKeepsItsTop() {
        m_platform.showToast("first", 1.0);
        m_platform.showToast("second", 3.0);
        engine::GameObject* toasts = m_engine->find("Toasts");
        QCOMPARE(toasts->childCount(), 2);
        const float firstY = toasts->child(0)->rectTransform()->anchoredPosition().y();
        const float secondY = toasts->child(1)->rectTransform()->anchoredPosition().y();
        QVERIFY(firstY > secondY);
        GameTime::stepSeconds(1.1);
        GameTime::stepFrames(1);
        QCOMPARE(toasts->childCount(), 1);
        // The one left moves up into the place of the one gone.
        QCOMPARE(toasts->child(0)->rectTransform()->anchoredPosition().y(), firstY);
    }

    // Controls in the scene canvas's units, that canvas measuring the screen at `scale` pixels per unit;
    // the stack of two toasts must lie within `band` (bottom and top, in screen pixels) and touch no
    // control.
    void stackKeepsClearOfControls_data() {
        // Rectangles are x, y, width and height from the bottom-left in canvas units, while the
        // band is a bottom and a top in screen pixels. The two agree only in rows whose scale is
        // 1.
        QTest::addColumn<QList<QRectF>>("controls");
        QTest::addColumn<QList<QRectF>>("hidden");
        QTest::addColumn<double>("scale");
        QTest::addColumn<Band>("band");
        QTest::addColumn<QList<QRectF>>("titles");
        // A typed empty list is needed because a row's values must have exactly the type declared
        // for their column.
        const QList<QRectF> none;
        const QList<QRectF> loginForm{{440, 300, 400, 60}, {440, 220, 400, 60}, {440, 60, 400, 120}};
        QTest::newRow("nothing on the screen: the top band") << none << none << 1.0 << Band(500, 720) << none;
        QTest::newRow("a form low on the screen, where toasts used to sit")
            << loginForm << none << 1.0 << Band(500, 720) << none;
        // The bar fills 640 to 720, so 640 is the highest a toast's upper edge may reach.
        QTest::newRow("a bar of buttons along the top: just below it")
            << QList<QRectF>{{0, 640, 1280, 80}} << none << 1.0 << Band(480, 640) << none;
        // The first control takes everything above 560, the second everything below 300 in the
        // middle columns, and the third, a narrow one, 480 to 510. What stays free for the stack
        // is 300 to 480.
        QTest::newRow("top, middle and bottom taken: the band left between")
            << QList<QRectF>{{0, 560, 1280, 160}, {300, 0, 700, 300}, {560, 480, 160, 30}} << none << 1.0
            << Band(300, 480) << none;
        // The controls cover x from 0 to 150 and from 1130 to 1280. They are as high as the stack
        // but leave the columns between them free, so height alone must not count as a collision.
        QTest::newRow("controls beside the stack's columns leave the top free")
            << QList<QRectF>{{0, 560, 150, 160}, {1130, 560, 150, 160}} << none << 1.0 << Band(500, 720)
            << none;
        QTest::newRow("hidden controls do not count")
            << none << QList<QRectF>{{0, 560, 1280, 160}} << 1.0 << Band(500, 720) << none;
        // At two thirds of a pixel per unit the bar's lower edge at 900 units lies at 600 pixels.
        // A layout that took units for pixels would look for the bar above the screen and miss it.
        QTest::newRow("a canvas of another scale")
            << QList<QRectF>{{0, 900, 1920, 180}} << none << 1280.0 / 1920.0 << Band(400, 600) << none;
        // The title spans 620 to 680, and the stack is expected below it, not in the 40 pixels
        // above.
        QTest::newRow("a panel's title across the top: just below it")
            << none << none << 1.0 << Band(400, 620) << QList<QRectF>{{340, 620, 600, 60}};
    }
    void stackKeepsClearOfControls() {
        QFETCH(QList<QRectF>, controls);
        QFETCH(QList<QRectF>, hidden);
        QFETCH(double, scale);
        // The Band alias keeps the comma of QPair<double, double> out of the macro, which would
        // otherwise read it as one more argument.
        QFETCH(Band, band);
        QFETCH(QList<QRectF>, titles);
        // Dividing by the scale turns the screen size into canvas units, for example 1280 / (1280
        // / 1920) = 1920 wide.
        engine::GameObject* canvas = sceneCanvas(QSizeF(1280.0 / scale, 720.0 / scale));
        for (const QRectF& place : titles)
            title(canvas, place);
        // Only the active controls are collected for the overlap check. The hidden ones are left
        // out, since the stack may lie over them.
        std::vector<engine::GameObject*> placed;
        for (int i = 0; i < controls.size(); ++i)
            placed.push_back(control(canvas, controls[i], i));
        for (const QRectF& place : hidden)
            control(canvas, place)->setActive(false);

        // Two toasts make a stack, so the band must have room for both and not just for one.
        m_platform.showToast("Invalid mobile number or password", 3.0);
        m_platform.showToast("Please accept the terms and conditions", 3.0);
        GameTime::stepFrames(1);

        for (const engine::GameObject* toast : m_engine->find("Toasts")->children()) {
            const QRectF pill = screenRect(toast);
            // pill.top() is the lower edge on the screen and pill.bottom() the upper one, which is
            // why they are held against the band's bottom and top in this order.
            QVERIFY2(pill.top() >= band.first && pill.bottom() <= band.second,
                     qPrintable(QString("toast from %1 to %2").arg(pill.top()).arg(pill.bottom())));
            // intersects() is false for rectangles that only share an edge, so a toast may touch a
            // control but not cover any part of it.
            for (const engine::GameObject* object : placed)
                QVERIFY(!pill.intersects(screenRect(object)));
            // Titles are compared by their canvas numbers without conversion. That holds because
            // the row with a title has scale 1.
            for (const QRectF& place : titles)
                QVERIFY(!pill.intersects(place));
        }
    }

    // A control that comes under the stack (a panel opening) pushes it away on the next frame; one that
    // comes elsewhere leaves it where it is.
    void stackMovesOnlyWhenAControlComesUnderIt() {
        engine::GameObject* canvas = sceneCanvas();
        m_platform.showToast("Coming Soon", 3.0);
        engine::GameObject* toast = m_engine->findPath("Toasts/Toast");
        const QRectF before = screenRect(toast);

        // This control reaches up to 200 only, far below the stack's place near the top, so the
        // toast must not move at all.
        control(canvas, {0, 0, 1280, 200});
        GameTime::stepFrames(1);
        QCOMPARE(screenRect(toast), before);

        // The bar starts 20 pixels under the toast's lower edge and is 60 high, so it reaches 40
        // pixels past that edge and must overlap the toast.
        engine::GameObject* bar = control(canvas, {0, before.top() - 20.0, 1280, 60});
        GameTime::stepFrames(1);
        const QRectF after = screenRect(toast);
        QVERIFY(!after.intersects(screenRect(bar)));
        // In screen terms the new upper edge lies under the old lower edge, so the toast has moved
        // down by more than its own height.
        QVERIFY(after.bottom() < before.top());
    }

    void staysOverASceneLoadAndIsPainted() {
        // This picture is taken with neither toast nor new scene, as the reference for the pixel
        // compared at the end.
        const QImage before = engine::ScenePainter::render();
        m_platform.showToast("Unable to load, please try again.", 3.0);
        // The load is asynchronous, so a few frames run before NextRoot is looked for. The toast
        // has to outlive the change of scene.
        m_engine->scenes().loadSceneAsync("Next");
        GameTime::stepFrames(3);
        QVERIFY(m_engine->find("NextRoot"));
        QVERIFY(m_engine->findPath("Toasts/Toast"));
        const QImage after = engine::ScenePainter::render();
        // The pill's centre, in the image's rows from the top.
        const QPointF centre = screenRect(m_engine->findPath("Toasts/Toast")).center();
        // Image rows count from the top while the scene's y counts from the bottom, so the height
        // is flipped: y = 600 on a screen 720 high is row 120.
        const QPoint pill(int(centre.x()), engine::Screen::size().height() - int(centre.y()));
        QVERIFY(after.pixelColor(pill) != before.pixelColor(pill));
    }

private:
    // One platform object serves all the tests, while the engine below is replaced for each.
    // showToast() therefore has to work with whichever engine is current.
    engine::DesktopPlatform m_platform;
    std::unique_ptr<engine::Engine> m_engine;
};

// QTEST_MAIN creates a GUI application, which Qt's fonts need when text is laid out and painted.
QTEST_MAIN(TestToastOverlay)
#include "tst_ToastOverlay.moc"
