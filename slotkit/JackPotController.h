#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace slotkit {

class CoinProcAnim;

// The jackpot board of a scene: its title and amount texts, its coin fountains, and the pictures shown while
// a win is displayed.
class JackPotController : public engine::Cloneable<JackPotController> {
public:
    engine::Ref<engine::Text> jackPotTitle;
    engine::Ref<engine::Text> jackPotAmount;
    std::vector<engine::Ref<CoinProcAnim>> coinsFountains;
    std::vector<engine::Ref<engine::GameObject>> winRenderers;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace slotkit
