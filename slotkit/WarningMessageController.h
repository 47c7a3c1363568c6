#pragma once

#include "engine/scene/Ref.h"
#include "slotkit/MessageAnswer.h"
#include "slotkit/PopUpsController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace slotkit {

// A message box: a caption, a message and up to three buttons, each closing the box with its answer.
class WarningMessageController : public engine::Cloneable<WarningMessageController, PopUpsController> {
public:
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Button> cancelButton;
    MessageAnswer Answer = MessageAnswer::None;

    void yesClick();
    void cancelClick();
    void noClick();

    QString Caption() const;
    void setCaption(const QString& text);
    QString Message() const;
    void setMessage(const QString& text);
    // Sets both texts and shows only the buttons asked for.
    void SetMessage(const QString& caption, const QString& message, bool yesButtonActive,
                    bool cancelButtonActive, bool noButtonActive);

protected:
    void declareFields(engine::FieldList& fields) override;
    // Wires the buttons' clicks to the answers.
    void awake() override;

private:
    void answer(MessageAnswer value);
};

} // namespace slotkit
