/*
 * Ties a lobby button to a scene: start() hooks the press and applies the stored lock state,
 * SetLocked() updates what the player sees, and Click() navigates.
 */
#include "slotkit/LockButton.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slotkit/KitNavigation.h"

namespace slotkit {

void LockButton::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("button", button);
    fields.ref("lockObject", lockObject);
    fields.value("sceneKey", sceneKey);
    fields.value("unlockLevel", unlockLevel);
    fields.value("IsLocked", m_locked);
}

void LockButton::start() {
    if (button) {
        const engine::Ref<LockButton> self(this);
        // The listener holds a Ref and tests it on each press, so a press after this component is
        // gone does nothing.
        button->onClick.addListener([self] {
            if (self)
                self->Click();
        });
    }
    // Brings the button, lock picture and text in line with the stored flag before the first
    // press.
    SetLocked(m_locked);
}

void LockButton::SetLocked(bool locked) {
    m_locked = locked;
    if (button)
        button->setInteractable(!locked);
    if (lockObject)
        lockObject->setActive(locked);
    if (lockText)
        lockText->setText(QStringLiteral("Unlocks at level %1").arg(unlockLevel));
}

void LockButton::Click() {
    // Click() is public, so the lock is tested here too and not left to the button's interactable
    // flag.
    if (m_locked || sceneKey.isEmpty())
        return;
    if (KitNavigation* navigation = KitNavigation::instance())
        navigation->openScene(sceneKey);
}

} // namespace slotkit
