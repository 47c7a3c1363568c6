#include "UiFixture.h"
#include "engine/Button.h"
#include "engine/Cloneable.h"
#include "engine/Dropdown.h"
#include "engine/FieldList.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/TreeDump.h"

#include <QJsonArray>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Each field is declared once; instantiate() and the dump both go through that declaration.
class Scoreboard : public Cloneable<Scoreboard> {
public:
    Ref<Text> label;
    std::vector<Ref<GameObject>> rows;
    Ref<GameObject> outside;
    Ref<GameObject> unset;
    int score = 0;
    std::optional<QString> note;

protected:
    void declareFields(FieldList& fields) override {
        fields.ref("label", label);
        fields.refs("rows", rows);
        fields.ref("outside", outside);
        fields.ref("unset", unset);
        fields.value("score", score);
        fields.value("note", [this] { return note; });
    }
};

QJsonObject componentOf(const GameObject& object, const QString& type) {
    for (const QJsonValue& component : TreeDump::object(object)["components"].toArray())
        if (component["type"].toString() == type)
            return component.toObject();
    return {};
}

} // namespace

class FieldListTest : public QObject {
    Q_OBJECT

private slots:
    void copyAndDumpFollowOneDeclaration();
    void engineWidgetsRemapAndDumpTheirReferences();
    void copiedDropdownStartsClosed();
};

void FieldListTest::copyAndDumpFollowOneDeclaration() {
    Engine engine;
    GameObject* left = GameObject::create("Left");
    GameObject* right = GameObject::create("Right");
    GameObject* other = GameObject::create("Other");
    GameObject* board = GameObject::create("Board", left);
    Text* label = GameObject::create("Label", board)->addComponent<Text>();
    auto* scoreboard = board->addComponent<Scoreboard>();
    scoreboard->label = label;
    scoreboard->rows = {GameObject::create("Row 1", board), GameObject::create("Row 2", board)};
    scoreboard->outside = other;
    scoreboard->score = 7;

    GameObject* copy = Object::instantiate(*board, right);
    auto* copied = copy->getComponent<Scoreboard>();
    QCOMPARE(copied->label.get(), copy->find("Label")->getComponent<Text>());
    QCOMPARE(copied->rows.size(), std::size_t(2));
    QCOMPARE(copied->rows[0].get(), copy->find("Row 1"));
    QCOMPARE(copied->rows[1].get(), copy->find("Row 2"));
    QCOMPARE(copied->outside.get(), other);
    QCOMPARE(copied->unset.get(), nullptr);
    QCOMPARE(scoreboard->label.get(), label);

    QJsonObject state = componentOf(*copy, "Scoreboard");
    QCOMPARE(state["label"].toString(), QString("Right/Board/Label"));
    QCOMPARE(state["rows"].toArray(), (QJsonArray{"Right/Board/Row 1", "Right/Board/Row 2"}));
    QCOMPARE(state["outside"].toString(), QString("Other"));
    QVERIFY(state["unset"].isNull());
    QCOMPARE(state["score"].toInt(), 7);
    QVERIFY(!state.contains("note"));

    copied->note = "final";
    QCOMPARE(componentOf(*copy, "Scoreboard")["note"].toString(), QString("final"));
    QCOMPARE(componentOf(*board, "Scoreboard")["label"].toString(), QString("Left/Board/Label"));
}

void FieldListTest::engineWidgetsRemapAndDumpTheirReferences() {
    struct Case {
        const char* type;
        const char* key;
        // Adds the widget to widget, pointing the reference under test at part.
        std::function<void(GameObject& widget, GameObject& part)> wire;
    };
    const std::vector<Case> cases{
        {"Button", "targetGraphic",
         [](GameObject& w, GameObject& p) {
             w.addComponent<Button>()->setTargetGraphic(p.addComponent<Image>());
         }},
        {"Toggle", "graphic",
         [](GameObject& w, GameObject& p) { w.addComponent<Toggle>()->setGraphic(p.addComponent<Image>()); }},
        {"Slider", "fillRect",
         [](GameObject& w, GameObject& p) { w.addComponent<Slider>()->setFillRect(p.rectTransform()); }},
        {"Slider", "handleRect",
         [](GameObject& w, GameObject& p) { w.addComponent<Slider>()->setHandleRect(p.rectTransform()); }},
        {"InputField", "textComponent",
         [](GameObject& w, GameObject& p) {
             w.addComponent<InputField>()->setTextComponent(p.addComponent<Text>());
         }},
        {"InputField", "placeholder",
         [](GameObject& w, GameObject& p) {
             w.addComponent<InputField>()->setPlaceholder(p.addComponent<Text>());
         }},
        {"ScrollRect", "content",
         [](GameObject& w, GameObject& p) { w.addComponent<ScrollRect>()->setContent(p.rectTransform()); }},
        {"ScrollRect", "viewport",
         [](GameObject& w, GameObject& p) { w.addComponent<ScrollRect>()->setViewport(p.rectTransform()); }},
        {"Dropdown", "captionText",
         [](GameObject& w, GameObject& p) {
             w.addComponent<Dropdown>()->setCaptionText(p.addComponent<Text>());
         }},
    };
    for (const Case& c : cases) {
        const QString name = QString("%1.%2").arg(c.type, c.key);
        Engine engine;
        GameObject* left = UiFixture::canvas("Left");
        GameObject* right = UiFixture::canvas("Right");
        GameObject* widget = UiFixture::rect("Widget", left, {100, 100}, {200, 40});
        GameObject* part = UiFixture::rect("Part", widget, {100, 20}, {200, 40});
        c.wire(*widget, *part);

        GameObject* copy = Object::instantiate(*widget, right);
        QVERIFY2(componentOf(*copy, c.type)[c.key].toString() == "Right/Widget/Part", qPrintable(name));
        QVERIFY2(componentOf(*widget, c.type)[c.key].toString() == "Left/Widget/Part", qPrintable(name));
    }
}

void FieldListTest::copiedDropdownStartsClosed() {
    Engine engine;
    GameObject* canvas = UiFixture::canvas();
    GameObject* object = UiFixture::rect("Choice", canvas, {200, 200}, {160, 30});
    auto* dropdown = object->addComponent<Dropdown>();
    dropdown->addOptions({"One", "Two"});
    dropdown->show();
    QVERIFY(dropdown->isExpanded());

    GameObject* copy = Object::instantiate(*object, canvas);
    engine.step(0.1f);
    QVERIFY(!copy->getComponent<Dropdown>()->isExpanded());
    QCOMPARE(copy->find("Dropdown List"), nullptr);
    QVERIFY(dropdown->isExpanded());
    QCOMPARE(componentOf(*copy, "Dropdown")["option"].toString(), QString("One"));
}

QTEST_MAIN(FieldListTest)
#include "tst_fieldList.moc"
