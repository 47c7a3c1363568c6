/*
 * Opens, animates and closes copies of template windows through a GuiController while the tests
 * advance time by hand. Each test gets a fresh engine holding a canvas, the controller and an
 * inactive branch with two templates, a plain window and a message box. Tests change a template's
 * options first, then show a copy, step, and look at callbacks, button states, rectangles and a
 * count of destroyed windows. The expected values put one step at 0.125 s, so the templates' 0.25
 * s fades take two steps.
 */
#include "FrameStep.h"
#include "core/GuiController.h"
#include "core/GuiFader_v2.h"
#include "core/PopUpsController.h"
#include "core/WarningMessController.h"
#include "core/WindowPlacement.h"
#include "engine/Button.h"
#include "engine/Cloneable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

#include <QTest>

#include <memory>

using namespace Torvik;

// Lets the enum be used as a test data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Torvik::Position)
Q_DECLARE_METATYPE(Torvik::ScaleType)

namespace {

// Reset at the start of init, so whatever the previous test's teardown added does not carry over.
int g_destroyed = 0;

// Counts the windows that were really destroyed.
class DestroyCounter : public Cloneable<DestroyCounter> {
protected:
    // Both templates hold this component and their copies get one too, so closing a single copy
    // must raise the count by exactly one.
    void onDestroy() override { ++g_destroyed; }
};

// Asks for the Rect transform kind at creation, because the size is set through rectTransform()
// straight afterwards.
GameObject* rectObject(const QString& name, GameObject* parent, QVector2D size) {
    GameObject* object = GameObject::create(name, parent, GameObject::TransformKind::Rect);
    object->rectTransform()->setSizeDelta(size);
    return object;
}

} // namespace

// The kit's window manager, windows, message boxes and the window animator, on hand-stepped game time.
class TestGuiController : public QObject {
    Q_OBJECT

private slots:
    // The engine is made before any object. Controller and templates follow, and one step runs
    // before the test body starts.
    void init() {
        g_destroyed = 0;
        m_engine = std::make_unique<Engine>();
        // This size is the base of the placement numbers: centred on the origin it spans -400 to
        // 400 across and -300 to 300 up.
        m_canvas = rectObject("Canvas", nullptr, {800, 600});
        GameObject* guiObject = rectObject("Gui", m_canvas, {0, 0});
        // Anchors at 0 and 1 with a zero size delta stretch the controller over the whole canvas.
        guiObject->rectTransform()->setAnchorMin({0, 0});
        guiObject->rectTransform()->setAnchorMax({1, 1});
        m_gui = guiObject->addComponent<GuiController>();

        m_templates = rectObject("Templates", m_canvas, {800, 600});
        // Switched off before the templates are added, so they are never active themselves. Copies
        // become active because they are placed under the controller.
        m_templates->setActive(false);
        m_window = makeWindow("Shop");
        m_box = makeMessageBox();
        // The message tests pass no template, so the controller takes its box from here.
        m_gui->MessageWindowPrefab = m_box;
        step();
    }
    // Once the engine is gone the raw pointers below are stale until the next init fills them
    // again.
    void cleanup() { m_engine.reset(); }

    // Follows one fade of 0.25 s: half done after the first step, open after the second.
    void showOpensACopyAfterItsFade() {
        int opened = 0;
        PopUpsController* shown = m_gui->ShowPopUp(m_window, [&](PopUpsController*) { ++opened; });
        QVERIFY(shown && shown != m_window);
        QVERIFY(shown->gameObject()->activeInHierarchy());
        QCOMPARE(shown->gameObject()->parent(), m_gui->gameObject());
        auto* button = shown->gameObject()->getComponentInChildren<Button>();
        // While the window fades in its button is dead and the controller does not yet count it as
        // open.
        QVERIFY(!button->interactable());
        QVERIFY(m_gui->HasNoPopUp());
        step();
        // Half of the fade has passed, so alpha is 0.5, compared with a tolerance because it is a
        // float.
        QVERIFY(std::abs(shown->gameObject()->getComponent<Image>()->alpha() - 0.5f) < 1e-3f);
        QCOMPARE(opened, 0);
        step();
        QCOMPARE(opened, 1);
        QVERIFY(shown->IsVisible());
        QVERIFY(button->interactable());
        QVERIFY(!m_gui->HasNoPopUp());
        QCOMPARE(m_gui->GetAllPopUps(), std::vector<PopUpsController*>{shown});
        // The template is left as it was.
        QVERIFY(!m_window->IsVisible());
        // The fade must have changed the copy's image only.
        QCOMPARE(m_window->gameObject()->getComponent<Image>()->alpha(), 1.0f);
    }

    // The second show arrives during the fade and the third when the window is already open.
    // Neither may repeat the callback or add a list entry.
    void doubleShowOpensOnce() {
        int opened = 0;
        PopUpsController* shown = m_gui->ShowPopUp(m_window, [&](PopUpsController*) { ++opened; });
        shown->ShowWindow();
        step(4);
        shown->ShowWindow(true);
        step(4);
        QCOMPARE(opened, 1);
        QCOMPARE(m_gui->GetAllPopUps().size(), std::size_t(1));
    }

    void doubleCloseClosesAndDestroysOnce() {
        int closed = 0, closeEvents = 0;
        PopUpsController* shown = m_gui->ShowPopUp(m_window, {}, [&](PopUpsController*) { ++closed; });
        shown->CloseEvent.addListener([&](PopUpsController*) { ++closeEvents; });
        step(2);
        shown->CloseWindow();
        QVERIFY(!shown->gameObject()->getComponentInChildren<Button>()->interactable());
        // Comes while the first close is still fading out and must not start another.
        shown->CloseWindow(false);
        step(4);
        // The copy has been destroyed by now, so the pointer is cleared and the checks below use
        // counters and the controller.
        shown = nullptr;
        QCOMPARE(closeEvents, 1);
        QCOMPARE(closed, 1);
        QCOMPARE(g_destroyed, 1);
        QVERIFY(m_gui->HasNoPopUp());
        QVERIFY(!m_gui->gameObject()->find("Shop"));
    }

    void closeWhileOpeningNeverReportsOpen() {
        int opened = 0, closed = 0;
        PopUpsController* shown = m_gui->ShowPopUp(
            m_window, [&](PopUpsController*) { ++opened; }, [&](PopUpsController*) { ++closed; });
        step();
        // One step in, the fade is only half done. The open callback must never come, while the
        // close callback still comes once.
        shown->CloseWindow();
        step(6);
        QCOMPARE(opened, 0);
        QCOMPARE(closed, 1);
        QVERIFY(m_gui->HasNoPopUp());
    }

    void missingTemplateOpensNothing() {
        QVERIFY(!m_gui->ShowPopUp(nullptr));
        step(4);
        QVERIFY(m_gui->HasNoPopUp());
        // No half-made object may be left under the controller.
        QCOMPARE(m_gui->gameObject()->childCount(), 0);
    }

    void byDescription() {
        // The box stands first and carries no description set here, so the search has to pass over
        // it to reach the shop window.
        m_gui->popUpPrefabs = {m_box, m_window};
        QVERIFY(!m_gui->ShowPopUpByDescription(""));
        // The match is case-sensitive.
        QVERIFY(!m_gui->ShowPopUpByDescription("shop"));
        PopUpsController* shown = m_gui->ShowPopUpByDescription("Shop");
        QVERIFY(shown);
        // This lookup covers open windows only, so it finds nothing until the two-step fade is
        // over.
        QVERIFY(!m_gui->GetPopUpWindowByDescription("Shop"));
        step(2);
        QCOMPARE(m_gui->GetPopUpWindowByDescription("Shop"), shown);
        QVERIFY(!m_gui->GetPopUpWindowByDescription(""));
    }

    void closeAfterADelayThenCallsBack() {
        PopUpsController* shown = m_gui->ShowPopUp(m_window);
        bool done = false;
        // The 0.5 s delay takes four steps and the fade out two more, so the callback is still due
        // after four steps and has come by the seventh.
        shown->CloseWindow(0.5f, [&] { done = true; });
        step(4);
        QVERIFY(!done);
        step(3);
        QVERIFY(done);
        QCOMPARE(g_destroyed, 1);
    }

    void messageBoxShowsOnlyTheGivenButtons_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("close") << 0 << "cancel";
        QTest::newRow("yes, close") << 1 << "yes cancel";
        QTest::newRow("yes, no") << 2 << "yes no";
        QTest::newRow("yes, close, no") << 3 << "yes cancel no";
    }
    // Each kind calls one of the four show functions. The names of visible buttons are gathered in
    // the order yes, cancel, no, the order the data column uses.
    void messageBoxShowsOnlyTheGivenButtons() {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QStringList calls;
        auto yes = [&] { calls << "yes"; };
        auto cancel = [&] { calls << "cancel"; };
        auto no = [&] { calls << "no"; };
        WarningMessController* box = nullptr;
        if (kind == 0)
            box = m_gui->ShowMessageWithCloseButton("Note", "Saved", cancel);
        else if (kind == 1)
            box = m_gui->ShowMessageWithYesCloseButton("Quit?", "Leave the table", yes, cancel);
        else if (kind == 2)
            box = m_gui->ShowMessageWithYesNoButton("Buy?", "100 coins", yes, no);
        else
            box = m_gui->ShowMessageWithYesNoCloseButton("Save?", "Keep", yes, cancel, no);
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
        // The four rows press cancel, cancel, no and no. The click waits until the fade is over,
        // since buttons are dead before that.
        const QString last = visible.last();
        Button* pressed = last == "yes"  ? box->yesButton.get()
                          : last == "no" ? box->noButton.get()
                                         : box->cancelButton.get();
        PointerEventData event;
        // The click goes directly to the handler interface, so no pointer position or hit test is
        // involved.
        static_cast<IPointerClickHandler*>(pressed)->onPointerClick(event);
        // The press only starts the closing, and the answer is held back until the fade out ends.
        QVERIFY(calls.isEmpty());
        step(4);
        QCOMPARE(calls, QStringList{last});
        QCOMPARE(g_destroyed, 1);
    }

    void messageWithoutButtonsClosesItself() {
        bool done = false;
        WarningMessController* box = m_gui->ShowMessage("Bonus", "You won", 1.0f, [&] { done = true; });
        QVERIFY(!box->yesButton->gameObject()->activeSelf());
        QVERIFY(!box->cancelButton->gameObject()->activeSelf());
        QVERIFY(!box->noButton->gameObject()->activeSelf());
        QCOMPARE(box->Message(), QStringLiteral("You won"));
        // Eight steps make up the full 1 s stay, so the box cannot be finished yet. The fade out
        // needs two more, which the next three steps cover.
        step(8);
        QVERIFY(!done);
        step(3);
        QVERIFY(done);
    }

    void placement_data() {
        QTest::addColumn<Position>("place");
        QTest::addColumn<QRectF>("expected");
        // The controller covers 800 x 600 around the origin; the panel is 200 x 100.
        QTest::newRow("left out") << Position::LeftMiddleOut << QRectF(-600, -50, 200, 100);
        // An "out" place touches the controller's edge from outside: the panel starts at x = 400,
        // where the controller ends. The matching "in" place ends there, 200 + 200 = 400.
        QTest::newRow("right out") << Position::RightMiddleOut << QRectF(400, -50, 200, 100);
        QTest::newRow("bottom out") << Position::MiddleBottomOut << QRectF(-100, -400, 200, 100);
        QTest::newRow("top out") << Position::MiddleTopOut << QRectF(-100, 300, 200, 100);
        QTest::newRow("left in") << Position::LeftMiddleIn << QRectF(-400, -50, 200, 100);
        QTest::newRow("right in") << Position::RightMiddleIn << QRectF(200, -50, 200, 100);
        QTest::newRow("bottom in") << Position::MiddleBottomIn << QRectF(-100, -300, 200, 100);
        QTest::newRow("top in") << Position::MiddleTopIn << QRectF(-100, 200, 200, 100);
        QTest::newRow("centre") << Position::Center << QRectF(-100, -50, 200, 100);
        // The template's anchored position of (120, 60) is the panel's centre, so the corner is
        // (120 - 100, 60 - 50) = (20, 10).
        QTest::newRow("as is") << Position::AsIs << QRectF(20, 10, 200, 100);
        // The centre comes from winOptions.position, (-50, 200), which puts the corner at (-150,
        // 150).
        QTest::newRow("custom") << Position::CustomPosition << QRectF(-150, 150, 200, 100);
    }
    // Options are set on the template before the show, because the copy takes them over. The
    // rectangle is read without a step, so the place must be applied at once.
    void placement() {
        QFETCH(Position, place);
        QFETCH(QRectF, expected);
        auto* fader = m_window->getComponent<GuiFader_v2>();
        fader->winOptions.instantiatePosition = place;
        fader->winOptions.position = QVector2D(-50, 200);
        m_window->rectTransform()->setSizeDelta({200, 100});
        m_window->rectTransform()->setAnchoredPosition({120, 60});
        PopUpsController* shown = m_gui->ShowPopUp(m_window);
        QCOMPARE(WindowPlacement::worldRect(shown->rectTransform()), expected);
    }

    void moveSlidesInFromItsPlace() {
        auto* fader = m_window->getComponent<GuiFader_v2>();
        fader->winOptions.inAnim = WinAnimType::Move;
        fader->winOptions.inMoveAnim = {Position::MiddleTopOut, 0.5f, {}, false};
        fader->winOptions.outAnim = WinAnimType::Move;
        fader->winOptions.outMoveAnim = {Position::RightMiddleOut, 0.25f, {}, false};
        fader->winOptions.instantiatePosition = Position::Center;
        m_window->rectTransform()->setSizeDelta({200, 100});
        PopUpsController* shown = m_gui->ShowPopUp(m_window);
        // Above the controller's top edge at 300 the centre lies half a panel higher, at 350. The
        // 0.5 s move takes four steps, so two bring it to 175.
        QCOMPARE(shown->rectTransform()->position(), QVector3D(0, 350, 0));
        step(2);
        QCOMPARE(shown->rectTransform()->position(), QVector3D(0, 175, 0));
        step(2);
        QCOMPARE(shown->rectTransform()->position(), QVector3D(0, 0, 0));
        QVERIFY(shown->IsVisible());
        shown->CloseWindow();
        step();
        // The way out ends at x = 400 + 100 = 500 and takes 0.25 s, so one step reaches 250. The
        // next one finishes it and destroys the window.
        QCOMPARE(shown->rectTransform()->position(), QVector3D(250, 0, 0));
        QCOMPARE(g_destroyed, 0);
        step();
        QCOMPARE(g_destroyed, 1);
    }

    void scaleGrowsAboutItsEdge_data() {
        QTest::addColumn<ScaleType>("type");
        QTest::addColumn<QRectF>("halfway");
        // A 200 x 100 panel centred on the origin, half grown.
        QTest::newRow("centre") << ScaleType::CenterXY << QRectF(-50, -25, 100, 50);
        QTest::newRow("centre x") << ScaleType::CenterX << QRectF(-50, -50, 100, 100);
        QTest::newRow("centre y") << ScaleType::CenterY << QRectF(-100, -25, 200, 50);
        // y points up, so the top edge at 50 stays put and the half-grown panel covers 0 to 50.
        QTest::newRow("top") << ScaleType::Top << QRectF(-100, 0, 200, 50);
        QTest::newRow("bottom") << ScaleType::Bottom << QRectF(-100, -50, 200, 50);
        QTest::newRow("left") << ScaleType::Left << QRectF(-100, -50, 100, 100);
        QTest::newRow("right") << ScaleType::Right << QRectF(0, -50, 100, 100);
    }
    void scaleGrowsAboutItsEdge() {
        QFETCH(ScaleType, type);
        QFETCH(QRectF, halfway);
        auto* fader = m_window->getComponent<GuiFader_v2>();
        fader->winOptions.inAnim = WinAnimType::Scale;
        fader->winOptions.inScaleAnim = {type, 0.5f};
        fader->winOptions.instantiatePosition = Position::Center;
        m_window->rectTransform()->setSizeDelta({200, 100});
        PopUpsController* shown = m_gui->ShowPopUp(m_window);
        // Two of the four steps of the 0.5 s growth give exactly half.
        step(2);
        QCOMPARE(WindowPlacement::worldRect(shown->rectTransform()), halfway);
        step(2);
        QCOMPARE(WindowPlacement::worldRect(shown->rectTransform()), QRectF(-100, -50, 200, 100));
        QCOMPARE(shown->rectTransform()->localScale(), QVector3D(1, 1, 1));
    }

    // Without a GuiFader_v2 nothing has to be waited for: the open callback runs inside ShowPopUp,
    // and closing empties the list, all without a step.
    void windowWithoutAnimatorOpensAndClosesAtOnce() {
        GameObject* plain = rectObject("Plain", m_templates, {100, 100});
        auto* prefab = plain->addComponent<PopUpsController>();
        int opened = 0;
        PopUpsController* shown = m_gui->ShowPopUp(prefab, [&](PopUpsController*) { ++opened; });
        QCOMPARE(opened, 1);
        shown->CloseWindow();
        QVERIFY(m_gui->HasNoPopUp());
    }

    void controlActivity() {
        PopUpsController* shown = m_gui->ShowPopUp(m_window);
        // The window must be fully open first, since its button is dead during the fade anyway.
        step(2);
        m_gui->SetControlActivity(false);
        QVERIFY(!m_gui->IsActive);
        QVERIFY(!shown->gameObject()->getComponentInChildren<Button>()->interactable());
        m_gui->SetControlActivity(true);
        QVERIFY(shown->gameObject()->getComponentInChildren<Button>()->interactable());
    }

    void secondControllerDestroysItself() {
        GameObject* other = rectObject("Gui (2)", m_canvas, {0, 0});
        other->addComponent<GuiController>();
        // The step lets the second controller remove its own object, and Instance must still be
        // the first one.
        step();
        QVERIFY(!m_engine->find("Gui (2)"));
        QCOMPARE(GuiController::Instance(), m_gui);
    }

    void templateShowsThroughTheSceneController() {
        // Called on the template itself, with no controller passed. Fade in, stay and fade out add
        // up to 0.25 + 0.5 + 0.25 = 1 s, which ten steps of 0.125 s cover.
        PopUpsController* shown = m_window->CreateWindowAndClose(0.5f);
        QVERIFY(shown);
        step(10);
        QCOMPARE(g_destroyed, 1);
    }

private:
    // The description doubles as the object's name. The child button is there so that tests can
    // see when the window accepts input.
    PopUpsController* makeWindow(const QString& description) {
        GameObject* object = rectObject(description, m_templates, {300, 200});
        object->addComponent<Image>();
        object->addComponent<DestroyCounter>();
        auto* window = object->addComponent<PopUpsController>();
        window->description = description;
        auto* fader = object->addComponent<GuiFader_v2>();
        // Equal to two steps, on which the step counts in most tests are based.
        fader->winOptions.inFadeAnim.time = 0.25f;
        fader->winOptions.outFadeAnim.time = 0.25f;
        GameObject* button = rectObject("Buy", object, {50, 20});
        button->addComponent<Image>();
        button->addComponent<Button>();
        return window;
    }

    WarningMessController* makeMessageBox() {
        GameObject* object = rectObject("MessageBox", m_templates, {300, 200});
        object->addComponent<Image>();
        object->addComponent<DestroyCounter>();
        auto* box = object->addComponent<WarningMessController>();
        auto* fader = object->addComponent<GuiFader_v2>();
        fader->winOptions.inFadeAnim.time = 0.25f;
        fader->winOptions.outFadeAnim.time = 0.25f;
        box->caption = rectObject("Caption", object, {200, 30})->addComponent<Text>();
        box->message = rectObject("Message", object, {200, 30})->addComponent<Text>();
        // The nested choice below selects the box's own field for each name and assigns the new
        // button to it, so all three are set when the loop ends.
        for (const QString& name : {QStringLiteral("Yes"), QStringLiteral("Cancel"), QStringLiteral("No")}) {
            GameObject* b = rectObject(name, object, {50, 20});
            b->addComponent<Image>();
            auto* button = b->addComponent<Button>();
            (name == "Yes" ? box->yesButton : name == "No" ? box->noButton : box->cancelButton) = button;
        }
        return box;
    }

    // Owns the scene, while the pointers below only refer to objects in it.
    std::unique_ptr<Engine> m_engine;
    GameObject* m_canvas = nullptr;
    GameObject* m_templates = nullptr;
    GuiController* m_gui = nullptr;
    PopUpsController* m_window = nullptr;
    WarningMessController* m_box = nullptr;
};

QTEST_GUILESS_MAIN(TestGuiController)
#include "tst_GuiController.moc"
