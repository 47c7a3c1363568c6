/*
 * Draws an index into the list and hands that window to the current GuiController. Without a
 * controller or with an empty list it returns before a random number is drawn.
 */
#include "slotkit/ShowRandomGuiPopUp.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "slotkit/GuiController.h"
#include "slotkit/PopUpsController.h"

namespace slotkit {

void ShowRandomGuiPopUp::showRandomPopUp() const {
    GuiController* gui = GuiController::instance();
    if (!gui || popUps.empty())
        return;
    const int index = engine::RandomSource::shared().range(0, int(popUps.size()));
    gui->showPopUp(popUps[std::size_t(index)].get());
}

void ShowRandomGuiPopUp::declareFields(engine::FieldList& fields) {
    fields.refs("popUps", popUps);
}

} // namespace slotkit
