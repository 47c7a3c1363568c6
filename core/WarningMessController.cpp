/*
 * Turns a click on one of three buttons into a stored answer and closes the box. Clicks wired in
 * awake and the public click methods both end in answer(), so they behave alike. SetMessage
 * prepares the box by filling in the texts and choosing the visible buttons.
 */
#include "core/WarningMessController.h"

#include "engine/Button.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace Torvik {

void WarningMessController::awake() {
    // The listeners hold a Ref rather than a bare this, and check it at the click, because a
    // button's listener may outlive the box.
    const Ref<WarningMessController> self(this);
    auto wire = [self](const Ref<Button>& button, MessageAnswer value) {
        if (Button* b = button.get())
            b->onClick.addListener([self, value] {
                if (WarningMessController* box = self.get())
                    box->answer(value);
            });
    };
    wire(yesButton, MessageAnswer::Yes);
    wire(cancelButton, MessageAnswer::Cancel);
    wire(noButton, MessageAnswer::No);
}

void WarningMessController::answer(MessageAnswer value) {
    // Stored before closing, so code that runs during CloseWindow already reads the new answer.
    Answer = value;
    CloseWindow();
}

void WarningMessController::Yes_Click() {
    answer(MessageAnswer::Yes);
}

void WarningMessController::Cancel_Click() {
    answer(MessageAnswer::Cancel);
}

void WarningMessController::No_Click() {
    answer(MessageAnswer::No);
}

QString WarningMessController::Caption() const {
    return caption ? caption->text() : QString();
}

void WarningMessController::setCaption(const QString& text) {
    SetTextString(caption.get(), text);
}

QString WarningMessController::Message() const {
    return message ? message->text() : QString();
}

void WarningMessController::setMessage(const QString& text) {
    SetTextString(message.get(), text);
}

void WarningMessController::SetMessage(const QString& captionText, const QString& messageText,
                                       bool yesButtonActive, bool cancelButtonActive, bool noButtonActive) {
    setCaption(captionText);
    setMessage(messageText);
    // Hidden buttons keep their listeners, so a later call can show them again without new wiring.
    // Passing true, false, false leaves Yes alone.
    if (Button* b = yesButton.get())
        b->gameObject()->setActive(yesButtonActive);
    if (Button* b = cancelButton.get())
        b->gameObject()->setActive(cancelButtonActive);
    if (Button* b = noButton.get())
        b->gameObject()->setActive(noButtonActive);
}

void WarningMessController::declareFields(FieldList& fields) {
    // Without this call, the fields declared by the base class would be missing from the list.
    PopUpsController::declareFields(fields);
    fields.ref("caption", caption);
    fields.ref("message", message);
    fields.ref("yesButton", yesButton);
    fields.ref("noButton", noButton);
    fields.ref("cancelButton", cancelButton);
}

} // namespace Torvik
