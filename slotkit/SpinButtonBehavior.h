#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace slotkit {

// The spin button: a click spins; with holdForAuto, holding it for 2 s asks for auto mode instead, and
// that release does not spin.
class SpinButtonBehavior : public engine::Cloneable<SpinButtonBehavior> {
public:
    static constexpr float holdSeconds = 2.0f;

    engine::Ref<engine::Text> autoText;
    engine::Ref<engine::Button> button;
    bool holdForAuto = true;
    engine::Listeners<> ClickEvent;
    engine::Listeners<bool> TrySetAutoEvent;

    // The button's text for the auto state.
    void showAuto(bool autoOn);

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    void released();

    bool m_down = false;
    bool m_autoAsked = false;
    double m_downTime = 0.0;
};

} // namespace slotkit
