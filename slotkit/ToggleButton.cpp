/*
 * Keeps a two-state button's faces in step with its state. Loading, clicks and outside calls to
 * setIsOn() all end in showFace(), which tolerates a missing face.
 */
#include "slotkit/ToggleButton.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"

namespace slotkit {

void ToggleButton::declareFields(engine::FieldList& fields) {
    Button::declareFields(fields);
    fields.ref("onFace", onFace);
    fields.ref("offFace", offFace);
    fields.value("isOn", m_isOn);
}

void ToggleButton::start() {
    showFace();
}

void ToggleButton::setIsOn(bool on) {
    m_isOn = on;
    showFace();
}

void ToggleButton::onPointerClick(engine::PointerEventData& event) {
    if (!isInteractable())
        return;
    // Flipped before the base handling and onToggle, so whatever they call already reads the new
    // isOn().
    setIsOn(!m_isOn);
    Button::onPointerClick(event);
    onToggle.invoke(m_isOn);
}

void ToggleButton::showFace() const {
    if (onFace)
        onFace->setActive(m_isOn);
    if (offFace)
        offFace->setActive(!m_isOn);
}

} // namespace slotkit
