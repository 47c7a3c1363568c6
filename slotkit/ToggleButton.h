#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
} // namespace engine

namespace slotkit {

// A button with two faces: each click flips it, shows the face of its new state and tells its listeners.
class ToggleButton : public engine::Cloneable<ToggleButton, engine::Button> {
public:
    engine::Ref<engine::GameObject> onFace;
    engine::Ref<engine::GameObject> offFace;
    engine::Listeners<bool> onToggle;

    bool isOn() const { return m_isOn; }
    // Sets the state without telling the listeners (the scene's own setup).
    void setIsOn(bool on);

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void onPointerClick(engine::PointerEventData& event) override;

private:
    void showFace() const;
    bool m_isOn = true;
};

} // namespace slotkit
