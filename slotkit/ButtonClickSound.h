#pragma once

#include "engine/scene/Cloneable.h"

namespace slotkit {

// Adds the sound master's click sound to the Button on its object, once.
class ButtonClickSound : public engine::Cloneable<ButtonClickSound> {
protected:
    void start() override;

private:
    bool m_added = false;
};

} // namespace slotkit
