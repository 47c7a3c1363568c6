/*
 * Drives the slotkit window manager through a small scene built afresh for each test: a canvas, a
 * controller stretched over it and an inactive branch of window templates. Tests pass a template
 * to the controller, get a live copy back and advance time with step(), then check callbacks, the
 * open-window list, geometry and destruction. One step is 0.125 s, so the 0.25 s fades set on the
 * templates take two steps. Options must be set on a template before it is shown, since the copy
 * takes them over. Pointers to copies are good only until the closing animation ends and the copy
 * is destroyed.
 */
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "slotkit/GuiController.h"
#include "slotkit/GuiFader_v2.h"
#include "slotkit/PopUpsController.h"
#include "slotkit/WarningMessageController.h"
#include "slotkit/WindowPlacement.h"
#include "support/FrameStep.h"

#include <QTest>

#include <memory>

// Both enums are used as test columns, which need a registered meta type.
Q_DECLARE_METATYPE(slotkit::Position)
Q_DECLARE_METATYPE(slotkit::ScaleType)

namespace {

// Global because the components that raise it are gone by the time a test reads it. init() sets it
// back to 0, so destruction during an earlier test or its teardown does not count.
int g_destroyed = 0;

// Counts the windows that were really destroyed.
class DestroyCounter : public engine::Cloneable<DestroyCounter> {
protected:
    // The counter is cloned along with the template it sits on, so each copy reports its own end.
    // The templates stay alive during a test, so a count of 1 means one copy went away.
    void onDestroy() override { ++g_destroyed; }
};

// Creates an object with a rect transform; a null parent makes it a root. The size is a size
// delta, so it equals the real size only while the anchors are a single point, and is added to the
// anchor span once they are stretched. Callers do not delete the result.
engine::GameObject* rectObject(const QString& name, engine::GameObject* parent, QVector2D size) {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    object->rectTransform()->setSizeDelta(size);
    return object;
}

} // namespace

// The kit's window manager, windows, message boxes and the window animator, on hand-stepped game time.
class TestGuiController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Builds the scene in dependency order: the engine before any object, the canvas before its
    // children, the templates branch before the windows placed in it.
    void init() {
        g_destroyed = 0;
        m_engine = std::make_unique<engine::Engine>();
        m_canvas = rectObject("Canvas", nullptr, {800, 600});
        engine::GameObject* guiObject = rectObject("Gui", m_canvas, {0, 0});
        // Anchors at opposite corners with a zero size delta make the controller cover the 800 x
        // 600 canvas. The placement tests measure from these edges.
        guiObject->rectTransform()->setAnchorMin({0, 0});
        guiObject->rectTransform()->setAnchorMax({1, 1});
        m_gui = guiObject->addComponent<slotkit::GuiController>();

        m_templates = rectObject("Templates", m_canvas, {800, 600});
        // Switched off before the windows are added, so the templates are never active in the
        // scene. Copies become active because they are placed under the controller instead.
        m_templates->setActive(false);
        m_window = makeWindow("Shop");
        m_box = makeMessageBox();
        m_gui->messageWindowPrefab = m_box;
        // One frame passes before the test body, so the controller has been through an update when
        // the first window is shown.
        step();
    }
    // Ends the scene. The raw member pointers dangle from here until init() assigns all of them
    // again.
    void cleanup() { m_engine.reset(); }

    // The copy is returned at once but counts as open only after its fade: until then its button
    // is locked, the callback has not run and the controller's list is empty.
    void showOpensACopyAfterItsFade() {
        int opened = 0;
        slotkit::PopUpsController* shown =
            m_gui->showPopUp(m_window, [&](slotkit::PopUpsController*) { ++opened; });
        QVERIFY(shown && shown != m_window);
        QVERIFY(shown->gameObject()->activeInHierarchy());
        QCOMPARE(shown->gameObject()->parent(), m_gui->gameObject());
        auto* button = shown->gameObject()->getComponentInChildren<engine::Button>();
        QVERIFY(!button->interactable());
        QVERIFY(m_gui->hasNoPopUp());
        step();
        // One step is 0.125 s of a 0.25 s fade, so the alpha is 0.125 / 0.25 = 0.5.
        QVERIFY(std::abs(shown->gameObject()->getComponent<engine::Image>()->alpha() - 0.5f) < 1e-3f);
        QCOMPARE(opened, 0);
        step();
        QCOMPARE(opened, 1);
        QVERIFY(shown->isVisible());
        QVERIFY(button->interactable());
        QVERIFY(!m_gui->hasNoPopUp());
        QCOMPARE(m_gui->getAllPopUps(), std::vector<slotkit::PopUpsController*>{shown});
        // The template is left as it was.
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_window->gameObject()->getComponent<engine::Image>()->alpha(), 1.0f);
    }

    // Asks again twice, once during the opening and once when the window is already open. Neither
    // may repeat the callback or add a second list entry.
    void doubleShowOpensOnce() {
        int opened = 0;
        slotkit::PopUpsController* shown =
            m_gui->showPopUp(m_window, [&](slotkit::PopUpsController*) { ++opened; });
        shown->showWindow();
        step(4);
        shown->showWindow(true);
        step(4);
        QCOMPARE(opened, 1);
        QCOMPARE(m_gui->getAllPopUps().size(), std::size_t(1));
    }

    void doubleCloseClosesAndDestroysOnce() {
        int closed = 0, closeEvents = 0;
        slotkit::PopUpsController* shown =
            m_gui->showPopUp(m_window, {}, [&](slotkit::PopUpsController*) { ++closed; });
        // Closing is reported by two routes, the callback given to showPopUp() and the window's
        // own event; each must fire once.
        shown->closeEvent.addListener([&](slotkit::PopUpsController*) { ++closeEvents; });
        step(2);
        shown->closeWindow();
        QVERIFY(!shown->gameObject()->getComponentInChildren<engine::Button>()->interactable());
        // This second close arrives while the fade-out is running, after the first has already
        // locked the button.
        shown->closeWindow(false);
        step(4);
        // The copy has been destroyed by now, so the pointer is dropped to keep it from being used
        // below.
        shown = nullptr;
        QCOMPARE(closeEvents, 1);
        QCOMPARE(closed, 1);
        QCOMPARE(g_destroyed, 1);
        QVERIFY(m_gui->hasNoPopUp());
        // Searches below the controller only; the template of the same name lives under Templates
        // and is not found.
        QVERIFY(!m_gui->gameObject()->find("Shop"));
    }

    // Closes at half of the opening fade. The opening callback must then stay silent for good,
    // while the close callback still comes; six steps are 0.75 s, enough for any rest of the
    // opening and a full fade-out.
    void closeWhileOpeningNeverReportsOpen() {
        int opened = 0, closed = 0;
        slotkit::PopUpsController* shown = m_gui->showPopUp(
            m_window, [&](slotkit::PopUpsController*) { ++opened; },
            [&](slotkit::PopUpsController*) { ++closed; });
        step();
        shown->closeWindow();
        step(6);
        QCOMPARE(opened, 0);
        QCOMPARE(closed, 1);
        QVERIFY(m_gui->hasNoPopUp());
    }

    void missingTemplateOpensNothing() {
        QVERIFY(!m_gui->showPopUp(nullptr));
        step(4);
        QVERIFY(m_gui->hasNoPopUp());
        QCOMPARE(m_gui->gameObject()->childCount(), 0);
    }

    void byDescription() {
        m_gui->popUpPrefabs = {m_box, m_window};
        QVERIFY(!m_gui->showPopUpByDescription(""));
        // The match is case sensitive: the template's description is "Shop".
        QVERIFY(!m_gui->showPopUpByDescription("shop"));
        slotkit::PopUpsController* shown = m_gui->showPopUpByDescription("Shop");
        QVERIFY(shown);
        // This lookup covers open windows, not templates or windows still fading in, so the copy
        // turns up only after the two steps below.
        QVERIFY(!m_gui->getPopUpWindowByDescription("Shop"));
        step(2);
        QCOMPARE(m_gui->getPopUpWindowByDescription("Shop"), shown);
        QVERIFY(!m_gui->getPopUpWindowByDescription(""));
    }

    // The delay runs from the call, alongside the opening. It ends after 4 steps (0.5 s) and the
    // 0.25 s fade-out brings the callback at 0.75 s, within the 7 steps (0.875 s) taken in total.
    // Waiting for the opening first would need 1 s and fail.
    void closeAfterADelayThenCallsBack() {
        slotkit::PopUpsController* shown = m_gui->showPopUp(m_window);
        bool done = false;
        shown->closeWindow(0.5f, [&] { done = true; });
        step(4);
        QVERIFY(!done);
        step(3);
        QVERIFY(done);
        QCOMPARE(g_destroyed, 1);
    }

    // The expected names are listed as yes, cancel, no, the order in which the test below collects
    // them, not an order on screen.
    void messageBoxShowsOnlyTheGivenButtons_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("close") << 0 << "cancel";
        QTest::newRow("yes, close") << 1 << "yes cancel";
        QTest::newRow("yes, no") << 2 << "yes no";
        QTest::newRow("yes, close, no") << 3 << "yes cancel no";
    }
    void messageBoxShowsOnlyTheGivenButtons() {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        // The callbacks capture this list by reference and run during the later steps, so it has
        // to outlive them.
        QStringList calls;
        auto yes = [&] { calls << "yes"; };
        auto cancel = [&] { calls << "cancel"; };
        auto no = [&] { calls << "no"; };
        slotkit::WarningMessageController* box = nullptr;
        if (kind == 0)
            box = m_gui->showMessageWithCloseButton("Note", "Saved", cancel);
        else if (kind == 1)
            box = m_gui->showMessageWithYesCloseButton("Quit?", "Leave the table", yes, cancel);
        else if (kind == 2)
            box = m_gui->showMessageWithYesNoButton("Buy?", "100 coins", yes, no);
        else
            box = m_gui->showMessageWithYesNoCloseButton("Save?", "Keep", yes, cancel, no);
        QVERIFY(box);
        QStringList visible;
        if (box->yesButton->gameObject()->activeSelf())
            visible << "yes";
        if (box->cancelButton->gameObject()->activeSelf())
            visible << "cancel";
        if (box->noButton->gameObject()->activeSelf())
            visible << "no";
        QCOMPARE(visible.join(' '), shown);
        QVERIFY(!box->Caption().isEmpty());

        // The last shown button answers; its callback runs once the box has closed.
        step(2);
        // The four rows lead to cancel, cancel, no and no, so the press goes to each of these two
        // buttons twice.
        const QString last = visible.last();
        engine::Button* pressed = last == "yes"  ? box->yesButton.get()
                                  : last == "no" ? box->noButton.get()
                                                 : box->cancelButton.get();
        engine::PointerEventData event;
        // Calls the click handler directly with a default event, as no input system runs here. The
        // window has to be fully open first, because its buttons are locked during the fade.
        static_cast<engine::IPointerClickHandler*>(pressed)->onPointerClick(event);
        QVERIFY(calls.isEmpty());
        // Four steps outlast the 0.25 s fade-out; after them the box is destroyed and must not be
        // touched.
        step(4);
        QCOMPARE(calls, QStringList{last});
        QCOMPARE(g_destroyed, 1);
    }

    // The 1 s is counted from the call. After 8 steps (1 s) the box is only starting to fade; the
    // fade ends at 1.25 s, inside the 11 steps (1.375 s). Adding the opening fade in front would
    // make 1.5 s and fail.
    void messageWithoutButtonsClosesItself() {
        bool done = false;
        slotkit::WarningMessageController* box =
            m_gui->showMessage("Bonus", "You won", 1.0f, [&] { done = true; });
        QVERIFY(!box->yesButton->gameObject()->activeSelf());
        QVERIFY(!box->cancelButton->gameObject()->activeSelf());
        QVERIFY(!box->noButton->gameObject()->activeSelf());
        QCOMPARE(box->Message(), QStringLiteral("You won"));
        step(8);
        QVERIFY(!done);
        step(3);
        QVERIFY(done);
    }

    // The y axis points up and each QRectF starts at the lower left corner. For "left out" the
    // panel ends at the left edge -400, so it starts at -600; "top out" starts at the top edge
    // 300. "As is" and "custom" follow from the centres set in placement(): 120 - 100 = 20 and -50
    // - 100 = -150.
    void placement_data() {
        QTest::addColumn<slotkit::Position>("place");
        QTest::addColumn<QRectF>("expected");
        // The controller covers 800 x 600 around the origin; the panel is 200 x 100.
        QTest::newRow("left out") << slotkit::Position::LeftMiddleOut << QRectF(-600, -50, 200, 100);
        QTest::newRow("right out") << slotkit::Position::RightMiddleOut << QRectF(400, -50, 200, 100);
        QTest::newRow("bottom out") << slotkit::Position::MiddleBottomOut << QRectF(-100, -400, 200, 100);
        QTest::newRow("top out") << slotkit::Position::MiddleTopOut << QRectF(-100, 300, 200, 100);
        QTest::newRow("left in") << slotkit::Position::LeftMiddleIn << QRectF(-400, -50, 200, 100);
        QTest::newRow("right in") << slotkit::Position::RightMiddleIn << QRectF(200, -50, 200, 100);
        QTest::newRow("bottom in") << slotkit::Position::MiddleBottomIn << QRectF(-100, -300, 200, 100);
        QTest::newRow("top in") << slotkit::Position::MiddleTopIn << QRectF(-100, 200, 200, 100);
        QTest::newRow("centre") << slotkit::Position::Center << QRectF(-100, -50, 200, 100);
        QTest::newRow("as is") << slotkit::Position::AsIs << QRectF(20, 10, 200, 100);
        QTest::newRow("custom") << slotkit::Position::CustomPosition << QRectF(-150, 150, 200, 100);
    }
    void placement() {
        QFETCH(slotkit::Position, place);
        QFETCH(QRectF, expected);
        auto* fader = m_window->getComponent<slotkit::GuiFader_v2>();
        // Options go on the template, so the copy is born with them. Both a custom position and an
        // anchored position are set for each row, but they should matter only to the "custom" and
        // "as is" rows.
        fader->winOptions.instantiatePosition = place;
        fader->winOptions.position = QVector2D(-50, 200);
        m_window->rectTransform()->setSizeDelta({200, 100});
        m_window->rectTransform()->setAnchoredPosition({120, 60});
        slotkit::PopUpsController* shown = m_gui->showPopUp(m_window);
        // Checked without a step: the window must be in place as soon as showPopUp() returns.
        QCOMPARE(slotkit::WindowPlacement::worldRect(shown->rectTransform()), expected);
    }

    void moveSlidesInFromItsPlace() {
        auto* fader = m_window->getComponent<slotkit::GuiFader_v2>();
        fader->winOptions.inAnim = slotkit::WinAnimType::Move;
        // The values are the place, the time, the custom place and whether to clip by the mask.
        // From MiddleTopOut the centre starts at 300 + 50 = 350 and reaches 0 in 0.5 s, so two
        // steps leave it at 175.
        fader->winOptions.inMoveAnim = {slotkit::Position::MiddleTopOut, 0.5f, {}, false};
        fader->winOptions.outAnim = slotkit::WinAnimType::Move;
        fader->winOptions.outMoveAnim = {slotkit::Position::RightMiddleOut, 0.25f, {}, false};
        fader->winOptions.instantiatePosition = slotkit::Position::Center;
        m_window->rectTransform()->setSizeDelta({200, 100});
        slotkit::PopUpsController* shown = m_gui->showPopUp(m_window);
        QCOMPARE(shown->rectTransform()->position(), QVector3D(0, 350, 0));
        step(2);
        QCOMPARE(shown->rectTransform()->position(), QVector3D(0, 175, 0));
        step(2);
        QCOMPARE(shown->rectTransform()->position(), QVector3D(0, 0, 0));
        QVERIFY(shown->isVisible());
        shown->closeWindow();
        step();
        // The way out leads to x = 400 + 100 = 500 in 0.25 s, so one step is halfway, at 250. The
        // window still exists then and is destroyed on the next step.
        QCOMPARE(shown->rectTransform()->position(), QVector3D(250, 0, 0));
        QCOMPARE(g_destroyed, 0);
        step();
        QCOMPARE(g_destroyed, 1);
    }

    void moveComesFromItsCustomPlaceAndItsMask() {
        auto* fader = m_window->getComponent<slotkit::GuiFader_v2>();
        fader->winOptions.inAnim = slotkit::WinAnimType::Move;
        // The custom place is the centre of the window, and is used directly as its starting
        // position.
        fader->winOptions.inMoveAnim = {slotkit::Position::CustomPosition, 0.5f, {-300, 40}, false};
        fader->winOptions.outAnim = slotkit::WinAnimType::Move;
        fader->winOptions.outMoveAnim = {slotkit::Position::LeftMiddleOut, 0.25f, {}, true};
        fader->winOptions.instantiatePosition = slotkit::Position::Center;
        m_window->rectTransform()->setSizeDelta({200, 100});
        slotkit::PopUpsController* shown = m_gui->showPopUp(m_window);
        QCOMPARE(shown->rectTransform()->position(), QVector3D(-300, 40, 0));
        step(4);
        QCOMPARE(shown->rectTransform()->position(), QVector3D(0, 0, 0));

        // Out past the left edge of a 300 wide mask, not of the screen, and clipped by it: halfway to -250
        // after half its time.
        auto* copy = shown->getComponent<slotkit::GuiFader_v2>();
        engine::GameObject* mask =
            engine::GameObject::create("Mask", shown->gameObject(), engine::GameObject::TransformKind::Rect);
        mask->rectTransform()->setSizeDelta({300, 100});
        // Set on the live copy, as the mask was made after showing. Its left edge is -150, so the
        // window travels to -150 - 100 = -250; measured from the screen it would already be at
        // -250 after this one step.
        copy->guiMask = mask->rectTransform();
        shown->closeWindow();
        step();
        QCOMPARE(shown->rectTransform()->position(), QVector3D(-125, 0, 0));
        // The test gave the mask object only a rect transform, so the clipping component must have
        // been added by the closing animation.
        QVERIFY(mask->getComponent<engine::RectMask2D>());
    }

    // The named edge stays put while the rest grows. For "top" the edge holds at y = 50 and half
    // of the height reaches down to 0, hence (-100, 0, 200, 50). The single-axis types keep the
    // other side at full size.
    void scaleGrowsAboutItsEdge_data() {
        QTest::addColumn<slotkit::ScaleType>("type");
        QTest::addColumn<QRectF>("halfway");
        // A 200 x 100 panel centred on the origin, half grown.
        QTest::newRow("centre") << slotkit::ScaleType::CenterXY << QRectF(-50, -25, 100, 50);
        QTest::newRow("centre x") << slotkit::ScaleType::CenterX << QRectF(-50, -50, 100, 100);
        QTest::newRow("centre y") << slotkit::ScaleType::CenterY << QRectF(-100, -25, 200, 50);
        QTest::newRow("top") << slotkit::ScaleType::Top << QRectF(-100, 0, 200, 50);
        QTest::newRow("bottom") << slotkit::ScaleType::Bottom << QRectF(-100, -50, 200, 50);
        QTest::newRow("left") << slotkit::ScaleType::Left << QRectF(-100, -50, 100, 100);
        QTest::newRow("right") << slotkit::ScaleType::Right << QRectF(0, -50, 100, 100);
    }
    void scaleGrowsAboutItsEdge() {
        QFETCH(slotkit::ScaleType, type);
        QFETCH(QRectF, halfway);
        auto* fader = m_window->getComponent<slotkit::GuiFader_v2>();
        fader->winOptions.inAnim = slotkit::WinAnimType::Scale;
        // Growing takes 0.5 s, so two steps show the half-grown rectangle and two more the
        // finished one.
        fader->winOptions.inScaleAnim = {type, 0.5f};
        fader->winOptions.instantiatePosition = slotkit::Position::Center;
        m_window->rectTransform()->setSizeDelta({200, 100});
        slotkit::PopUpsController* shown = m_gui->showPopUp(m_window);
        step(2);
        QCOMPARE(slotkit::WindowPlacement::worldRect(shown->rectTransform()), halfway);
        step(2);
        // Holding an edge in place during growth must leave no shift behind: the window ends
        // centred and at a scale of exactly 1.
        QCOMPARE(slotkit::WindowPlacement::worldRect(shown->rectTransform()), QRectF(-100, -50, 200, 100));
        QCOMPARE(shown->rectTransform()->localScale(), QVector3D(1, 1, 1));
    }

    // With no GuiFader_v2 on the window there is nothing to wait for, so the callback runs inside
    // showPopUp() itself and closing empties the list within the call. No step is taken.
    void windowWithoutAnimatorOpensAndClosesAtOnce() {
        engine::GameObject* plain = rectObject("Plain", m_templates, {100, 100});
        auto* prefab = plain->addComponent<slotkit::PopUpsController>();
        int opened = 0;
        slotkit::PopUpsController* shown =
            m_gui->showPopUp(prefab, [&](slotkit::PopUpsController*) { ++opened; });
        QCOMPARE(opened, 1);
        shown->closeWindow();
        QVERIFY(m_gui->hasNoPopUp());
    }

    void controlActivity() {
        slotkit::PopUpsController* shown = m_gui->showPopUp(m_window);
        // Lets the window finish opening first; during the fade its button would be locked anyway
        // and the check would prove nothing.
        step(2);
        m_gui->setControlActivity(false);
        QVERIFY(!m_gui->isActive);
        QVERIFY(!shown->gameObject()->getComponentInChildren<engine::Button>()->interactable());
        m_gui->setControlActivity(true);
        QVERIFY(shown->gameObject()->getComponentInChildren<engine::Button>()->interactable());
    }

    // A second controller in the same scene gives way: its whole object is gone after a frame and
    // the first remains the instance.
    void secondControllerDestroysItself() {
        engine::GameObject* other = rectObject("Gui (2)", m_canvas, {0, 0});
        other->addComponent<slotkit::GuiController>();
        step();
        QVERIFY(!m_engine->find("Gui (2)"));
        QCOMPARE(slotkit::GuiController::instance(), m_gui);
    }

    void sceneControllerTakesOverFromAKeptOne() {
        // The app's controller lives on a root kept across scene loads; a scene's own must not lose its
        // object.
        engine::Object::dontDestroyOnLoad(m_canvas);
        // A new root, outside the kept canvas, standing for a freshly loaded scene.
        engine::GameObject* scene = rectObject("SlotCanvas", nullptr, {800, 600});
        auto* own = rectObject("Gui", scene, {0, 0})->addComponent<slotkit::GuiController>();
        step();
        // Looked up by path because both controllers' objects are called "Gui". Unlike in the
        // previous test the newcomer survives and becomes the instance, while the kept canvas also
        // stays.
        QVERIFY(m_engine->findPath("SlotCanvas/Gui"));
        QCOMPARE(slotkit::GuiController::instance(), own);
        QVERIFY(m_engine->find("Canvas"));
    }

    // Starts from the template itself instead of a controller call. Ten steps (1.25 s) cover the
    // opening, the 0.5 s and the fade-out, even if they run one after another.
    void templateShowsThroughTheSceneController() {
        slotkit::PopUpsController* shown = m_window->createWindowAndClose(0.5f);
        QVERIFY(shown);
        step(10);
        QCOMPARE(g_destroyed, 1);
    }

private:
    // Makes a window template under the inactive branch. The description is also the object's
    // name, the image is what the fade tests read the alpha from, and the button shows whether
    // input is locked. Fades of 0.25 s are two steps each way; the step counts in the tests depend
    // on that.
    slotkit::PopUpsController* makeWindow(const QString& description) {
        engine::GameObject* object = rectObject(description, m_templates, {300, 200});
        object->addComponent<engine::Image>();
        object->addComponent<DestroyCounter>();
        auto* window = object->addComponent<slotkit::PopUpsController>();
        window->description = description;
        auto* fader = object->addComponent<slotkit::GuiFader_v2>();
        fader->winOptions.inFadeAnim.time = 0.25f;
        fader->winOptions.outFadeAnim.time = 0.25f;
        engine::GameObject* button = rectObject("Buy", object, {50, 20});
        button->addComponent<engine::Image>();
        button->addComponent<engine::Button>();
        return window;
    }

    // Like makeWindow(), with the same fade times, but for message boxes: the caption, message and
    // three buttons have to be assigned, since the controller fills and hides them through these
    // fields.
    slotkit::WarningMessageController* makeMessageBox() {
        engine::GameObject* object = rectObject("MessageBox", m_templates, {300, 200});
        object->addComponent<engine::Image>();
        object->addComponent<DestroyCounter>();
        auto* box = object->addComponent<slotkit::WarningMessageController>();
        auto* fader = object->addComponent<slotkit::GuiFader_v2>();
        fader->winOptions.inFadeAnim.time = 0.25f;
        fader->winOptions.outFadeAnim.time = 0.25f;
        box->caption = rectObject("Caption", object, {200, 30})->addComponent<engine::Text>();
        box->message = rectObject("Message", object, {200, 30})->addComponent<engine::Text>();
        for (const QString& name : {QStringLiteral("Yes"), QStringLiteral("Cancel"), QStringLiteral("No")}) {
            engine::GameObject* b = rectObject(name, object, {50, 20});
            b->addComponent<engine::Image>();
            // The conditional below picks the field itself, not a copy of it, so the new button is
            // assigned to the one matching the name; anything other than Yes or No goes to
            // cancelButton.
            auto* button = b->addComponent<engine::Button>();
            (name == "Yes" ? box->yesButton : name == "No" ? box->noButton : box->cancelButton) = button;
        }
        return box;
    }

    // Its lifetime bounds the scene: the raw pointers below do not own anything and are valid only
    // between init() and cleanup().
    std::unique_ptr<engine::Engine> m_engine;
    engine::GameObject* m_canvas = nullptr;
    engine::GameObject* m_templates = nullptr;
    slotkit::GuiController* m_gui = nullptr;
    // This and m_box are templates, never shown themselves; tests work on the copies returned by
    // the controller.
    slotkit::PopUpsController* m_window = nullptr;
    slotkit::WarningMessageController* m_box = nullptr;
};

QTEST_GUILESS_MAIN(TestGuiController)
#include "tst_GuiController.moc"
