/*
 * Writes an info log line with the object's name when focus arrives and another when it leaves,
 * without touching the field or keeping state.
 */
#include "core/InputFieldHandler.h"

#include "core/Log.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/ObjectMap.h"

void InputFieldHandler::onSelect() {
    qCInfo(lcCore).noquote() << "Input field focused: " + gameObject()->name();
}

void InputFieldHandler::onDeselect() {
    qCInfo(lcCore).noquote() << "Input field unfocused: " + gameObject()->name();
}

void InputFieldHandler::declareFields(FieldList& fields) {
    fields.ref("inputField", inputField);
}
