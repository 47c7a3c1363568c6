/*
 * Walks the buttons under the menu and sets whether they react; the exception is matched by object
 * name, so renaming it matters.
 */
#include "slotkit/SlotMenuController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace slotkit {

void SlotMenuController::SetControlActivity(bool activity) {
    for (engine::Button* button : gameObject()->getComponentsInChildren<engine::Button>(true))
        if (button->gameObject()->name() != QLatin1String("Menu"))
            button->setInteractable(activity);
}

} // namespace slotkit
