/*
 * Draws one entry of popUps at random and hands it to the current GuiController.
 */
#include "core/ShowRandomGuiPopUp.h"

#include "core/GuiController.h"
#include "core/PopUpsController.h"
#include "engine/FieldList.h"
#include "engine/RandomSource.h"

namespace Torvik {

void ShowRandomGuiPopUp::ShowRandomPopUp() const {
    GuiController* gui = GuiController::Instance();
    // An empty list must be ruled out before the draw, as it has no valid index.
    if (!gui || popUps.empty())
        return;
    const int index = RandomSource::shared().range(0, int(popUps.size()));
    gui->ShowPopUp(popUps[std::size_t(index)].get());
}

void ShowRandomGuiPopUp::declareFields(FieldList& fields) {
    fields.refs("popUps", popUps);
}

} // namespace Torvik
