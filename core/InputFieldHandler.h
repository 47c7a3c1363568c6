#pragma once

#include "engine/Cloneable.h"
#include "engine/EventHandlers.h"
#include "engine/Ref.h"

class InputField;

// Logs when the input field on its object gains and loses focus.
class InputFieldHandler : public Cloneable<InputFieldHandler>,
                          public ISelectHandler,
                          public IDeselectHandler {
public:
    Ref<InputField> inputField;

    void onSelect() override;
    void onDeselect() override;

protected:
    void declareFields(FieldList& fields) override;
};
