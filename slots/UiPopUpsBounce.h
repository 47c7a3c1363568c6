#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace slots {

// A pop-up that opens with a bounce after Delay seconds of real time, over the dimming panel, and with kill
// set closes by itself KillDelay seconds later. It sits on an object that stays active, not on the pop-up.
class UiPopUpsBounce : public engine::Cloneable<UiPopUpsBounce> {
public:
    void ShowPopup();

    engine::Ref<engine::GameObject> thisPopUp;
    engine::Ref<engine::GameObject> mainPopUpPanel;
    bool kill{true};
    float Delay{0};
    float KillDelay{1.5f};

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine show();
    void scaleTo(float from, float to, bool closing);
};

} // namespace slots
