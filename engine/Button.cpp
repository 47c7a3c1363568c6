/*
 * Passes a click on to the listeners only while interactable.
 */
#include "engine/Button.h"

void Button::onPointerClick(PointerEventData&) {
    if (isInteractable())
        onClick.invoke();
}
