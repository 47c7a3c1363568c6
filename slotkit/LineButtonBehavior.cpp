/*
 * Turns clicks on a button into clickEvent and keeps the picture in step with the selection. The
 * selection comes from outside through Refresh, so a click by itself only reports.
 */
#include "slotkit/LineButtonBehavior.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace slotkit {

void LineButtonBehavior::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("spriteRenderer", spriteRenderer);
    fields.value("interactable", interactable);
    fields.value("Selected", m_selected);
}

void LineButtonBehavior::awake() {
    if (auto* button = gameObject()->getComponent<engine::Button>()) {
        const engine::Ref<LineButtonBehavior> self(this);
        // interactable is read at each click, so changing it later takes effect without adding the
        // listener again.
        button->onClick.addListener([self] {
            if (self && self->interactable)
                self->clickEvent.invoke(self.get());
        });
    }
}

void LineButtonBehavior::Refresh(bool lineSelected) {
    m_selected = lineSelected;
    if (spriteRenderer)
        spriteRenderer->setSprite(lineSelected ? pressedSprite : normalSprite);
}

void LineButtonBehavior::SetSprites(const engine::Sprite& normal, const engine::Sprite& pressed) {
    normalSprite = normal;
    pressedSprite = pressed;
    // Redrawn with the stored state, or the old sprite would stay until the next Refresh.
    Refresh(m_selected);
}

} // namespace slotkit
