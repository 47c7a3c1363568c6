#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace cardtables {

// The poker deal: when enabled, the hole cards turn to the card back and leave the dealer spot one after
// another for their places; the board reveal deals the flop, the turn and the river the same way. The
// moves overlap.
class PattiAnim : public engine::Cloneable<PattiAnim> {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    void MoveAllCards(const Objects& dealt, const Objects& endpos);

    engine::Ref<engine::GameObject> startPosition;
    Objects endPositions;
    float moveDuration = 1.0f;
    float delayBetweenCards = 0.5f;
    Objects cards;
    engine::Sprite backcard;
    Objects middlecards, middlecardsendPositions;
    Objects fourthcard, fourthcardendPositions;
    Objects fifthcard, fifthendPositions;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
    // A deal stopped part way leaves its cards where they are.
    void onDisable() override;

private:
    engine::Routine deal(Objects dealt, Objects endpos);
};

} // namespace cardtables
