/*
 * Drives small scenes through text commands such as tap, type, drag and wait-exists, and checks
 * both the result of each command and the lines it prints. Engine and event system are created
 * first, then any scene, then the driver; commands act on objects found by path and move game time
 * as they go. The printed text gathers up over a test unless it is cleared, so checks look at its
 * end, at a part of it or at the whole. The last tests turn to screenshots and to picking a
 * picture, where the answer comes back through a callback.
 */
#include "UiFixture.h"

#include "engine/headless/HeadlessDriver.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/ImageChooser.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <optional>

using namespace UiFixture;

namespace {

// A login form: a mobile field, a password field, a button that shows a status and, 2 s later, a panel.
void buildScene() {
    engine::GameObject* root = canvas();
    for (const char* name : {"Mobile", "Password"}) {
        const bool password = QByteArray(name) == "Password";
        engine::GameObject* object = rect(name, root, {640, password ? 400.0 : 500.0}, {300, 60});
        object->addComponent<engine::Image>();
        auto* field = object->addComponent<engine::InputField>();
        auto* text = rect("Text", object, {150, 30}, {280, 50})->addComponent<engine::Text>();
        field->setTextComponent(text);
        if (password)
            field->setContentType(engine::InputField::ContentType::Password);
    }
    auto* status = rect("Status", root, {640, 650}, {400, 50})->addComponent<engine::Text>();
    engine::GameObject* panel = rect("Home Panel", root, {640, 200}, {300, 100});
    panel->addComponent<engine::Image>();
    panel->setActive(false);
    // The button reaches from y 270 to 330 and Cover from 270 to 290, so a tap at the button's
    // centre, y 300, meets the button. A test that makes Cover taller takes this gap away.
    engine::GameObject* login = rect("Login", root, {640, 300}, {200, 60});
    login->addComponent<engine::Image>();
    // The inner callback runs 2 s after the click, when the panel may be gone. The Ref is tested
    // before use, which a plain pointer would not allow.
    const engine::Ref<engine::GameObject> shown(panel);
    login->addComponent<engine::Button>()->onClick.addListener([status, shown] {
        status->setText("clicked");
        engine::Tweens::delayedCall(2.0f, [shown] {
            if (shown)
                shown->setActive(true);
        });
    });
    // Covers the lower half of the button.
    rect("Cover", root, {640, 280}, {400, 20})->addComponent<engine::Image>();
    rect("Manager (1)", root, {100, 100}, {80, 80})->addComponent<engine::Image>();
    // Three chips of one name, each telling its place when tapped, and an object whose own name holds
    // brackets.
    engine::GameObject* rack = rect("Rack", root, {1000, 100}, {400, 100});
    for (int i = 0; i < 3; ++i) {
        // The chips stand at x 100, 200 and 300 and are 80 wide, so they do not overlap. The
        // graphic is on Face and the button on Chip: a tap hits Face and the click is taken by the
        // chip above it in the tree.
        engine::GameObject* chip = rect("Chip", rack, {100.0 + 100 * i, 50}, {80, 80});
        rect("Face", chip, {40, 40}, {60, 60})->addComponent<engine::Image>();
        chip->addComponent<engine::Button>()->onClick.addListener(
            [status, i] { status->setText(QString("chip %1").arg(i)); });
    }
    // Without a graphic of their own, over the first chip.
    rect("Tile", rack, {100, 50}, {10, 10});
    // The name reads like an index as well, which makes the path Tile[1] ambiguous. Both tiles are
    // centred on the face of chip 0, so the pointer there meets Face.
    rect("Tile[1]", rack, {100, 50}, {10, 10});
}

// A card that follows the pointer while dragged, as a hand's card does: it lets the pointer through to what
// lies under it while carried, and shows the new-group slot meanwhile.
class Card : public engine::Cloneable<Card>,
             public engine::IBeginDragHandler,
             public engine::IDragHandler,
             public engine::IEndDragHandler {
public:
    engine::Ref<engine::GameObject> slot;
    // What lay under the pointer at the end of the last drag; null until a drag has ended.
    engine::Ref<engine::GameObject> droppedOn;

protected:
    void onBeginDrag(engine::PointerEventData&) override {
        // With the card's own image taken out of hit tests, the pointer finds what is beneath the
        // card. onEndDrag must turn it back on, or the card could not be picked up again.
        getComponent<engine::Image>()->setRaycastTarget(false);
        if (slot)
            slot->setActive(true);
    }
    // Moves by the step of each event instead of jumping to the pointer, so the card keeps the
    // grip it was taken by.
    void onDrag(engine::PointerEventData& event) override {
        rectTransform()->setAnchoredPosition(rectTransform()->anchoredPosition() +
                                             QVector2D(float(event.delta.x()), float(event.delta.y())));
    }
    void onEndDrag(engine::PointerEventData& event) override {
        getComponent<engine::Image>()->setRaycastTarget(true);
        droppedOn = event.hit.get();
        if (slot)
            slot->setActive(false);
    }
};

// Two groups of two cards, a new-group slot that shows during a drag, and a list of ten rows of 80 in a
// view of 300 that scrolls.
void buildTable() {
    engine::GameObject* root = canvas();
    engine::GameObject* hand = rect("Hand", root, {640, 500}, {1000, 200});
    // Made before the groups, so it is child 0 of Hand and the groups are children 1 and 2; the
    // drag test counts on this order.
    engine::GameObject* slot = rect("NewGroup", hand, {900, 100}, {120, 160});
    slot->addComponent<engine::Image>();
    slot->setActive(false);
    for (int g = 0; g < 2; ++g) {
        // The groups span x 0 to 300 and 350 to 650 in Hand, the slot 840 to 960, so no drop place
        // overlaps another.
        engine::GameObject* group = rect("Group", hand, {150.0 + 350 * g, 100}, {300, 160});
        for (int c = 0; c < 2; ++c) {
            engine::GameObject* card = rect("Card", group, {80.0 + 140 * c, 80}, {120, 160});
            card->addComponent<engine::Image>();
            card->addComponent<Card>()->slot = slot;
        }
    }
    engine::GameObject* view = rect("List", root, {640, 200}, {400, 300});
    view->addComponent<engine::Image>();
    view->addComponent<engine::RectMask2D>();
    auto* scroll = view->addComponent<engine::ScrollRect>();
    // With a height of 800 and its centre at -100, the content reaches from -500 to 300 in the
    // view, so its top edge meets the view's top.
    engine::GameObject* content = rect("Content", view, {200, -100}, {400, 800});
    scroll->setContent(content->rectTransform());
    for (int i = 0; i < 10; ++i) {
        // Row 0 is centred at 760 in the content and each row lies 80 lower, down to 40 for row 9.
        // In the view the first three centres are at 260, 180 and 100, all visible at the start.
        engine::GameObject* row = rect("Row", content, {200, 760.0 - 80 * i}, {380, 76});
        row->addComponent<engine::Image>();
        row->addComponent<engine::Button>();
    }
}

// Writes each application pause it is told of.
class PauseLog : public engine::Cloneable<PauseLog> {
public:
    QStringList events;

protected:
    void onApplicationPause(bool paused) override { events << (paused ? "pause" : "resume"); }
};

// The text a driver prints into, made before the driver that holds it.
struct PrintedText {
    // Declared ahead of the stream, which is given its address and writes into it.
    QString printed;
    QTextStream output{&printed};
};

// A driver whose printed lines the test reads, with the waits' pacing in milliseconds when given.
struct PrintingDriver : PrintedText, engine::HeadlessDriver {
    // PrintedText comes first among the bases, so output already exists when it is handed to
    // HeadlessDriver. A pacing of 0 is still a given value and is set; only an absent one keeps
    // the driver's own.
    explicit PrintingDriver(std::optional<int> pacingMs = std::nullopt) : HeadlessDriver(output) {
        if (pacingMs)
            setWaitPacing(*pacingMs);
    }
};

QJsonObject componentOf(const QJsonObject& object, const QString& type) {
    for (const QJsonValue& component : object["components"].toArray())
        if (component["type"].toString() == type)
            return component.toObject();
    return {};
}

// Looks at direct children only and takes the first of the name; a miss gives an empty object.
QJsonObject childOf(const QJsonObject& object, const QString& name) {
    for (const QJsonValue& child : object["children"].toArray())
        if (child["name"].toString() == name)
            return child.toObject();
    return {};
}

} // namespace

class HeadlessDriverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scriptTapsTypesWaitsAndDumps();
    void indexTakesTheNthOfSameNamedSiblings();
    void dragCarriesACardBetweenGroupsAndScrollsAList();
    void backgroundAndForegroundPauseAndResume();
    void waitGivesTheNetworkRealTimeAsWell();
    void failures_data();
    void failures();
    void scrollTurnsTheWheelOverAList();
    void runStopsAtFirstFailureAndAtQuit();
    void screenshotWritesPng();
    void pickAnswersTheNextGalleryPick();
    void galleryChooserListsFoldersAndPictures();
};

void HeadlessDriverTest::scriptTapsTypesWaitsAndDumps() {
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    PrintingDriver driver(1);

    QVERIFY(driver.execute("tap Canvas/Login"));
    QVERIFY(driver.execute("type Canvas/Mobile 98765 43210"));
    // The driver gets a quoted argument with an escaped quote inside, which stands for ten
    // characters. The number typed above needs no quotes: type takes the rest of the line, space
    // included.
    QVERIFY(driver.execute("type Canvas/Password \"pa ss\\\"w0rd\""));
    QVERIFY(driver.execute("key Enter"));
    const double before = engine::Time::time();
    QVERIFY(driver.execute("advance 1.5"));
    QVERIFY(qAbs(engine::Time::time() - before - 1.5) < 1e-3);
    // At least 1.5 s of the 2 s have passed since the tap on Login, so the panel is due within the
    // next 0.5 s, inside the limit of 1.
    QVERIFY(driver.execute("wait-active \"Canvas/Home Panel\" 1"));
    // The text looked for carries its own quotes, as it stands in the JSON of the dump, so they
    // are escaped inside the quoted argument.
    QVERIFY(driver.execute(R"(wait-dump Canvas/Status "\"text\":\"clicked\"" 1)"));
    QVERIFY(driver.execute("tap \"Canvas/Manager (1)\""));
    driver.printed.clear();
    QVERIFY(driver.execute("dump Canvas"));

    QVERIFY(driver.printed.startsWith("ok {"));
    const QJsonObject root = QJsonDocument::fromJson(driver.printed.mid(3).toUtf8()).object();
    QCOMPARE(root["name"].toString(), QString("Canvas"));
    QCOMPARE(componentOf(childOf(root, "Status"), "Text")["text"].toString(), QString("clicked"));
    QCOMPARE(componentOf(childOf(root, "Mobile"), "InputField")["text"].toString(), QString("98765 43210"));
    // The dump shows one star for each of the ten characters and nowhere the text itself, while
    // the field still holds what was typed.
    QCOMPARE(componentOf(childOf(root, "Password"), "InputField")["text"].toString(), QString("**********"));
    QVERIFY(!driver.printed.contains("w0rd"));
    QCOMPARE(componentOf(childOf(root, "Login"), "Button")["interactable"].toBool(), true);
    QCOMPARE(childOf(root, "Home Panel")["active"].toBool(), true);
    QCOMPARE(engine.findPath("Canvas/Password")->getComponent<engine::InputField>()->text(),
             QString("pa ss\"w0rd"));
}

void HeadlessDriverTest::indexTakesTheNthOfSameNamedSiblings() {
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    // A second root of the same name, the only one with a child Only. It is Canvas[1] below.
    engine::GameObject* second = canvas();
    rect("Only", second, {10, 10}, {10, 10});
    PrintingDriver driver(0);
    const engine::Text* status = engine.findPath("Canvas/Status")->getComponent<engine::Text>();

    const struct {
        QString path;
        QString tapped;
    } taps[] = {
        {"Canvas/Rack/Chip[2]", "chip 2"},
        {"Canvas/Rack/Chip", "chip 0"},
        {"Canvas/Rack/Chip[1]/Face", "chip 1"},
        {"Canvas/Rack/Chip[0]", "chip 0"},
    };
    // Counting starts at 0, and a path without an index takes the first sibling. An index may also
    // stand in the middle of a path.
    for (const auto& tap : taps) {
        QVERIFY2(driver.execute("tap " + tap.path), qPrintable(driver.printed));
        QCOMPARE(status->text(), tap.tapped);
    }
    // An inactive sibling keeps its number: Chip[2] still means the third chip after the second is
    // switched off.
    engine.findPath("Canvas/Rack")->child(1)->setActive(false);
    QVERIFY(driver.execute("wait-inactive Canvas/Rack/Chip[1] 1"));
    QVERIFY(driver.execute("wait-active Canvas/Rack/Chip[2] 1"));
    // Roots count too; without an index each root of the name is tried.
    QVERIFY(driver.execute("dump Canvas[1]/Only"));
    QVERIFY(driver.execute("dump Canvas/Only"));
    // Index 0 holds the path to the first root, which has no child Only, so the second is not
    // tried.
    QVERIFY(!driver.execute("dump Canvas[0]/Only"));
    QVERIFY(driver.printed.endsWith("error dump no object Canvas[0]/Only\n"));
}

void HeadlessDriverTest::dragCarriesACardBetweenGroupsAndScrollsAList() {
    engine::Engine engine;
    engine::EventSystem events;
    buildTable();
    PrintingDriver driver(0);
    engine::GameObject* hand = engine.findPath("Canvas/Hand");
    // Child 0 of Hand is the new-group slot, so group 0 is child 1. A drop is only recorded and no
    // card changes its parent, so the lookup holds after each drag.
    const auto card = [hand](int group, int index) { return hand->child(1 + group)->child(index); };

    // Onto the first card of the other group: the carried card lets the drop through to it.
    QVERIFY2(driver.execute("drag Canvas/Hand/Group[0]/Card[1] Canvas/Hand/Group[1]/Card"),
             qPrintable(driver.printed));
    QVERIFY(card(0, 1)->getComponent<Card>()->droppedOn.get() == card(1, 0));
    QVERIFY(!card(1, 0)->getComponent<Card>()->droppedOn);

    // To the slot that shows only once the drag has begun.
    QVERIFY2(driver.execute("drag Canvas/Hand/Group[1]/Card[1] Canvas/Hand/NewGroup"),
             qPrintable(driver.printed));
    QVERIFY(card(1, 1)->getComponent<Card>()->droppedOn.get() == engine.findPath("Canvas/Hand/NewGroup"));
    QVERIFY(!engine.findPath("Canvas/Hand/NewGroup")->activeSelf());

    // The third row dragged to where the first is: the list scrolls two rows and no row is clicked.
    engine::RectTransform* content = engine.findPath("Canvas/List/Content")->rectTransform();
    const QVector2D before = content->anchoredPosition();
    int clicks = 0;
    for (engine::GameObject* row : content->gameObject()->children())
        row->getComponent<engine::Button>()->onClick.addListener([&clicks] { ++clicks; });
    // Row 2 is centred 160 below row 0, two rows of 80, and the content has to move up by exactly
    // that much.
    QVERIFY2(driver.execute("drag Canvas/List/Content/Row[2] Canvas/List/Content/Row[0]"),
             qPrintable(driver.printed));
    QVERIFY(qAbs(content->anchoredPosition().y() - before.y() - 160.0f) < 1e-3f);
    // Each row is a button, so a drag that also counted as a click would show here.
    QCOMPARE(clicks, 0);
}

void HeadlessDriverTest::backgroundAndForegroundPauseAndResume() {
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    auto* log = engine.findPath("Canvas")->addComponent<PauseLog>();
    PrintingDriver driver(0);

    QVERIFY(!driver.execute("foreground"));
    QVERIFY(driver.execute("background"));
    QVERIFY(engine.applicationPaused());
    // Refused, and without telling the components a second time: the log ends with a single pause
    // and a single resume.
    QVERIFY(!driver.execute("background"));
    // The app keeps running in the background.
    const double before = engine::Time::time();
    QVERIFY(driver.execute("advance 0.5"));
    QVERIFY(engine::Time::time() - before > 0.49);
    QVERIFY(driver.execute("foreground"));
    QVERIFY(!engine.applicationPaused());
    QCOMPARE(log->events, (QStringList{"pause", "resume"}));
    QCOMPARE(driver.printed.split('\n', Qt::SkipEmptyParts),
             (QStringList{"error foreground: not in the background", "ok background",
                          "error background: already in the background", "ok advance 0.5", "ok foreground"}));
}

// Frames that need not wait would run game time ahead of real time; a wait keeps it behind, so it lasts its
// limit in real time too.
void HeadlessDriverTest::waitGivesTheNetworkRealTimeAsWell() {
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    PrintingDriver driver(0);

    engine::GameObject* root = engine.findPath("Canvas");
    auto* status = engine.findPath("Canvas/Status")->getComponent<engine::Text>();
    // Fires on the real clock, from Qt's event loop, so the wait has to let Qt handle events and
    // has to last at least 500 ms. Object and text arrive together in one callback.
    QTimer::singleShot(500, [root, status] {
        rect("Late", root, {0, 0}, {10, 10});
        status->setText("replied");
    });
    QVERIFY2(driver.execute("wait-exists Canvas/Late 30"), qPrintable(driver.printed));
    // The text was set along with the object, so the condition already holds and a limit of 0 is
    // enough: it is checked before the time runs out.
    QVERIFY2(driver.execute("wait-dump Canvas/Status replied 0"), qPrintable(driver.printed));
    QElapsedTimer real;
    real.start();
    QVERIFY(!driver.execute("wait-exists Canvas/Never 0.3"));
    QVERIFY(real.elapsed() >= 300);
}

// Each row is run on a fresh scene. The result is all that the line prints, and a row whose result
// does not begin with error must succeed.
void HeadlessDriverTest::failures_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    QTest::newRow("unknown object") << "tap Canvas/Missing"
                                    << "error tap no object Canvas/Missing";
    // Cover has no button, yet the tap succeeds: what counts is that the pointer reaches the named
    // object.
    QTest::newRow("the covering object itself") << "tap Canvas/Cover"
                                                << "ok tap Canvas/Cover";
    QTest::newRow("inactive object") << "tap \"Canvas/Home Panel\""
                                     << "error tap Canvas/Home Panel: not active";
    QTest::newRow("scroll without notches") << "scroll Canvas/Login"
                                            << "error scroll needs a path and a number of notches";
    QTest::newRow("scroll of a word") << "scroll Canvas/Login down"
                                      << "error scroll needs a path and a number of notches";
    QTest::newRow("scroll of an unknown object") << "scroll Canvas/Missing 1"
                                                 << "error scroll no object Canvas/Missing";
    QTest::newRow("scroll where nothing lies") << "scroll \"Canvas/Home Panel\" 1"
                                               << "error scroll Canvas/Home Panel: not active";
    QTest::newRow("no input field") << "type Canvas/Login 123"
                                    << "error type Canvas/Login: no input field";
    QTest::newRow("wait times out") << "wait-exists Canvas/Never 0.25"
                                    << "error wait-exists Canvas/Never: not after 0.25 s";
    QTest::newRow("negative time") << "advance -1"
                                   << "error advance needs seconds of 0 or more";
    QTest::newRow("unknown key") << "key NoSuchKey"
                                 << "error key: unknown key NoSuchKey";
    QTest::newRow("unknown command") << "fly Canvas"
                                     << "error unknown command fly";
    // The quote never closes, so no path is read at all and the message is the one for a missing
    // path.
    QTest::newRow("unclosed quote") << "tap \"Canvas/Login"
                                    << "error tap needs a path";
    QTest::newRow("index past the siblings") << "tap Canvas/Rack/Chip[3]"
                                             << "error tap no object Canvas/Rack/Chip[3]";
    QTest::newRow("malformed index") << "tap Canvas/Rack/Chip[x]"
                                     << "error tap Canvas/Rack/Chip[x]: malformed index in Chip[x]";
    // Tile[1] could be the object of that name or the second Tile; the driver refuses to choose.
    QTest::newRow("index that is also a name")
        << "dump Canvas/Rack/Tile[1]"
        << "error dump Canvas/Rack/Tile[1]: Tile[1] is the name of an object as well as an index";
    QTest::newRow("drag with one path") << "drag Canvas/Login"
                                        << "error drag needs two paths";
    QTest::newRow("drag from nothing") << "drag Canvas/Missing Canvas/Login"
                                       << "error drag no object Canvas/Missing";
    QTest::newRow("drag from an inactive object") << "drag \"Canvas/Home Panel\" Canvas/Login"
                                                  << "error drag Canvas/Home Panel: not active";
    // Tile has no graphic, so at its centre the pointer finds the face of chip 0. The message
    // names what was reached.
    QTest::newRow("drag from what another covers")
        << "drag Canvas/Rack/Tile Canvas/Login"
        << "error drag Canvas/Rack/Tile: reached Canvas/Rack/Chip/Face";
    QTest::newRow("drop on what another covers")
        << "drag Canvas/Login Canvas/Rack/Tile"
        << "error drag Canvas/Rack/Tile: dropped on Canvas/Rack/Chip/Face";
    // An inactive target is not refused at once, since it may appear during the drag as the
    // new-group slot does. Here nothing shows it, and no other graphic lies at its place, so the
    // drop fails.
    QTest::newRow("drop where nothing shows") << "drag Canvas/Mobile \"Canvas/Home Panel\""
                                              << "error drag Canvas/Home Panel: nothing to drop on there";
    QTest::newRow("wait-inactive times out") << "wait-inactive Canvas/Login 0.25"
                                             << "error wait-inactive Canvas/Login: not after 0.25 s";
    // No tap has been made in this scene, so the status has not been set to clicked.
    QTest::newRow("wait-dump times out") << "wait-dump Canvas/Status clicked 0.25"
                                         << "error wait-dump Canvas/Status: not after 0.25 s";
    QTest::newRow("wait-dump without a text") << "wait-dump Canvas/Status"
                                              << "error wait-dump needs a path and a text";
    QTest::newRow("comment") << "# a note"
                             << "";
}

void HeadlessDriverTest::failures() {
    QFETCH(QString, line);
    QFETCH(QString, result);
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    PrintingDriver driver(0);
    // An empty result counts as success too, which the comment row relies on.
    QCOMPARE(driver.execute(line), !result.startsWith("error"));
    QCOMPARE(driver.printed.trimmed(), result);
}

void HeadlessDriverTest::scrollTurnsTheWheelOverAList() {
    engine::Engine engine;
    engine::EventSystem events;
    engine::GameObject* root = canvas();
    engine::GameObject* view = rect("List", root, {640, 360}, {400, 200});
    view->addComponent<engine::Image>();
    view->addComponent<engine::RectMask2D>();
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    engine::GameObject* content = rect("Content", view, {200, -200}, {400, 600});
    scroll->setContent(content->rectTransform());
    QStringList clicks;
    // Six rows of 100 make 600 in a view 200 high, so rows 0 and 4, 400 apart, cannot both have
    // their centre in view. The two taps at the end each need a scroll.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* row = rect(QString("Row%1").arg(i), content, {200, 550.0 - 100 * i}, {380, 90});
        row->addComponent<engine::Image>();
        row->addComponent<engine::Button>()->onClick.addListener(
            [&clicks, i] { clicks << QString::number(i); });
    }
    PrintingDriver driver(0);

    // The wheel moves the list: the last row comes into view and the first leaves it.
    QVERIFY(driver.execute("scroll Canvas/List -20"));
    QVERIFY(driver.execute("tap Canvas/List/Content/Row5"));
    QVERIFY(driver.printed.contains("ok scroll Canvas/List\n"));
    // A tap at a row beyond the view wheels it into view first, as a player would, and reaches it.
    QVERIFY(driver.execute("tap Canvas/List/Content/Row0"));
    QVERIFY(driver.execute("tap Canvas/List/Content/Row4"));
    // One click for each tap, in that order: neither the wheel nor the scrolling done for a tap
    // clicks a row.
    QCOMPARE(clicks, (QStringList{"5", "0", "4"}));
}

void HeadlessDriverTest::runStopsAtFirstFailureAndAtQuit() {
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    PrintingDriver driver;

    QString script = "\n# the form\ntap Canvas/Login\nquit\ntap Canvas/Login\n";
    QTextStream good(&script);
    QCOMPARE(driver.run(good), 0);
    // Two line ends, one for the tap and one for quit. The empty line and the comment print
    // nothing, and the tap after quit is not run.
    QCOMPARE(driver.printed.count('\n'), 2);

    // Grown, the cover hides the button's centre: the tap reaches the cover and the run ends there.
    driver.printed.clear();
    // Now 200 high around y 280, Cover spans 180 to 380 and takes in the button's centre at 300.
    engine::Engine::instance().findPath("Canvas/Cover")->rectTransform()->setSizeDelta(QVector2D(400, 200));
    QString failing = "tap Canvas/Login\ntap Canvas/Mobile\n";
    QTextStream bad(&failing);
    // A new driver for the second run, as the first has already met quit. It writes into the same
    // text through the shared stream.
    engine::HeadlessDriver second(driver.output);
    QCOMPARE(second.run(bad), 1);
    // The whole text is this one line, so the tap on Mobile after it was not made.
    QCOMPARE(driver.printed.trimmed(), QString("error tap Canvas/Login: reached Canvas/Cover"));
}

void HeadlessDriverTest::screenshotWritesPng() {
    engine::Engine engine;
    engine::EventSystem events;
    buildScene();
    QTemporaryDir folder;
    PrintingDriver driver;
    const QString file = folder.filePath("shot.png");
    QVERIFY(driver.execute(QString("screenshot \"%1\"").arg(file)));
    // A file that was not written would load as a null image of size 0 by 0.
    QCOMPARE(QImage(file).size(), QSize(1280, 720));
    QVERIFY(!driver.execute(QString("screenshot \"%1\"").arg(folder.filePath("missing/folder/shot.png"))));
}

namespace {

// A picture file, a text file and a sub-folder.
void fillGallery(const QTemporaryDir& folder) {
    QImage(4, 4, QImage::Format_ARGB32).save(folder.filePath("shot.png"));
    QFile notes(folder.filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    QVERIFY(QDir(folder.path()).mkdir("trip"));
}

// Picks through the platform, stepping frames until the handler has run.
std::optional<std::optional<QString>> pickOnce(engine::HeadlessDriver& driver) {
    // Two layers: the outer is empty until the handler has run, the inner is empty when it ran
    // without a picture.
    std::optional<std::optional<QString>> answer;
    engine::Platform::instance().pickImage([&](std::optional<QString> path) { answer = path; });
    // Twenty steps of 0.02 s, 0.4 s of game time in all, before giving up; the caller then sees
    // the outer layer empty.
    for (int i = 0; i < 20 && !answer; ++i)
        driver.execute("advance 0.02");
    return answer;
}

} // namespace

void HeadlessDriverTest::pickAnswersTheNextGalleryPick() {
    engine::Engine engine;
    engine::EventSystem events;
    QTemporaryDir folder;
    fillGallery(folder);
    PrintingDriver driver;

    const struct {
        QString file;
        std::optional<QString> answer;
    } cases[] = {
        {folder.filePath("shot.png"), folder.filePath("shot.png")},
        {folder.filePath("notes.txt"), std::nullopt},
        {folder.filePath("missing.png"), std::nullopt},
    };
    for (const auto& pick : cases) {
        // The command itself succeeds for a text file and a missing file as well; the refusal
        // comes with the answer, as no picture.
        QVERIFY(driver.execute(QString("pick \"%1\"").arg(pick.file)));
        const auto answer = pickOnce(driver);
        QVERIFY2(answer.has_value(), qPrintable(pick.file));
        QCOMPARE(*answer, pick.answer);
    }
    QVERIFY(!driver.execute("pick"));
    // Only the next pick is answered: the one after opens the chooser.
    QVERIFY(driver.execute(QString("pick \"%1\"").arg(folder.filePath("shot.png"))));
    QVERIFY(pickOnce(driver).has_value());
    // No picked file is waiting now, so the chooser opens and stands in the scene as a root
    // object.
    engine::Platform::instance().pickImage([](std::optional<QString>) {});
    QVERIFY(engine::Engine::instance().findPath("ImageChooser"));
}

void HeadlessDriverTest::galleryChooserListsFoldersAndPictures() {
    engine::Engine engine;
    engine::EventSystem events;
    QTemporaryDir folder;
    fillGallery(folder);
    PrintingDriver driver;

    std::optional<std::optional<QString>> answer;
    // The pointer is good while the chooser is open. Once a picture has been picked the chooser
    // leaves the scene, so it is not used after that.
    engine::ImageChooser* chooser =
        engine::ImageChooser::open(folder.path(), [&](std::optional<QString> path) { answer = path; });
    QStringList names;
    for (const QFileInfo& entry : chooser->entries())
        names << entry.fileName();
    // The folder comes before the picture, and notes.txt is left out. Entry0 and Entry1 below
    // follow this order.
    QCOMPARE(names, (QStringList{"trip", "shot.png"}));

    // Into the sub-folder and back up, then the picture.
    QVERIFY(driver.execute("tap ImageChooser/Panel/Entry0"));
    driver.execute("advance 0.05");
    QCOMPARE(chooser->folder(), QDir(folder.filePath("trip")).absolutePath());
    QVERIFY(chooser->entries().isEmpty());
    QVERIFY(driver.execute("tap ImageChooser/Panel/Up"));
    driver.execute("advance 0.05");
    QVERIFY(driver.execute("tap ImageChooser/Panel/Entry1"));
    driver.execute("advance 0.05");
    QCOMPARE(answer, std::optional<std::optional<QString>>(QDir(folder.path()).absoluteFilePath("shot.png")));
    QVERIFY(!engine::Engine::instance().findPath("ImageChooser"));

    answer.reset();
    engine::ImageChooser::open(folder.path(), [&](std::optional<QString> path) { answer = path; });
    QVERIFY(driver.execute("tap ImageChooser/Panel/Cancel"));
    // Cancel has answered by the time the tap returns: outer layer filled, inner empty.
    QCOMPARE(answer, std::optional<std::optional<QString>>(std::optional<QString>()));
}

QTEST_MAIN(HeadlessDriverTest)
#include "tst_headlessDriver.moc"
