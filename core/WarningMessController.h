#pragma once

#include "core/MessageAnswer.h"
#include "core/PopUpsController.h"
#include "engine/Ref.h"

class Button;
class Text;

namespace Torvik {

// A message box: a caption, a message and up to three buttons, each closing the box with its answer.
class WarningMessController : public Cloneable<WarningMessController, PopUpsController> {
public:
    Ref<Text> caption;
    Ref<Text> message;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Button> cancelButton;
    MessageAnswer Answer = MessageAnswer::None;

    void Yes_Click();
    void Cancel_Click();
    void No_Click();

    QString Caption() const;
    void setCaption(const QString& text);
    QString Message() const;
    void setMessage(const QString& text);
    // Sets both texts and shows only the buttons asked for.
    void SetMessage(const QString& caption, const QString& message, bool yesButtonActive,
                    bool cancelButtonActive, bool noButtonActive);

protected:
    void declareFields(FieldList& fields) override;
    // Wires the buttons' clicks to the answers.
    void awake() override;

private:
    void answer(MessageAnswer value);
};

} // namespace Torvik
