#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace slotkit {

class PopUpsController;

// A scene button's component that shows a window through the scene's GuiController.
class ShowGuiPopUp : public engine::Cloneable<ShowGuiPopUp> {
public:
    void showPopUp(PopUpsController* popup) const;
};

} // namespace slotkit
