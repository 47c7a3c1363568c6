/*
 * Copies objects with instantiate() and checks where the references of the copy lead, both
 * directly and through the JSON dump. A reference to something inside the copied subtree must move
 * to its counterpart in the copy, while one to an object outside stays as it was. This is done for
 * a component declared here and for a table of engine widgets, with original and copy under
 * different roots so that a dumped path tells them apart. A last test copies a dropdown while its
 * list is open.
 */
#include "UiFixture.h"
#include "engine/headless/TreeDump.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <QJsonArray>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Each field is declared once; instantiate() and the dump both go through that declaration.
class Scoreboard : public engine::Cloneable<Scoreboard> {
public:
    // The four references cover the cases a copy has to tell apart: label and rows point below the
    // object itself, outside points elsewhere and unset stays null.
    engine::Ref<engine::Text> label;
    std::vector<engine::Ref<engine::GameObject>> rows;
    engine::Ref<engine::GameObject> outside;
    engine::Ref<engine::GameObject> unset;
    int score = 0;
    std::optional<QString> note;

protected:
    // The names given here become the keys of the dump. ref and refs take the members themselves,
    // so a copy can redirect them; note goes through a function that returns its current value,
    // and while that is an empty optional the key is left out.
    void declareFields(engine::FieldList& fields) override {
        fields.ref("label", label);
        fields.refs("rows", rows);
        fields.ref("outside", outside);
        fields.ref("unset", unset);
        fields.value("score", score);
        fields.value("note", [this] { return note; });
    }
};

// Takes the first component of the type. When there is none the result is an empty object, whose
// missing strings read as empty, so the caller's comparison fails rather than the lookup.
QJsonObject componentOf(const engine::GameObject& object, const QString& type) {
    for (const QJsonValue& component : engine::TreeDump::object(object)["components"].toArray())
        if (component["type"].toString() == type)
            return component.toObject();
    return {};
}

} // namespace

class FieldListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copyAndDumpFollowOneDeclaration();
    void engineWidgetsRemapAndDumpTheirReferences();
    void copiedDropdownStartsClosed();
};

void FieldListTest::copyAndDumpFollowOneDeclaration() {
    engine::Engine engine;
    engine::GameObject* left = engine::GameObject::create("Left");
    engine::GameObject* right = engine::GameObject::create("Right");
    engine::GameObject* other = engine::GameObject::create("Other");
    engine::GameObject* board = engine::GameObject::create("Board", left);
    engine::Text* label = engine::GameObject::create("Label", board)->addComponent<engine::Text>();
    auto* scoreboard = board->addComponent<Scoreboard>();
    scoreboard->label = label;
    scoreboard->rows = {engine::GameObject::create("Row 1", board),
                        engine::GameObject::create("Row 2", board)};
    scoreboard->outside = other;
    scoreboard->score = 7;

    // Only the subtree of board is copied: Label and the two rows come along, Other does not.
    engine::GameObject* copy = engine::Object::instantiate(*board, right);
    auto* copied = copy->getComponent<Scoreboard>();
    QCOMPARE(copied->label.get(), copy->find("Label")->getComponent<engine::Text>());
    QCOMPARE(copied->rows.size(), std::size_t(2));
    QCOMPARE(copied->rows[0].get(), copy->find("Row 1"));
    QCOMPARE(copied->rows[1].get(), copy->find("Row 2"));
    QCOMPARE(copied->outside.get(), other);
    QCOMPARE(copied->unset.get(), nullptr);
    // Redirecting the copy's references must leave the original's alone.
    QCOMPARE(scoreboard->label.get(), label);

    QJsonObject state = componentOf(*copy, "Scoreboard");
    QCOMPARE(state["label"].toString(), QString("Right/Board/Label"));
    QCOMPARE(state["rows"].toArray(), (QJsonArray{"Right/Board/Row 1", "Right/Board/Row 2"}));
    QCOMPARE(state["outside"].toString(), QString("Other"));
    QVERIFY(state["unset"].isNull());
    QCOMPARE(state["score"].toInt(), 7);
    QVERIFY(!state.contains("note"));

    // Set after the copy was made: the dump shows the value of the moment, and the key that was
    // absent above now appears.
    copied->note = "final";
    QCOMPARE(componentOf(*copy, "Scoreboard")["note"].toString(), QString("final"));
    QCOMPARE(componentOf(*board, "Scoreboard")["label"].toString(), QString("Left/Board/Label"));
}

void FieldListTest::engineWidgetsRemapAndDumpTheirReferences() {
    struct Case {
        const char* type;
        const char* key;
        // Adds the widget to widget, pointing the reference under test at part.
        std::function<void(engine::GameObject& widget, engine::GameObject& part)> wire;
    };
    // Some references are to a component added on the spot and some to the rect the object already
    // has; both are dumped as the path of the object that holds them.
    const std::vector<Case> cases{
        {"Button", "targetGraphic",
         [](engine::GameObject& w, engine::GameObject& p) {
             w.addComponent<engine::Button>()->setTargetGraphic(p.addComponent<engine::Image>());
         }},
        {"Toggle", "graphic",
         [](engine::GameObject& w, engine::GameObject& p) {
             w.addComponent<engine::Toggle>()->setGraphic(p.addComponent<engine::Image>());
         }},
        {"Slider", "fillRect",
         [](engine::GameObject& w, engine::GameObject& p) {
             w.addComponent<engine::Slider>()->setFillRect(p.rectTransform());
         }},
        {"Slider", "handleRect",
         [](engine::GameObject& w, engine::GameObject& p) {
             w.addComponent<engine::Slider>()->setHandleRect(p.rectTransform());
         }},
        {"InputField", "textComponent",
         [](engine::GameObject& w, engine::GameObject& p) {
             w.addComponent<engine::InputField>()->setTextComponent(p.addComponent<engine::Text>());
         }},
        {"InputField", "placeholder",
         [](engine::GameObject& w, engine::GameObject& p) {
             w.addComponent<engine::InputField>()->setPlaceholder(p.addComponent<engine::Text>());
         }},
        {"ScrollRect", "content",
         [](engine::GameObject& w, engine::GameObject& p) {
             w.addComponent<engine::ScrollRect>()->setContent(p.rectTransform());
         }},
        {"ScrollRect", "viewport",
         [](engine::GameObject& w, engine::GameObject& p) {
             w.addComponent<engine::ScrollRect>()->setViewport(p.rectTransform());
         }},
        {"Dropdown", "captionText",
         [](engine::GameObject& w, engine::GameObject& p) {
             w.addComponent<engine::Dropdown>()->setCaptionText(p.addComponent<engine::Text>());
         }},
    };
    for (const Case& c : cases) {
        const QString name = QString("%1.%2").arg(c.type, c.key);
        // A fresh engine for each case, so no case builds on the scene of the one before.
        engine::Engine engine;
        engine::GameObject* left = UiFixture::canvas("Left");
        engine::GameObject* right = UiFixture::canvas("Right");
        engine::GameObject* widget = UiFixture::rect("Widget", left, {100, 100}, {200, 40});
        // Part lies below widget, so it is copied too. Had the copy kept the old reference, its
        // dump would read Left/Widget/Part instead of Right/Widget/Part.
        engine::GameObject* part = UiFixture::rect("Part", widget, {100, 20}, {200, 40});
        c.wire(*widget, *part);

        engine::GameObject* copy = engine::Object::instantiate(*widget, right);
        QVERIFY2(componentOf(*copy, c.type)[c.key].toString() == "Right/Widget/Part", qPrintable(name));
        QVERIFY2(componentOf(*widget, c.type)[c.key].toString() == "Left/Widget/Part", qPrintable(name));
    }
}

void FieldListTest::copiedDropdownStartsClosed() {
    engine::Engine engine;
    engine::GameObject* canvas = UiFixture::canvas();
    engine::GameObject* object = UiFixture::rect("Choice", canvas, {200, 200}, {160, 30});
    auto* dropdown = object->addComponent<engine::Dropdown>();
    dropdown->addOptions({"One", "Two"});
    dropdown->show();
    QVERIFY(dropdown->isExpanded());

    // Copied while the list is open. The step gives the copy a frame before it is checked, so a
    // list opened late would be noticed.
    engine::GameObject* copy = engine::Object::instantiate(*object, canvas);
    engine.step(0.1f);
    QVERIFY(!copy->getComponent<engine::Dropdown>()->isExpanded());
    QCOMPARE(copy->find("Dropdown List"), nullptr);
    QVERIFY(dropdown->isExpanded());
    // The options come along with the copy: with nothing chosen, the first of the two is the
    // current one.
    QCOMPARE(componentOf(*copy, "Dropdown")["option"].toString(), QString("One"));
}

QTEST_MAIN(FieldListTest)
#include "tst_fieldList.moc"
