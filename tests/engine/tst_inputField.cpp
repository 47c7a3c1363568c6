/*
 * Drives an InputField through simulated taps, key presses and direct calls, then checks the
 * stored text, the drawn label and the change and end-edit notices. Each test creates its own
 * Engine and EventSystem first, then has build() assemble one field in a Form whose lists record
 * what the listeners report. Input takes effect as frames run, so the helpers step frames after
 * sending it. A field must be focused, by a tap or activateInputField(), before typing reaches it.
 */
#include "UiFixture.h"

#include "engine/headless/TreeDump.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <QJsonArray>
#include <QtTest>

using namespace UiFixture;

// Lets the enum travel in a QVariant, which is how addColumn and QFETCH carry row values. The
// macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(engine::InputField::ContentType)

namespace {

// build() fills the pointers, and Form never deletes what they point to. The listeners keep a
// reference to the Form, so it must stay at the same address while they can fire.
struct Form {
    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Text* placeholder = nullptr;
    // Both lists keep the reported texts in order, so a test can check how often a notice came as
    // well as what it said.
    QStringList changes;
    QStringList endEdits;
};

// A field at (640, 400), 300 x 60, with its label and placeholder.
void build(Form& form) {
    engine::GameObject* root = canvas();
    engine::GameObject* object = rect("Field", root, {640, 400}, {300, 60});
    object->addComponent<engine::Image>();
    form.field = object->addComponent<engine::InputField>();
    engine::GameObject* label = rect("Text", object, {150, 30}, {280, 50});
    form.label = label->addComponent<engine::Text>();
    engine::GameObject* placeholder = rect("Placeholder", object, {150, 30}, {280, 50});
    form.placeholder = placeholder->addComponent<engine::Text>();
    form.placeholder->setText("Enter text...");
    form.field->setTextComponent(form.label);
    form.field->setPlaceholder(form.placeholder);
    form.field->onValueChanged.addListener([&form](const QString& text) { form.changes.append(text); });
    form.field->onEndEdit.addListener([&form](const QString& text) { form.endEdits.append(text); });
    frames();
}

void type(const QString& text) {
    engine::Input::typeText(text);
    frames();
}

// Frames run between down and up, so the two halves of the press don't fall into the same frame.
void press(int key) {
    engine::Input::keyDown(key);
    frames();
    engine::Input::keyUp(key);
    frames();
}

} // namespace

// Qt Test runs the private slots in the order declared. It pairs contentTypeFilters_data() with
// contentTypeFilters() by name and runs the latter once per row.
class InputFieldTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tapFocusesAndTypingEdits();
    void passwordMasksWhatIsDrawn();
    void enterEndsTheEdit();
    void tappingElsewhereOrDisablingEndsTheEdit();
    void contentTypeFilters_data();
    void contentTypeFilters();
    void characterLimitCutsTypedAndSetText();
    void emojiStaysWholeWhenErasedLimitedAndMasked();
    void nonInteractableFieldTakesNoFocus();
};

void InputFieldTest::tapFocusesAndTypingEdits() {
    engine::Engine engine;
    engine::EventSystem events;
    Form form;
    build(form);
    QVERIFY(form.placeholder->enabled());

    // Nothing has focus yet, so this text must be lost and must not show up in the list of changes
    // checked below.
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
    // One notice per edit, not per character: "ab" typed in one call gives a single entry. The
    // end-edit list stays empty because focus never left the field.
    QCOMPARE(form.changes, (QStringList{"ab", "ab c", "ab "}));
    QVERIFY(form.endEdits.isEmpty());
}

void InputFieldTest::passwordMasksWhatIsDrawn() {
    engine::Engine engine;
    engine::EventSystem events;
    Form form;
    build(form);
    form.field->setContentType(engine::InputField::ContentType::Password);
    form.field->activateInputField();
    type("s3cret!");
    QCOMPARE(form.field->text(), QString("s3cret!"));
    QCOMPARE(form.label->text(), QString("*******"));
    const QString dump =
        QString::fromUtf8(QJsonDocument(engine::TreeDump::roots()).toJson(QJsonDocument::Compact));
    QVERIFY(!dump.contains("s3cret"));
    // Finding the mask shows the label did reach the dump; without this check, an empty dump would
    // pass the one above.
    QVERIFY(dump.contains("*******"));

    // A show-password switch turns the type to Standard and back.
    form.field->setContentType(engine::InputField::ContentType::Standard);
    QCOMPARE(form.label->text(), QString("s3cret!"));
    // Pin takes only digits as input, yet all seven characters still show as marks, so switching
    // type does not filter text already held.
    form.field->setContentType(engine::InputField::ContentType::Pin);
    QCOMPARE(form.label->text(), QString("*******"));
}

void InputFieldTest::enterEndsTheEdit() {
    engine::Engine engine;
    engine::EventSystem events;
    Form form;
    build(form);
    tap({640, 400});
    type("9876");
    press(Qt::Key_Return);
    QCOMPARE(form.endEdits, QStringList{"9876"});
    QVERIFY(!form.field->isFocused());
    QCOMPARE(events.currentSelectedGameObject(), nullptr);
    // Enter took the focus away, so this key must leave the finished text alone.
    type("5");
    QCOMPARE(form.field->text(), QString("9876"));
}

void InputFieldTest::tappingElsewhereOrDisablingEndsTheEdit() {
    engine::Engine engine;
    engine::EventSystem events;
    Form form;
    build(form);
    tap({640, 400});
    type("one");
    tap({100, 100});
    QCOMPARE(form.endEdits, QStringList{"one"});
    QVERIFY(!form.field->isFocused());

    tap({640, 400});
    // Focusing again keeps the old text and appends to it, so the second end-edit notice carries
    // "one two". Here deactivating the object ends the edit, with no tap elsewhere.
    type(" two");
    form.field->gameObject()->setActive(false);
    QCOMPARE(form.endEdits, (QStringList{"one", "one two"}));
}

void InputFieldTest::contentTypeFilters_data() {
    QTest::addColumn<engine::InputField::ContentType>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    using Type = engine::InputField::ContentType;
    // A minus counts only at the start: in "12a-3" it follows digits, so it is dropped along with
    // the letter.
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
    // The double space shrinks to one, and a capital follows a space but not an apostrophe, hence
    // "O'neil".
    QTest::newRow("name capitalises words") << Type::Name << "john  o'neil smith"
                                            << "John O'neil Smith";
    QTest::newRow("name refuses digits and a leading space") << Type::Name << " ann3"
                                                             << "Ann";
    // A dot right after a dot and a second @ are dropped, while the later dot in "c.d" stays.
    QTest::newRow("email") << Type::EmailAddress << "a..b@@c.d"
                           << "a.b@c.d";
    QTest::newRow("email refuses spaces") << Type::EmailAddress << "a b@c"
                                          << "ab@c";
    QTest::newRow("pin takes digits") << Type::Pin << "12ab34"
                                      << "1234";
    QTest::newRow("standard takes anything printable") << Type::Standard << "any thing!"
                                                       << "any thing!";
    QTest::newRow("standard keeps emoji whole") << Type::Standard << "ok 😀👍🏽!"
                                                << "ok 😀👍🏽!";
    QTest::newRow("standard drops a lone surrogate")
        << Type::Standard << QString("a") + QChar(0xD83D) + "b" + QChar(0xDE00) << "ab";
    // The first letter is a surrogate pair that counts as a letter, so it stays. The emoji is
    // refused, but the space before it remains.
    QTest::newRow("name takes letters beyond the basic plane") << Type::Name << "𝐀nn 😀"
                                                               << "𝐀nn ";
    QTest::newRow("email refuses emoji") << Type::EmailAddress << "a😀@b.c"
                                         << "a@b.c";
}

void InputFieldTest::contentTypeFilters() {
    // This local hides the type() helper, so the test sends its keys through Input::keyDown
    // itself.
    QFETCH(engine::InputField::ContentType, type);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    engine::Engine engine;
    engine::EventSystem events;
    Form form;
    build(form);
    form.field->setContentType(type);
    form.field->activateInputField();
    // One key press per character, an emoji's surrogate pair in one press as a keyboard sends it.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // The bounds check comes before typed[i + 1] is read, in case the string ends in a high
        // surrogate. A lone half goes out as a press of its own, which the lone surrogate row
        // relies on.
        const bool pair = typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate();
        engine::Input::keyDown(Qt::Key_unknown, typed.mid(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
    frames();
    QCOMPARE(form.field->text(), kept);

    // The same rules must hold for text set from code, which replaces the typed text.
    form.field->setText(typed);
    QCOMPARE(form.field->text(), kept);
}

void InputFieldTest::characterLimitCutsTypedAndSetText() {
    engine::Engine engine;
    engine::EventSystem events;
    Form form;
    build(form);
    form.field->setCharacterLimit(4);
    form.field->activateInputField();
    type("123456");
    QCOMPARE(form.field->text(), QString("1234"));
    form.field->setText("abcdefg");
    QCOMPARE(form.field->text(), QString("abcd"));
    // Lowering the limit cuts the text already held at once, from "abcd" to "ab".
    form.field->setCharacterLimit(2);
    QCOMPARE(form.field->text(), QString("ab"));
}

void InputFieldTest::emojiStaysWholeWhenErasedLimitedAndMasked() {
    engine::Engine engine;
    engine::EventSystem events;
    Form form;
    build(form);
    form.field->activateInputField();
    type("hi 😀");
    QCOMPARE(form.field->text(), QString("hi 😀"));
    press(Qt::Key_Backspace);
    QCOMPARE(form.field->text(), QString("hi "));
    press(Qt::Key_Backspace);
    QCOMPARE(form.field->text(), QString("hi"));

    // A limit counts UTF-16 units and never keeps half a pair.
    form.field->setCharacterLimit(3);
    // "hi" is two units and the emoji two more, which makes four against a limit of three, so the
    // whole emoji is refused.
    type("😀");
    QCOMPARE(form.field->text(), QString("hi"));
    form.field->setText("a😀b");
    QCOMPARE(form.field->text(), QString("a😀"));
    // Zero lifts the limit. With three still in force, setText would cut "ab😀" straight away and
    // the next call would have nothing to trim.
    form.field->setCharacterLimit(0);
    form.field->setText("ab😀");
    form.field->setCharacterLimit(3);
    QCOMPARE(form.field->text(), QString("ab"));

    form.field->setContentType(engine::InputField::ContentType::Password);
    form.field->setText("😀x");
    // The text has three units but draws two marks, one per whole character.
    QCOMPARE(form.label->text(), QString("**"));
}

void InputFieldTest::nonInteractableFieldTakesNoFocus() {
    engine::Engine engine;
    engine::EventSystem events;
    Form form;
    build(form);
    form.field->setInteractable(false);
    tap({640, 400});
    // Both ways to gain focus are tried, the tap and the direct call, and neither may work.
    form.field->activateInputField();
    QVERIFY(!form.field->isFocused());
    type("x");
    QCOMPARE(form.field->text(), QString());
}

// The guiless main runs on QCoreApplication, so the tests need no display. The moc include has to
// follow because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(InputFieldTest)
#include "tst_inputField.moc"
