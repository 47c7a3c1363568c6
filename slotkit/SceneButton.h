#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"
#include "slotkit/TouchPadMessageTarget.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace slotkit {

// A scene button that toggles between its pressed and released pictures on each press and reports the
// press with itself (the hold feature's reel buttons). A press is a release over it of a touch pad's finger
// that went down on it, or the click of a button on its object (one or the other, not both).
class SceneButton : public engine::Cloneable<SceneButton, TouchPadMessageTarget> {
public:
    engine::Ref<engine::Image> image;
    engine::Sprite normalSprite;
    engine::Sprite pressedSprite;
    engine::Listeners<SceneButton*> clickEvent;

    bool Pressed() const { return m_pressed; }
    void SetPressed();
    void Release();
    // A press: the state turns over, then the click is reported.
    void press();
    void PointerUp(const TouchPadEventArgs& touch) override;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;

private:
    void show();

    bool m_pressed = false;
};

} // namespace slotkit
