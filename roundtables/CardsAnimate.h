#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"

#include <vector>

namespace engine {
class Image;
} // namespace engine

namespace roundtables {

// A slot reel of three stacked cards behind a mask: it spins and lands with the middle card showing
// main_card.
class CardsAnimate : public engine::Cloneable<CardsAnimate> {
public:
    static constexpr float animationDuration = 2.0f;
    static constexpr int loopCount = 10;

    // Top to bottom; the middle one is the card that counts.
    std::vector<engine::Ref<engine::Image>> cards;
    // The distance between two cards' centres.
    float cell = 100.0f;

    void startSlotAnimation(const engine::Sprite& face);
    // Shows the face on the middle card at once.
    void setMiddleSprite(const engine::Sprite& face);
    void resetCardsToFinalPositions();
    // Back to three face-down cards.
    void clear();
    bool spinning() const { return m_spin.isRunning(); }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine spin();

    engine::Sprite m_mainCard;
    engine::RoutineHandle m_spin;
};

} // namespace roundtables
