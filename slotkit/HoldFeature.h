#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Text;
}

namespace slotkit {

class SceneButton;

// Lets the player hold reels (one button per reel) for a bet multiplier; held reels keep their strip
// position on the next spin. At most maxHold reels are held: a further one releases the oldest.
class HoldFeature : public engine::Cloneable<HoldFeature> {
public:
    std::vector<engine::Ref<engine::Text>> multiplierText;
    std::vector<engine::Ref<SceneButton>> holdButtons;
    int maxHold = 2;
    int betMultiplier_1 = 2;
    int betMultiplier_2 = 4;
    int betMultiplier_3 = 6;
    int betMultiplier_4 = 8;
    engine::Listeners<int> ChangeBetMultiplierEvent;

    int Length() const { return int(holdButtons.size()); }
    const std::vector<bool>& GetHoldReels() const { return m_holdReels; }
    int GetMultiplier() const;
    int multiplier() const { return m_multiplier; }
    void ClickEvenHandler(SceneButton* button);

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    std::vector<engine::Ref<SceneButton>> m_pressed;
    std::vector<bool> m_holdReels;
    int m_multiplier = 1;
};

} // namespace slotkit
