#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace slotkit {

// A pay line's touch target: its picture shows whether the line is selected, and a tap while interactable
// is reported with itself.
class LineButtonBehavior : public engine::Cloneable<LineButtonBehavior> {
public:
    engine::Sprite normalSprite;
    engine::Sprite pressedSprite;
    engine::Ref<engine::Image> spriteRenderer;
    bool interactable = true;
    engine::Listeners<LineButtonBehavior*> clickEvent;

    // The pressed picture for a selected line, the normal one otherwise.
    void Refresh(bool lineSelected);
    void SetSprites(const engine::Sprite& normal, const engine::Sprite& pressed);
    bool Selected() const { return m_selected; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;

private:
    bool m_selected = false;
};

} // namespace slotkit
