/*
 * Forwards a window to the current GuiController, doing nothing when there is none.
 */
#include "core/ShowGuiPopUp.h"

#include "core/GuiController.h"

namespace Torvik {

void ShowGuiPopUp::ShowPopUp(PopUpsController* popup) const {
    if (GuiController* gui = GuiController::Instance())
        gui->ShowPopUp(popup);
}

} // namespace Torvik
