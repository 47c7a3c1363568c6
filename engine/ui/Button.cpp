/*
 * Passes a click on to the onClick listeners while isInteractable() holds.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(PointerEventData&) {
    if (isInteractable())
        onClick.invoke();
}

} // namespace engine
