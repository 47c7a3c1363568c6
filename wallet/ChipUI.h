#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wallet {

// One deposit plan's chip: its price, its bonus badge and the button that chooses it.
class ChipUI : public engine::Cloneable<ChipUI> {
public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> percentage;
    engine::Ref<engine::Button> chipButton;
    engine::Ref<engine::GameObject> percentageobj;
    // The chip's background, white unless chosen.
    engine::Ref<engine::Image> background;

protected:
    void declareFields(engine::FieldList& fields) override {
        fields.ref("coinText", coinText);
        fields.ref("percentage", percentage);
        fields.ref("chipButton", chipButton);
        fields.ref("percentageobj", percentageobj);
        fields.ref("background", background);
    }
};

} // namespace wallet
