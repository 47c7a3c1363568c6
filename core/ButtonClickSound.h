#pragma once

#include "engine/Cloneable.h"

namespace Torvik {

// Adds the sound master's click sound to the Button on its object, once.
class ButtonClickSound : public Cloneable<ButtonClickSound> {
protected:
    void start() override;

private:
    bool m_added = false;
};

} // namespace Torvik
