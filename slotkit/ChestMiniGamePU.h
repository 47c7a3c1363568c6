#pragma once

#include "engine/scene/Ref.h"
#include "slotkit/PopUpsController.h"

#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace slotkit {

class ChestBehavior;

// The chest game's window: the rewards are dealt to the chests in a random order when it wakes; the first
// chest opened adds its coins to the purse, and the others stay shut.
class ChestMiniGamePU : public engine::Cloneable<ChestMiniGamePU, PopUpsController> {
public:
    std::vector<int> rewards{100, 250, 500};
    std::vector<engine::Ref<ChestBehavior>> chests;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Button> closeButton;

    // The coins dealt to each chest: a shuffle of the rewards, repeated for more chests than rewards, 0
    // without rewards.
    static std::vector<int> deal(const std::vector<int>& rewards, int chestCount);

    // The coins won; 0 when a chest was already opened.
    int OpenChest(ChestBehavior* chest);
    bool Opened() const { return m_opened; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;

private:
    bool m_opened = false;
};

} // namespace slotkit
