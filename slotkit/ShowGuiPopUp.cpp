/*
 * Passes a window to the current GuiController and does nothing when there is none.
 */
#include "slotkit/ShowGuiPopUp.h"

#include "slotkit/GuiController.h"

namespace slotkit {

void ShowGuiPopUp::showPopUp(PopUpsController* popup) const {
    if (GuiController* gui = GuiController::instance())
        gui->showPopUp(popup);
}

} // namespace slotkit
