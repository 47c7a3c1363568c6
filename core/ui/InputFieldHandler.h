#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class InputField;
}

namespace core {

// Logs when the input field on its object gains and loses focus.
class InputFieldHandler : public engine::Cloneable<InputFieldHandler>,
                          public engine::ISelectHandler,
                          public engine::IDeselectHandler {
public:
    engine::Ref<engine::InputField> inputField;

    void onSelect() override;
    void onDeselect() override;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace core
