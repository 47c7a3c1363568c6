#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"

namespace Torvik {

class PopUpsController;

// A scene button's component that shows a window through the scene's GuiController.
class ShowGuiPopUp : public Cloneable<ShowGuiPopUp> {
public:
    void ShowPopUp(PopUpsController* popup) const;
};

} // namespace Torvik
