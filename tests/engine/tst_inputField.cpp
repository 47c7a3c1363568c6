#include "UiFixture.h"

#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "engine/TreeDump.h"

#include <QJsonArray>
#include <QtTest>

using namespace UiFixture;

Q_DECLARE_METATYPE(InputField::ContentType)

namespace {

struct Form {
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    QStringList changes;
    QStringList endEdits;
};

// A field at (640, 400), 300 x 60, with its label and placeholder.
void build(Form& form) {
    GameObject* root = canvas();
    GameObject* object = rect("Field", root, {640, 400}, {300, 60});
    object->addComponent<Image>();
    form.field = object->addComponent<InputField>();
    GameObject* label = rect("Text", object, {150, 30}, {280, 50});
    form.label = label->addComponent<Text>();
    GameObject* placeholder = rect("Placeholder", object, {150, 30}, {280, 50});
    form.placeholder = placeholder->addComponent<Text>();
    form.placeholder->setText("Enter text...");
    form.field->setTextComponent(form.label);
    form.field->setPlaceholder(form.placeholder);
    form.field->onValueChanged.addListener([&form](const QString& text) { form.changes.append(text); });
    form.field->onEndEdit.addListener([&form](const QString& text) { form.endEdits.append(text); });
    frames();
}

void type(const QString& text) {
    Input::typeText(text);
    frames();
}

void press(int key) {
    Input::keyDown(key);
    frames();
    Input::keyUp(key);
    frames();
}

} // namespace

class InputFieldTest : public QObject {
    Q_OBJECT

private slots:
    void tapFocusesAndTypingEdits();
    void passwordMasksWhatIsDrawn();
    void enterEndsTheEdit();
    void tappingElsewhereOrDisablingEndsTheEdit();
    void contentTypeFilters_data();
    void contentTypeFilters();
    void characterLimitCutsTypedAndSetText();
    void nonInteractableFieldTakesNoFocus();
};

void InputFieldTest::tapFocusesAndTypingEdits() {
    Engine engine;
    EventSystem events;
    Form form;
    build(form);
    QVERIFY(form.placeholder->enabled());

    type("ignored");
    QCOMPARE(form.field->text(), QString());

    tap({640, 400});
    QVERIFY(form.field->isFocused());
    type("ab");
    type(" c");
    QCOMPARE(form.field->text(), QString("ab c"));
    QCOMPARE(form.label->text(), QString("ab c"));
    QVERIFY(!form.placeholder->enabled());
    press(Qt::Key_Backspace);
    QCOMPARE(form.field->text(), QString("ab "));
    QCOMPARE(form.changes, (QStringList{"ab", "ab c", "ab "}));
    QVERIFY(form.endEdits.isEmpty());
}

void InputFieldTest::passwordMasksWhatIsDrawn() {
    Engine engine;
    EventSystem events;
    Form form;
    build(form);
    form.field->setContentType(InputField::ContentType::Password);
    form.field->activateInputField();
    type("s3cret!");
    QCOMPARE(form.field->text(), QString("s3cret!"));
    QCOMPARE(form.label->text(), QString("*******"));
    const QString dump = QString::fromUtf8(QJsonDocument(TreeDump::roots()).toJson(QJsonDocument::Compact));
    QVERIFY(!dump.contains("s3cret"));
    QVERIFY(dump.contains("*******"));

    // A show-password switch turns the type to Standard and back.
    form.field->setContentType(InputField::ContentType::Standard);
    QCOMPARE(form.label->text(), QString("s3cret!"));
    form.field->setContentType(InputField::ContentType::Pin);
    QCOMPARE(form.label->text(), QString("*******"));
}

void InputFieldTest::enterEndsTheEdit() {
    Engine engine;
    EventSystem events;
    Form form;
    build(form);
    tap({640, 400});
    type("9876");
    press(Qt::Key_Return);
    QCOMPARE(form.endEdits, QStringList{"9876"});
    QVERIFY(!form.field->isFocused());
    QCOMPARE(events.currentSelectedGameObject(), nullptr);
    type("5");
    QCOMPARE(form.field->text(), QString("9876"));
}

void InputFieldTest::tappingElsewhereOrDisablingEndsTheEdit() {
    Engine engine;
    EventSystem events;
    Form form;
    build(form);
    tap({640, 400});
    type("one");
    tap({100, 100});
    QCOMPARE(form.endEdits, QStringList{"one"});
    QVERIFY(!form.field->isFocused());

    tap({640, 400});
    type(" two");
    form.field->gameObject()->setActive(false);
    QCOMPARE(form.endEdits, (QStringList{"one", "one two"}));
}

void InputFieldTest::contentTypeFilters_data() {
    QTest::addColumn<InputField::ContentType>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    using Type = InputField::ContentType;
    QTest::newRow("integer refuses letters") << Type::IntegerNumber << "12a-3"
                                             << "123";
    QTest::newRow("integer takes a leading minus") << Type::IntegerNumber << "-12"
                                                   << "-12";
    QTest::newRow("decimal takes one point") << Type::DecimalNumber << "1.2.3"
                                             << "1.23";
    QTest::newRow("decimal negative") << Type::DecimalNumber << "-0.5x"
                                      << "-0.5";
    QTest::newRow("alphanumeric") << Type::Alphanumeric << "ab_1 2!"
                                  << "ab12";
    QTest::newRow("name capitalises words") << Type::Name << "john  o'neil smith"
                                            << "John O'neil Smith";
    QTest::newRow("name refuses digits and a leading space") << Type::Name << " ann3"
                                                             << "Ann";
    QTest::newRow("email") << Type::EmailAddress << "a..b@@c.d"
                           << "a.b@c.d";
    QTest::newRow("email refuses spaces") << Type::EmailAddress << "a b@c"
                                          << "ab@c";
    QTest::newRow("pin takes digits") << Type::Pin << "12ab34"
                                      << "1234";
    QTest::newRow("standard takes anything printable") << Type::Standard << "any thing!"
                                                       << "any thing!";
}

void InputFieldTest::contentTypeFilters() {
    QFETCH(InputField::ContentType, type);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Engine engine;
    EventSystem events;
    Form form;
    build(form);
    form.field->setContentType(type);
    form.field->activateInputField();
    for (const QChar ch : typed)
        Input::keyDown(Qt::Key_unknown, QString(ch));
    frames();
    QCOMPARE(form.field->text(), kept);

    form.field->setText(typed);
    QCOMPARE(form.field->text(), kept);
}

void InputFieldTest::characterLimitCutsTypedAndSetText() {
    Engine engine;
    EventSystem events;
    Form form;
    build(form);
    form.field->setCharacterLimit(4);
    form.field->activateInputField();
    type("123456");
    QCOMPARE(form.field->text(), QString("1234"));
    form.field->setText("abcdefg");
    QCOMPARE(form.field->text(), QString("abcd"));
    form.field->setCharacterLimit(2);
    QCOMPARE(form.field->text(), QString("ab"));
}

void InputFieldTest::nonInteractableFieldTakesNoFocus() {
    Engine engine;
    EventSystem events;
    Form form;
    build(form);
    form.field->setInteractable(false);
    tap({640, 400});
    form.field->activateInputField();
    QVERIFY(!form.field->isFocused());
    type("x");
    QCOMPARE(form.field->text(), QString());
}

QTEST_GUILESS_MAIN(InputFieldTest)
#include "tst_inputField.moc"
