#include "engine/ui/InputField.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/FieldList.h"

#include <Qt>

namespace engine {

namespace {
bool isAsciiLetter(QChar ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool isAsciiDigit(QChar ch) {
    return ch >= '0' && ch <= '9';
}

QChar validateInteger(const QString& text, QChar ch) {
    if (isAsciiDigit(ch))
        return ch;
    if (ch == '-' && text.isEmpty())
        return ch;
    return {};
}

QChar validateName(const QString& text, QChar ch) {
    const QChar last = text.isEmpty() ? QChar(' ') : text.back();
    if (ch.isLetter()) {
        if (last == ' ' && ch.isLower())
            return ch.toUpper();
        if (last != ' ' && last != '\'' && ch.isUpper())
            return ch.toLower();
        return ch;
    }
    if (ch == '\'')
        return (last != ' ' && last != '\'' && !text.contains('\'')) ? ch : QChar();
    if (ch == ' ')
        return (!text.isEmpty() && last != ' ' && last != '\'') ? ch : QChar();
    return {};
}

QChar validateEmail(const QString& text, QChar ch) {
    static const QString Specials = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    if (isAsciiLetter(ch) || isAsciiDigit(ch) || Specials.contains(ch))
        return ch;
    if (ch == '@')
        return text.contains('@') ? QChar() : ch;
    if (ch == '.')
        return (!text.isEmpty() && text.back() != '.') ? ch : QChar();
    return {};
}
} // namespace

QChar InputField::validate(ContentType type, const QString& text, QChar ch) {
    if (ch.isNull() || !ch.isPrint())
        return {};
    switch (type) {
    case ContentType::Standard:
    case ContentType::Password:
        return ch;
    case ContentType::IntegerNumber:
    case ContentType::Pin:
        return validateInteger(text, ch);
    case ContentType::DecimalNumber:
        if (ch == '.')
            return text.contains('.') ? QChar() : ch;
        return validateInteger(text, ch);
    case ContentType::Alphanumeric:
        return (isAsciiLetter(ch) || isAsciiDigit(ch)) ? ch : QChar();
    case ContentType::Name:
        return validateName(text, ch);
    case ContentType::EmailAddress:
        return validateEmail(text, ch);
    }
    return {};
}

QString InputField::filtered(const QString& text) const {
    QString result;
    for (const QChar ch : text) {
        if (m_characterLimit > 0 && result.size() >= m_characterLimit)
            break;
        if (const QChar accepted = validate(m_contentType, result, ch); !accepted.isNull())
            result += accepted;
    }
    return result;
}

void InputField::setText(const QString& text) {
    set(filtered(text), true);
}

void InputField::setTextWithoutNotify(const QString& text) {
    set(filtered(text), false);
}

void InputField::setContentType(ContentType type) {
    m_contentType = type;
    forceLabelUpdate();
}

void InputField::setCharacterLimit(int limit) {
    m_characterLimit = std::max(0, limit);
    if (m_characterLimit > 0 && m_text.size() > m_characterLimit)
        set(m_text.left(m_characterLimit), true);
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
    if (EventSystem* events = EventSystem::current())
        events->setSelectedGameObject(gameObject());
    else
        m_focused = true;
}

void InputField::deactivateInputField() {
    if (!m_focused)
        return;
    EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject() == gameObject())
        events->setSelectedGameObject(nullptr);
    endEdit();
}

QString InputField::displayedText() const {
    return masked() ? QString(m_text.size(), QChar('*')) : m_text;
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

void InputField::onKeyInput(const KeyInput& input) {
    if (!m_focused)
        return;
    switch (input.key) {
    case Qt::Key_Backspace:
        if (!m_text.isEmpty())
            set(m_text.left(m_text.size() - 1), true);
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
    QString text = m_text;
    for (const QChar ch : input.text) {
        if (m_characterLimit > 0 && text.size() >= m_characterLimit)
            break;
        if (const QChar accepted = validate(m_contentType, text, ch); !accepted.isNull())
            text += accepted;
    }
    set(text, true);
}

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
    m_focused = false;
    forceLabelUpdate();
    onEndEdit.invoke(m_text);
}

} // namespace engine
