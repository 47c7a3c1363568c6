/*
 * Leaves the scene for backScene on Escape or a button click, both through Back(). awake() claims
 * the shared instance and onDestroy() gives it up.
 */
#include "slotkit/BackButton.h"

#include "engine/input/Input.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "slotkit/KitNavigation.h"

namespace slotkit {

void BackButton::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("backScene", backScene);
}

void BackButton::awake() {
    // A duplicate returns before it claims the instance or listens to the button.
    if (s_instance && s_instance.get() != this) {
        engine::Object::destroy(gameObject());
        return;
    }
    s_instance = this;
    if (auto* button = gameObject()->getComponent<engine::Button>()) {
        const engine::Ref<BackButton> self(this);
        button->onClick.addListener([self] {
            if (self)
                self->Back();
        });
    }
}

void BackButton::onDestroy() {
    // A destroyed duplicate must not clear the survivor's registration.
    if (s_instance.get() == this)
        s_instance = nullptr;
}

void BackButton::update() {
    if (engine::Input::getKeyDown(Qt::Key_Escape))
        Back();
}

// One scene change per visit: a second press while the next scene loads asks for nothing more.
void BackButton::Back() {
    KitNavigation* navigation = KitNavigation::instance();
    if (m_leaving || backScene.isEmpty() || !navigation)
        return;
    // Set only once the change can really be asked for, so a press without navigation or scene
    // name does not use up the visit.
    m_leaving = true;
    navigation->openScene(backScene);
}

} // namespace slotkit
