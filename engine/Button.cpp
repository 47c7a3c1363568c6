#include "engine/Button.h"

void Button::onPointerClick(PointerEventData&) {
    if (isInteractable())
        onClick.invoke();
}

void Button::inspect(QJsonObject& state) const {
    state["interactable"] = isInteractable();
}
