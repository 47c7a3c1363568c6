/*
 * Writes a log line on each focus change, naming the object this component sits on; the inputField
 * reference is declared for the scene but not read by the handlers.
 */
#include "core/ui/InputFieldHandler.h"

#include "core/Log.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectMap.h"
#include "engine/ui/InputField.h"

namespace core {

void InputFieldHandler::onSelect() {
    qCInfo(lcCore).noquote() << "Input field focused: " + gameObject()->name();
}

void InputFieldHandler::onDeselect() {
    qCInfo(lcCore).noquote() << "Input field unfocused: " + gameObject()->name();
}

void InputFieldHandler::declareFields(engine::FieldList& fields) {
    fields.ref("inputField", inputField);
}

} // namespace core
