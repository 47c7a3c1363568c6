#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

#include <vector>

namespace engine {
class Text;
}

namespace cardtables {

class GetCoin;

// One chip flight into the pot. A bet chip (coin false) leaves its grandparent, the seat, for the first of
// endPositions: each chip of cards in turn, shown as it starts its 1 s move. A pot chip (coin true) first
// opens at its start, parent growing across totalFrames frames, then glides to a chip already in the pot.
// Each chip joins the pot's chips to delete, so the table clears them with the game. Set it up before its
// object is first active: it launches then.
class Coinanim : public engine::Cloneable<Coinanim> {
public:
    static constexpr float betChipSeconds = 1.0f;
    static constexpr float potChipSeconds = 0.4f;

    // Destroys the chip a second from now.
    void destroycoin();

    engine::Ref<engine::GameObject> startPosition;
    std::vector<engine::Ref<engine::GameObject>> endPositions;
    float moveDuration = betChipSeconds;
    float delayBetweenCards = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> cards;
    int totalFrames = 0;
    int currentFrame = 0;
    engine::Ref<engine::GameObject> parent;
    bool coin = false;
    bool start = false; // the pot chip left for the pot
    QString amount;
    engine::Ref<engine::Text> text;
    // The pot the chip flies to.
    engine::Ref<GetCoin> pot;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void update() override;

private:
    void launchBetChip();
    engine::Routine moveChips(engine::Ref<engine::GameObject> target, float seconds, bool keepScale);
    engine::Routine destroyLater();
};

} // namespace cardtables
