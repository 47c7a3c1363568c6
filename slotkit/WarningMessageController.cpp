/*
 * Runs a message box from set-up to answer. SetMessage() fills in the texts and picks the visible
 * buttons; awake() ties each button's click to a value. Button clicks and the public click methods
 * all end in answer(), which stores the value and closes the window.
 */
#include "slotkit/WarningMessageController.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace slotkit {

// The listeners hold a reference to the box instead of a bare this, and test it at click time. A
// button that is not assigned is skipped, so a box may have fewer than three.
void WarningMessageController::awake() {
    const engine::Ref<WarningMessageController> self(this);
    auto wire = [self](const engine::Ref<engine::Button>& button, MessageAnswer value) {
        if (engine::Button* b = button.get())
            b->onClick.addListener([self, value] {
                if (WarningMessageController* box = self.get())
                    box->answer(value);
            });
    };
    wire(yesButton, MessageAnswer::Yes);
    wire(cancelButton, MessageAnswer::Cancel);
    wire(noButton, MessageAnswer::No);
}

// The value is stored before closing, so code that runs during closeWindow() already reads the new
// Answer.
void WarningMessageController::answer(MessageAnswer value) {
    Answer = value;
    closeWindow();
}

void WarningMessageController::yesClick() {
    answer(MessageAnswer::Yes);
}

void WarningMessageController::cancelClick() {
    answer(MessageAnswer::Cancel);
}

void WarningMessageController::noClick() {
    answer(MessageAnswer::No);
}

// Gives an empty string when no caption text is assigned.
QString WarningMessageController::Caption() const {
    return caption ? caption->text() : QString();
}

void WarningMessageController::setCaption(const QString& text) {
    setTextString(caption.get(), text);
}

QString WarningMessageController::Message() const {
    return message ? message->text() : QString();
}

void WarningMessageController::setMessage(const QString& text) {
    setTextString(message.get(), text);
}

// Each assigned button is set on or off explicitly, so a box used again gets back a button that
// its previous message hid.
void WarningMessageController::SetMessage(const QString& captionText, const QString& messageText,
                                          bool yesButtonActive, bool cancelButtonActive,
                                          bool noButtonActive) {
    setCaption(captionText);
    setMessage(messageText);
    if (engine::Button* b = yesButton.get())
        b->gameObject()->setActive(yesButtonActive);
    if (engine::Button* b = cancelButton.get())
        b->gameObject()->setActive(cancelButtonActive);
    if (engine::Button* b = noButton.get())
        b->gameObject()->setActive(noButtonActive);
}

// The base class declares its own fields first; leaving the call out would drop them from the
// list.
void WarningMessageController::declareFields(engine::FieldList& fields) {
    PopUpsController::declareFields(fields);
    fields.ref("caption", caption);
    fields.ref("message", message);
    fields.ref("yesButton", yesButton);
    fields.ref("noButton", noButton);
    fields.ref("cancelButton", cancelButton);
}

} // namespace slotkit
