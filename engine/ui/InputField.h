#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <QString>

namespace engine {

// A one-line text input. Selecting it (a press, or activateInputField()) focuses it; while focused, typed
// characters are appended as the content type allows, Backspace removes the last one, and Enter or Escape
// ends the edit. A character beyond the basic plane (an emoji) is one character throughout: its surrogate
// pair is taken, limited, erased and masked whole. Ending the edit, by those keys, by selecting something
// else or by disabling the field, calls onEndEdit. Its text component shows the text (masked with '*' for
// Password and Pin), its placeholder shows while the text is empty.
class InputField : public Cloneable<InputField, Selectable>, public IKeyInputHandler {
public:
    enum class ContentType {
        Standard,      // any character
        IntegerNumber, // digits, a leading '-'
        DecimalNumber, // digits, a leading '-', one '.'
        Alphanumeric,  // ASCII letters and digits
        Name,          // letters, single spaces and one apostrophe; each word capitalised
        EmailAddress,  // letters, digits, one '@', no two dots in a row, and !#$%&'*+-/=?^_`{|}~
        Password,      // any character, shown masked
        Pin            // as IntegerNumber, shown masked
    };

    const QString& text() const { return m_text; }
    // Filters the text by the content type and cuts it at the character limit; calls onValueChanged when it
    // changes.
    void setText(const QString& text);
    void setTextWithoutNotify(const QString& text);
    // Switching the type keeps the text (a show-password switch flips Password and Standard).
    ContentType contentType() const { return m_contentType; }
    void setContentType(ContentType type);
    // In UTF-16 units (an emoji takes 2); 0: no limit.
    int characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(int limit);
    Text* textComponent() const { return m_textComponent.get(); }
    void setTextComponent(Text* text);
    Graphic* placeholder() const { return m_placeholder.get(); }
    void setPlaceholder(Graphic* placeholder);

    bool isFocused() const { return m_focused; }
    void activateInputField();
    void deactivateInputField();
    // What the text component shows for the current text.
    QString displayedText() const;
    // Shows the current text and placeholder now instead of at the end of the frame.
    void forceLabelUpdate();

    Listeners<const QString&> onValueChanged;
    Listeners<const QString&> onEndEdit;

    // The character to append to text for a typed ch (a code point), or 0 when the content type refuses it.
    static char32_t validate(ContentType type, const QString& text, char32_t ch);

protected:
    void declareFields(FieldList& fields) override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onSelect() override;
    void onDeselect() override;
    void onKeyInput(const KeyInput& input) override;

private:
    // text with the accepted characters of typed after it, up to the character limit.
    QString appended(QString text, const QString& typed) const;
    void set(const QString& text, bool notify);
    void endEdit();
    bool masked() const {
        return m_contentType == ContentType::Password || m_contentType == ContentType::Pin;
    }

    QString m_text;
    ContentType m_contentType = ContentType::Standard;
    int m_characterLimit = 0;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    bool m_focused = false;
};

} // namespace engine
