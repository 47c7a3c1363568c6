#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A widget that calls its click listeners when a player presses and releases it while it is interactable.
class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    Listeners<> onClick;

protected:
    void onPointerClick(PointerEventData& event) override;
};

} // namespace engine
