#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace slotkit {

class PopUpsController;

// A scene button's component that shows one of its windows, picked at random.
class ShowRandomGuiPopUp : public engine::Cloneable<ShowRandomGuiPopUp> {
public:
    std::vector<engine::Ref<PopUpsController>> popUps;

    void showRandomPopUp() const;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace slotkit
