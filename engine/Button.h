#pragma once

#include "engine/Cloneable.h"
#include "engine/Listeners.h"
#include "engine/Selectable.h"

// A widget that calls its click listeners when a player presses and releases it while it is interactable.
class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    Listeners<> onClick;

protected:
    void onPointerClick(PointerEventData& event) override;
};
