/*
 * Drives the UI widgets, the animator, the particle system and text fitting through a running
 * engine, and checks the state they end up in. Widget tests build a canvas with rectangles at
 * known screen positions, step frames so that the widgets start, and then send taps, drags or
 * wheel turns at coordinates worked out from that layout. Listeners collect change events, so both
 * the final value and the notifications are checked. The y axis points up, and an event system has
 * to exist for pointer input.
 */
#include "UiFixture.h"

#include "engine/input/EventSystem.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <QPainter>
#include <QtTest>

using namespace UiFixture;

namespace {

engine::Toggle* toggle(const QString& name, engine::GameObject* parent, const QPointF& centre,
                       engine::ToggleGroup* group) {
    engine::GameObject* object = rect(name, parent, centre, {60, 60});
    object->addComponent<engine::Image>();
    auto* widget = object->addComponent<engine::Toggle>();
    // Switched off before joining, so the group starts with none on, whatever state a new toggle
    // has.
    widget->setIsOnWithoutNotify(false);
    widget->setGroup(group);
    return widget;
}

// For values that come out of float arithmetic, where an exact comparison could fail on rounding.
bool near(float a, float b) {
    return std::abs(a - b) < 1e-4f;
}

// A 400 x 300 scroll view at the screen's centre onto content of size, hung from the view's top-left corner.
engine::ScrollRect* scrollView(engine::GameObject* root, const QSizeF& size, bool horizontal, bool vertical) {
    engine::GameObject* view = rect("Scroll View", root, {640, 360}, {400, 300});
    view->addComponent<engine::Image>();
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(horizontal);
    scroll->setVertical(vertical);
    engine::GameObject* content =
        engine::GameObject::create("Content", view, engine::GameObject::TransformKind::Rect);
    engine::RectTransform* area = content->rectTransform();
    // Both anchors and the pivot sit at the top left, so the size delta is the content's size and
    // position (0, 0) shows its start. Scrolling down makes y grow, and scrolling right makes x
    // negative.
    area->setAnchorMin(QVector2D(0, 1));
    area->setAnchorMax(QVector2D(0, 1));
    area->setPivot(QVector2D(0, 1));
    area->setSizeDelta(QVector2D(float(size.width()), float(size.height())));
    scroll->setContent(area);
    return scroll;
}

} // namespace

class WidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toggleGroupKeepsOneOn();
    void toggleGroupMayAllowNone();
    void sliderClampsRoundsAndFollowsPointer();
    void scrollRectNormalisedPosition();
    void scrollRectWheel_data();
    void scrollRectWheel();
    void scrollRectKeepsWithinItsEnds();
    void dropdownPicksAnOptionThroughItsList();
    void buttonTintFollowsState();
    void animatorStatesParametersAndHistory();
    void particleSystemPlaysAndStops();
    void fitToBoxShrinksThenCuts_data();
    void fitToBoxShrinksThenCuts();
};

void WidgetTest::toggleGroupKeepsOneOn() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    auto* group = root->addComponent<engine::ToggleGroup>();
    engine::Toggle* winning = toggle("winning_wallet", root, {100, 100}, group);
    engine::Toggle* bonus = toggle("bonus_wallet", root, {200, 100}, group);
    engine::Toggle* unutilized = toggle("unutilized_wallet", root, {300, 100}, group);
    QStringList changes;
    for (engine::Toggle* each : {winning, bonus, unutilized})
        each->onValueChanged.addListener(
            [&changes, each](bool on) { changes << each->gameObject()->name() + (on ? " on" : " off"); });
    // Runs the toggles' start-up, in which the group sees that none is on and picks one. The
    // changes this causes are cleared before the taps.
    frames();
    // Start turns the first one on when none is.
    QVERIFY(winning->isOn());
    changes.clear();

    tap({200, 100});
    QVERIFY(bonus->isOn());
    QVERIFY(!winning->isOn());
    // The old toggle reports off before the new one reports on, so a listener that follows the
    // events never counts two as on.
    QCOMPARE(changes, (QStringList{"winning_wallet off", "bonus_wallet on"}));
    // The one on stays on when tapped again.
    tap({200, 100});
    QVERIFY(bonus->isOn());
    // The rule holds for code as well as for taps: switching off the only active toggle is
    // refused.
    bonus->setIsOn(false);
    QVERIFY(bonus->isOn());
    QCOMPARE(group->activeToggles(), std::vector<engine::Toggle*>{bonus});
}

void WidgetTest::toggleGroupMayAllowNone() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    auto* group = root->addComponent<engine::ToggleGroup>();
    group->setAllowSwitchOff(true);
    engine::Toggle* a = toggle("A", root, {100, 100}, group);
    engine::Toggle* b = toggle("B", root, {200, 100}, group);
    frames();
    // With switching off allowed, start-up leaves all toggles off instead of turning on the first.
    QVERIFY(!group->anyTogglesOn());
    tap({100, 100});
    tap({100, 100});
    QVERIFY(!a->isOn());
    // Gives setAllTogglesOff() something to turn off, since both toggles are off by now.
    b->setIsOn(true);
    group->setAllTogglesOff();
    QVERIFY(!b->isOn());
}

void WidgetTest::sliderClampsRoundsAndFollowsPointer() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    engine::GameObject* object = rect("Boot", root, {640, 360}, {400, 40});
    object->addComponent<engine::Image>();
    engine::GameObject* fill = rect("Fill", object, {0, 0}, {0, 0});
    fill->addComponent<engine::Image>();
    auto* slider = object->addComponent<engine::Slider>();
    slider->setFillRect(fill->rectTransform());
    slider->setMinValue(10);
    slider->setMaxValue(110);
    QList<float> values;
    // Added after the range is set, so the list holds only the changes made below.
    slider->onValueChanged.addListener([&values](float value) { values << value; });
    // The value has to lie within the range, so it now stands at the minimum.
    QCOMPARE(slider->value(), 10.0f);

    slider->setValue(500);
    QCOMPARE(slider->value(), 110.0f);
    slider->setWholeNumbers(true);
    slider->setValue(35.4f);
    QCOMPARE(slider->value(), 35.0f);
    // 35.4 is rounded to 35, and (35 - 10) / 100 gives 0.25. The fill's right anchor follows the
    // same fraction.
    QVERIFY(near(slider->normalizedValue(), 0.25f));
    QCOMPARE(fill->rectTransform()->anchorMax(), QVector2D(0.25f, 1.0f));

    frames();
    // A press three quarters along sets the value there.
    tap({640 + 100, 360});
    // The slider is 400 wide and centred at 640, so it spans 440 to 840. A press at 740 is 300 /
    // 400 = 0.75 along, and 10 + 0.75 * 100 = 85.
    QCOMPARE(slider->value(), 85.0f);
    // Listeners get the value after clamping and rounding, so 110 and not 500, and 35 and not
    // 35.4.
    QCOMPARE(values, (QList<float>{110.0f, 35.0f, 85.0f}));
    slider->setValueWithoutNotify(20);
    QCOMPARE(values.size(), 3);
}

void WidgetTest::scrollRectNormalisedPosition() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    engine::GameObject* view = rect("Scroll View", root, {640, 360}, {400, 300});
    view->addComponent<engine::Image>();
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    engine::GameObject* content =
        engine::GameObject::create("Content", view, engine::GameObject::TransformKind::Rect);
    engine::RectTransform* area = content->rectTransform();
    area->setAnchorMin(QVector2D(0, 1));
    // The content stretches across the view's width, so a horizontal size delta of 0 means exactly
    // as wide as the view.
    area->setAnchorMax(QVector2D(1, 1));
    area->setPivot(QVector2D(0.5f, 1));
    area->setSizeDelta(QVector2D(0, 900));
    scroll->setContent(area);
    frames();
    // Content top at the viewport top: the top of the list shows.
    QVERIFY(near(scroll->verticalNormalizedPosition(), 1.0f));

    scroll->setVerticalNormalizedPosition(0.0f);
    // The content is 900 high in a view of 300, which leaves 600 to scroll. The normalised
    // position runs from 1 at the top, y = 0, to 0 at the bottom, y = 600.
    QCOMPARE(area->anchoredPosition().y(), 600.0f);
    scroll->setVerticalNormalizedPosition(0.5f);
    QCOMPARE(area->anchoredPosition().y(), 300.0f);

    // Dragging moves the content with the pointer, within its ends.
    drag({640, 360}, {640, 460});
    // The pointer went up by 100, so the content moves from 300 to 400.
    QVERIFY(near(area->anchoredPosition().y(), 400.0f));
    drag({640, 300}, {640, 700});
    // This drag of 400 would carry the content from 400 to 800, but it stops at 600. The x
    // position stays put because horizontal scrolling is off.
    QVERIFY(near(scroll->verticalNormalizedPosition(), 0.0f));
    QVERIFY(near(area->anchoredPosition().x(), 0.0f));
}

void WidgetTest::scrollRectWheel_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QPointF>("wheel");
    QTest::addColumn<QVector2D>("travel");
    // One notch is 40 units; turning the wheel towards the user reads on down a column or along a row.
    QTest::newRow("column, wheel towards the user") << false << true << QPointF(0, -1) << QVector2D(0, 40);
    QTest::newRow("column, wheel away") << false << true << QPointF(0, 2) << QVector2D(0, -80);
    // A view that scrolls one way takes the wheel axis with the larger movement. Here x = -1
    // outweighs y = 0.5 and is read as a vertical turn of -1, which gives 40; using y would give
    // -20.
    QTest::newRow("column, tilt wheel") << false << true << QPointF(-1, 0.5) << QVector2D(0, 40);
    // The same rule the other way round: the row has no vertical travel, so y = -1 is used as its
    // horizontal turn and gives -40.
    QTest::newRow("row, wheel towards the user") << true << false << QPointF(0, -1) << QVector2D(-40, 0);
    QTest::newRow("row, tilt wheel left") << true << false << QPointF(1, 0) << QVector2D(40, 0);
    // With both directions enabled, each wheel axis moves its own direction and neither stands in
    // for the other.
    QTest::newRow("both ways") << true << true << QPointF(1, -1) << QVector2D(40, 40);
    QTest::newRow("neither way") << false << false << QPointF(1, -1) << QVector2D(0, 0);
}

void WidgetTest::scrollRectWheel() {
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QFETCH(QPointF, wheel);
    QFETCH(QVector2D, travel);
    engine::Engine engine;
    engine::EventSystem events;
    engine::ScrollRect* scroll = scrollView(canvas(), {1200, 900}, horizontal, vertical);
    frames();
    // Starts in the middle. With 800 and 600 to scroll there are 400 and 300 units left on either
    // side, so the largest travel in the rows, 80, never meets an end.
    scroll->setNormalizedPosition(QVector2D(0.5f, 0.5f));
    const QVector2D before = scroll->content()->anchoredPosition();
    engine::Input::pointerScroll({640, 360}, wheel);
    frames();
    QVERIFY(((scroll->content()->anchoredPosition() - before) - travel).length() < 1e-3f);
}

void WidgetTest::scrollRectKeepsWithinItsEnds() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::ScrollRect* scroll = scrollView(canvas(), {400, 900}, false, true);
    engine::RectTransform* area = scroll->content();
    frames();
    QVERIFY(near(scroll->verticalNormalizedPosition(), 1.0f));
    // The wheel and the pointer stop at the ends.
    engine::Input::pointerScroll({640, 360}, {0, -100});
    frames();
    QVERIFY(near(scroll->verticalNormalizedPosition(), 0.0f));
    // 100 notches ask for 4000 units, but only 900 - 300 = 600 can be scrolled.
    QCOMPARE(area->anchoredPosition().y(), 600.0f);
    drag({640, 300}, {640, 600});
    QVERIFY(near(scroll->verticalNormalizedPosition(), 0.0f));
    engine::Input::pointerScroll({640, 360}, {0, 100});
    frames();
    QVERIFY(near(scroll->verticalNormalizedPosition(), 1.0f));
    QCOMPARE(area->anchoredPosition().y(), 0.0f);

    // Content that shrinks below the view's height while scrolled away returns to the top, and stays there.
    scroll->setVerticalNormalizedPosition(0.0f);
    // At 100 high, the content fits in the 300 high view and has nothing left to scroll, so its
    // earlier offset of 600 is no longer valid.
    area->setSizeDelta(QVector2D(400, 100));
    frames();
    QCOMPARE(area->anchoredPosition().y(), 0.0f);
    drag({640, 360}, {640, 500});
    engine::Input::pointerScroll({640, 360}, {0, -3});
    frames();
    QCOMPARE(area->anchoredPosition().y(), 0.0f);
}

void WidgetTest::dropdownPicksAnOptionThroughItsList() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    engine::GameObject* object = rect("Category", root, {640, 500}, {300, 50});
    object->addComponent<engine::Image>();
    auto* dropdown = object->addComponent<engine::Dropdown>();
    auto* caption = rect("Label", object, {150, 25}, {280, 50})->addComponent<engine::Text>();
    // The label covers the dropdown, so it has to let the pointer through for a tap to reach the
    // dropdown itself.
    caption->setRaycastTarget(false);
    dropdown->setCaptionText(caption);
    dropdown->addOptions({"Deposit", "Withdrawal", "Other"});
    QList<int> picked;
    dropdown->onValueChanged.addListener([&picked](int value) { picked << value; });
    QCOMPARE(caption->text(), QString("Deposit"));
    frames();

    tap({640, 500});
    QVERIFY(dropdown->isExpanded());
    // Items are numbered from 0 and carry their option's text in their name, so "Other", the third
    // option, is item 2.
    QVERIFY(engine.findPath("Canvas/Category/Dropdown List/Item 2: Other"));
    // The second item lies one item height below the first, under the dropdown.
    tap({640, 500 - 25 - 50 - 25});
    // The dropdown's lower edge is at 475. The first item covers 475 to 425 and the second 425 to
    // 375, so the tap at 400 hits the centre of the second, index 1.
    QCOMPARE(picked, QList<int>{1});
    QCOMPARE(caption->text(), QString("Withdrawal"));
    // The list and its blocker are looked for only after another frame; the test does not ask that
    // they vanish within the tap.
    frames();
    QVERIFY(!dropdown->isExpanded());
    QVERIFY(!engine.findPath("Canvas/Category/Dropdown List"));
    QVERIFY(!engine.findPath("Canvas/Blocker"));

    // A tap beside the open list only closes it.
    tap({640, 500});
    tap({100, 100});
    frames();
    QVERIFY(!dropdown->isExpanded());
    // Still a single entry: closing the list without a choice sends no event.
    QCOMPARE(picked, QList<int>{1});
}

void WidgetTest::buttonTintFollowsState() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    engine::GameObject* object = rect("Play", root, {640, 360}, {200, 80});
    auto* image = object->addComponent<engine::Image>();
    auto* button = object->addComponent<engine::Button>();
    frames();
    QCOMPARE(image->tint(), button->colors().normal);
    engine::Input::pointerDown({640, 360});
    // The press is held over a frame before the tint is read, so the pressed colour is seen before
    // the release.
    frames();
    QCOMPARE(image->tint(), button->colors().pressed);
    engine::Input::pointerUp({640, 360});
    frames();
    button->setInteractable(false);
    // No frame is stepped in between, so disabling the button has to change the tint at once.
    QCOMPARE(image->tint(), button->colors().disabled);
    QCOMPARE(image->drawColor().alpha(), button->colors().disabled.alpha());
}

void WidgetTest::animatorStatesParametersAndHistory() {
    engine::Engine engine;
    engine::GameObject* wheel = engine::GameObject::create("wheelanim");
    auto* animator = wheel->addComponent<engine::Animator>();
    animator->addState("Idle", 0, true);
    // Plays for 2 s without looping and then moves on to "Slow", which in turn leads back to
    // "Idle" after 1 s.
    animator->addState("Spin", 2.0f, false, "Slow");
    animator->addState("Slow", 1.0f, false, "Idle");
    animator->addState("Refreshwallet", 0.5f);
    // Needs a value above -1, so -1 itself keeps the animator in "Idle" while 0 and up would start
    // a spin.
    animator->addTransition("Idle", "Spin", {{"winning", engine::Animator::Condition::Mode::Greater, -1}});
    // The empty source name makes this transition available from whichever state is current.
    animator->addTransition("", "Refreshwallet", {{"refresh", engine::Animator::Condition::Mode::If, 0}});
    QStringList entered;
    // Attached before the first play(), so that "Idle" is included and the list can equal the
    // history at the end.
    animator->onStateEntered.addListener([&entered](const QString& state) { entered << state; });
    animator->play("Idle");
    animator->setInteger("winning", -1);
    frames(10);
    QCOMPARE(animator->currentState(), QString("Idle"));

    animator->setInteger("winning", 7);
    frames();
    QCOMPARE(animator->currentState(), QString("Spin"));
    // Put back while the spin is running; otherwise the return to "Idle" would meet the condition
    // again and start another spin.
    animator->setInteger("winning", -1);
    frames(60);
    // 60 frames last 1 s, which is half of the 2 s state.
    QVERIFY(near(animator->normalizedTime(), 0.5f));
    // 60 frames finish "Spin", 60 more play "Slow", and one extra allows for the change of state.
    frames(60 + 60 + 1);
    QCOMPARE(animator->currentState(), QString("Idle"));

    animator->setTrigger("refresh");
    frames();
    QCOMPARE(animator->currentState(), QString("Refreshwallet"));
    frames(5);
    // The trigger was used up.
    QCOMPARE(animator->currentState(), QString("Refreshwallet"));
    animator->play("Nowhere");
    QCOMPARE(animator->currentState(), QString("Refreshwallet"));
    // "Refreshwallet" appears once, so the used trigger did not enter it again, and the unknown
    // state "Nowhere" left no entry.
    QCOMPARE(animator->history(), (QStringList{"Idle", "Spin", "Slow", "Idle", "Refreshwallet"}));
    QCOMPARE(entered, animator->history());
}

void WidgetTest::particleSystemPlaysAndStops() {
    engine::Engine engine;
    engine::SeededRandom seeded(7);
    // The shared source is a borrowed pointer to a local object, so it has to be reset before the
    // test returns.
    engine::RandomSource::setShared(&seeded);
    engine::GameObject* object = engine::GameObject::create("Glow");
    engine::ParticleSystem::Settings settings;
    settings.playOnAwake = false;
    settings.loop = false;
    settings.duration = 1.0f;
    settings.rateOverTime = 30.0f;
    settings.burstCount = 5;
    settings.startLifetime = 0.5f;
    auto* particles = object->addComponent<engine::ParticleSystem>(settings);
    QVERIFY(!particles->isPlaying());
    particles->play();
    // The burst is emitted by play() itself, before a frame has passed.
    QCOMPARE(particles->particleCount(), 5);
    frames(30);
    QVERIFY(particles->isPlaying());
    // Half a second at 30 a second adds about 15 particles, which outweighs any loss from the
    // burst reaching its 0.5 s lifetime.
    QVERIFY(particles->particleCount() > 5);
    frames(31);
    // After 61 frames the 1 s duration is over and emission has ended, but particles from the last
    // half second are still alive.
    QVERIFY(!particles->isPlaying());
    QVERIFY(particles->isAlive());
    frames(31);
    // Another 31 frames exceed the 0.5 s lifetime, so the last particle has gone too.
    QVERIFY(!particles->isAlive());

    particles->play();
    // Passing true also removes the live particles: the new burst is gone at once instead of
    // fading out over its lifetime.
    particles->stop(true);
    QVERIFY(!particles->isAlive());
    engine::RandomSource::setShared(nullptr);
}

// The rows go up in steps: text that fits at size 22, text that fits once made smaller, and text
// that is still too large at the minimum size and has to be cut.
void WidgetTest::fitToBoxShrinksThenCuts_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits as it is") << "ADD" << QSizeF(110, 50) << false << false << false;
    QTest::newRow("shrinks to fit") << "Tournaments" << QSizeF(110, 50) << false << true << false;
    QTest::newRow("cut on one line") << "Forgot Password? Reset it here" << QSizeF(80, 30) << false << true
                                     << true;
    QTest::newRow("wrapped lines cut at the height")
        << "Register with your mobile number to use this and every other game" << QSizeF(120, 30) << true
        << true << true;
}

void WidgetTest::fitToBoxShrinksThenCuts() {
    QFETCH(QString, words);
    QFETCH(QSizeF, box);
    QFETCH(bool, wrap);
    QFETCH(bool, shrinks);
    QFETCH(bool, cut);
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::create("Caption", nullptr);
    auto* caption = object->addComponent<engine::Text>();
    caption->setText(words);
    caption->setFontSize(22);
    caption->setWrap(wrap);
    caption->setFitToBox(true);
    caption->setMinFontSize(12);
    QImage canvas(400, 200, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    // The fitted size and the cut text are read only after painting, with the box passed in here.
    // The pixels themselves are not checked.
    caption->paint(painter, QRectF(QPointF(0, 0), box));

    QCOMPARE(caption->shownFontSize() < 22, shrinks);
    // A cut is recognised by the ellipsis character at the end of the shown text.
    QCOMPARE(caption->shownText().endsWith(QChar(0x2026)), cut);
    QVERIFY(caption->shownFontSize() >= 12);
    // What is shown fits the box at the size shown.
    auto* measure = engine::GameObject::create("Measure", nullptr)->addComponent<engine::Text>();
    // The shown text is measured as plain characters, so nothing in it is taken as markup.
    measure->setRichText(false);
    measure->setText(caption->shownText());
    measure->setFontSize(caption->shownFontSize());
    measure->setWrap(wrap);
    // Wrapped text is measured against the box's width; 0 asks for the natural width of a single
    // line.
    const QSizeF needed = measure->preferredSize(wrap ? float(box.width()) : 0.0f);
    // Half a unit of slack absorbs rounding in the font measurements.
    QVERIFY2(needed.width() <= box.width() + 0.5, qPrintable(QString::number(needed.width())));
    QVERIFY2(needed.height() <= box.height() + 0.5, qPrintable(QString::number(needed.height())));
    // Fitting changes only what is shown; the text that was set stays whole.
    QCOMPARE(caption->text(), words);
}

// Measuring and painting text with fonts needs a GUI application, so the variant without one will
// not do here.
QTEST_MAIN(WidgetTest)
#include "tst_widgets.moc"
