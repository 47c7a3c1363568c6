/*
 * Brings two kinds of input, a Button's click and a touch release, to the one toggle in press(),
 * which redraws before it tells the listeners. SetPressed() and Release() set the state from
 * outside and redraw without raising clickEvent.
 */
#include "slotkit/SceneButton.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace slotkit {

void SceneButton::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("image", image);
    fields.value("Pressed", m_pressed);
}

void SceneButton::awake() {
    if (auto* button = gameObject()->getComponent<engine::Button>()) {
        // The listener keeps a Ref and tests it at click time instead of capturing a bare this.
        const engine::Ref<SceneButton> self(this);
        button->onClick.addListener([self] {
            if (self)
                self->press();
        });
    }
    show();
}

void SceneButton::press() {
    m_pressed = !m_pressed;
    show();
    clickEvent.invoke(this);
}

void SceneButton::PointerUp(const TouchPadEventArgs& touch) {
    TouchPadMessageTarget::PointerUp(touch);
    if (touch.target.get() == gameObject())
        press();
}

void SceneButton::SetPressed() {
    m_pressed = true;
    show();
}

void SceneButton::Release() {
    m_pressed = false;
    show();
}

void SceneButton::show() {
    if (!image)
        return;
    // A null sprite for the new state leaves the picture as it was.
    const engine::Sprite& sprite = m_pressed ? pressedSprite : normalSprite;
    if (!sprite.isNull())
        image->setSprite(sprite);
}

} // namespace slotkit
