/*
 * Edits a line of text by appending and erasing at its end. Assigned and typed text both go
 * through appended(), which puts each character to validate() against the text built so far, and
 * then through set(), which stores it, refreshes the label and notifies listeners. m_focused
 * decides whether keys are taken: selection sets it, and endEdit() clears it and reports the final
 * text.
 */
#include "engine/ui/InputField.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/FieldList.h"

#include <Qt>

namespace engine {

namespace {
bool isAsciiLetter(char32_t ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool isAsciiDigit(char32_t ch) {
    return ch >= '0' && ch <= '9';
}

// A minus is taken only as the very first character, so "1-2" comes out as "12". As in the other
// validators, 0 means refused.
char32_t validateInteger(const QString& text, char32_t ch) {
    if (isAsciiDigit(ch))
        return ch;
    if (ch == '-' && text.isEmpty())
        return ch;
    return 0;
}

// Empty text counts as following a space, so the first letter is capitalised like that of any
// later word: "anna smITH" becomes "Anna Smith". After an apostrophe the letter keeps the case it
// was typed in, so both "O'Brien" and "O'brien" can be entered.
char32_t validateName(const QString& text, char32_t ch) {
    const QChar last = text.isEmpty() ? QChar(' ') : text.back();
    if (QChar::isLetter(ch)) {
        if (last == ' ' && QChar::isLower(ch))
            return QChar::toUpper(ch);
        if (last != ' ' && last != '\'' && QChar::isUpper(ch))
            return QChar::toLower(ch);
        return ch;
    }
    if (ch == '\'')
        return (last != ' ' && last != '\'' && !text.contains('\'')) ? ch : 0;
    if (ch == ' ')
        return (!text.isEmpty() && last != ' ' && last != '\'') ? ch : 0;
    return 0;
}

char32_t validateEmail(const QString& text, char32_t ch) {
    // The range check must come before the narrowing to 16 bits: U+10021 would otherwise turn into
    // '!' and be accepted.
    static const QString Specials = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    if (isAsciiLetter(ch) || isAsciiDigit(ch) || (ch < 0x80 && Specials.contains(QChar(char16_t(ch)))))
        return ch;
    if (ch == '@')
        return text.contains('@') ? 0 : ch;
    // A dot can't come first or follow another dot, but it may end the text, since more may still
    // be typed.
    if (ch == '.')
        return (!text.isEmpty() && text.back() != '.') ? ch : 0;
    return 0;
}

// The character of text at i, a surrogate pair read as one (i moves past it); a lone surrogate reads as
// itself, which no content type takes.
char32_t nextCharacter(const QString& text, qsizetype& i) {
    const QChar unit = text[i++];
    if (unit.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[i++]);
    return unit.unicode();
}

// How many UTF-16 units ch takes: 2 beyond the basic plane (an emoji), 1 otherwise.
qsizetype widthOf(char32_t ch) {
    return QChar::requiresSurrogates(ch) ? 2 : 1;
}

void append(QString& text, char32_t ch) {
    if (QChar::requiresSurrogates(ch)) {
        text += QChar(QChar::highSurrogate(ch));
        text += QChar(QChar::lowSurrogate(ch));
    } else {
        text += QChar(char16_t(ch));
    }
}

// text cut to at most limit UTF-16 units, never inside a surrogate pair.
QString cut(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    // With a limit of 3, "ab" and an emoji (4 units) would end on half a pair, so the cut falls
    // back to 2 and leaves "ab".
    return text.left(limit > 0 && text[limit - 1].isHighSurrogate() ? limit - 1 : limit);
}
} // namespace

char32_t InputField::validate(ContentType type, const QString& text, char32_t ch) {
    // This holds for all content types: control characters such as line breaks and tabs are
    // dropped, which keeps the text to one line.
    if (ch == 0 || QChar::isSurrogate(ch) || !QChar::isPrint(ch))
        return 0;
    switch (type) {
    case ContentType::Standard:
    case ContentType::Password:
        return ch;
    case ContentType::IntegerNumber:
    case ContentType::Pin:
        return validateInteger(text, ch);
    case ContentType::DecimalNumber:
        // The point may come first or right after a minus, so ".5" and "-.5" can be typed.
        if (ch == '.')
            return text.contains('.') ? 0 : ch;
        return validateInteger(text, ch);
    case ContentType::Alphanumeric:
        return (isAsciiLetter(ch) || isAsciiDigit(ch)) ? ch : 0;
    case ContentType::Name:
        return validateName(text, ch);
    case ContentType::EmailAddress:
        return validateEmail(text, ch);
    }
    return 0;
}

QString InputField::appended(QString text, const QString& typed) const {
    for (qsizetype i = 0; i < typed.size();) {
        // Checking against the growing text rather than the original makes rules such as a single
        // '@' hold within one pasted string too.
        const char32_t accepted = validate(m_contentType, text, nextCharacter(typed, i));
        if (accepted == 0)
            continue;
        // A refused character is skipped, but the first accepted one that doesn't fit ends the
        // loop. With "ab" and a limit of 3, an emoji followed by "c" adds nothing, rather than
        // letting the "c" slip in alone.
        if (m_characterLimit > 0 && text.size() + widthOf(accepted) > m_characterLimit)
            break;
        append(text, accepted);
    }
    return text;
}

void InputField::setText(const QString& text) {
    set(appended(QString(), text), true);
}

void InputField::setTextWithoutNotify(const QString& text) {
    set(appended(QString(), text), false);
}

void InputField::setContentType(ContentType type) {
    m_contentType = type;
    forceLabelUpdate();
}

void InputField::setCharacterLimit(int limit) {
    // A negative limit becomes 0, no limit. Text already over a new limit is cut at once, and
    // listeners hear of it.
    m_characterLimit = std::max(0, limit);
    if (m_characterLimit > 0 && m_text.size() > m_characterLimit)
        set(cut(m_text, m_characterLimit), true);
}

void InputField::setTextComponent(Text* text) {
    m_textComponent = text;
    forceLabelUpdate();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    m_placeholder = placeholder;
    forceLabelUpdate();
}

void InputField::activateInputField() {
    if (!isInteractable())
        return;
    // With an event system the focus comes through the selection and onSelect(); without one the
    // flag is set directly, and lateUpdate() shows the caret.
    if (EventSystem* events = EventSystem::current())
        events->setSelectedGameObject(gameObject());
    else
        m_focused = true;
}

void InputField::deactivateInputField() {
    if (!m_focused)
        return;
    EventSystem* events = EventSystem::current();
    // Clearing the selection can already end the edit through onDeselect(). The endEdit() below
    // then returns at once, so onEndEdit is called only once.
    if (events && events->currentSelectedGameObject() == gameObject())
        events->setSelectedGameObject(nullptr);
    endEdit();
}

QString InputField::displayedText() const {
    // Counting code points gives one star per character: "a" and an emoji show two, though they
    // take three units.
    return masked() ? QString(QStringView(m_text).toUcs4().size(), QChar('*')) : m_text;
}

void InputField::forceLabelUpdate() {
    if (Text* label = m_textComponent.get()) {
        label->setRichText(false);
        label->setText(displayedText());
        label->setCaretShown(m_focused);
    }
    if (Graphic* placeholder = m_placeholder.get())
        placeholder->setEnabled(m_text.isEmpty());
}

void InputField::declareFields(FieldList& fields) {
    Selectable::declareFields(fields);
    fields.ref("textComponent", m_textComponent);
    fields.ref("placeholder", m_placeholder);
    // The masked text for a password: secrets stay out of the dump.
    fields.value("text", [this] { return displayedText(); });
    fields.value("focused", m_focused);
}

void InputField::onEnable() {
    Selectable::onEnable();
    forceLabelUpdate();
}

void InputField::onDisable() {
    Selectable::onDisable();
    endEdit();
}

// Refreshing every frame also catches changes that didn't update the label themselves.
void InputField::lateUpdate() {
    Selectable::lateUpdate();
    forceLabelUpdate();
}

void InputField::onSelect() {
    Selectable::onSelect();
    if (isInteractable())
        m_focused = true;
    forceLabelUpdate();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    endEdit();
}

// Keys not handled in the switch reach appended() with their text. If nothing in it is accepted,
// set() sees equal text and does nothing.
void InputField::onKeyInput(const KeyInput& input) {
    if (!m_focused)
        return;
    switch (input.key) {
    case Qt::Key_Backspace:
        if (!m_text.isEmpty()) {
            // An emoji goes whole: both halves of its surrogate pair.
            const bool pair = m_text.size() >= 2 && m_text.back().isLowSurrogate() &&
                              m_text[m_text.size() - 2].isHighSurrogate();
            set(m_text.left(m_text.size() - (pair ? 2 : 1)), true);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Back:
        deactivateInputField();
        return;
    default:
        break;
    }
    set(appended(m_text, input.text), true);
}

// The text and label are up to date before listeners run, so a listener reads the new value. One
// that sets the same text again stops at the comparison instead of looping.
void InputField::set(const QString& text, bool notify) {
    if (text == m_text)
        return;
    m_text = text;
    forceLabelUpdate();
    if (notify)
        onValueChanged.invoke(m_text);
}

void InputField::endEdit() {
    if (!m_focused)
        return;
    // Cleared before the listeners run, so one that deactivates or disables the field doesn't
    // trigger a second onEndEdit.
    m_focused = false;
    forceLabelUpdate();
    onEndEdit.invoke(m_text);
}

} // namespace engine
