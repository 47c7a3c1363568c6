#include "slotkit/ShowRandomGuiPopUp.h"

#include "engine/ObjectMap.h"
#include "engine/RandomSource.h"
#include "slotkit/GuiController.h"
#include "slotkit/PopUpsController.h"

namespace Torvik {

void ShowRandomGuiPopUp::ShowRandomPopUp() const {
    GuiController* gui = GuiController::Instance();
    if (!gui || popUps.empty())
        return;
    const int index = RandomSource::shared().range(0, int(popUps.size()));
    gui->ShowPopUp(popUps[std::size_t(index)].get());
}

void ShowRandomGuiPopUp::remapReferences(const ObjectMap& copies) {
    for (Ref<PopUpsController>& popup : popUps)
        copies.remap(popup);
}

} // namespace Torvik
