#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"

#include <vector>

namespace Torvik {

class PopUpsController;

// A scene button's component that shows one of its windows, picked at random.
class ShowRandomGuiPopUp : public Cloneable<ShowRandomGuiPopUp> {
public:
    std::vector<Ref<PopUpsController>> popUps;

    void ShowRandomPopUp() const;

protected:
    void declareFields(FieldList& fields) override;
};

} // namespace Torvik
