#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace roulette {

class BetSpace;

// One bet the server booked: where it lies, its code and its stake.
struct BetFootprint {
    engine::Ref<BetSpace> betSpace;
    int code = 0;
    int value = 0;
};

// The round's booked bets, newest last. It only follows the server's replies: a footprint is added for a
// booked bet, and the table is cleared or a bet taken off only after the server has taken it back.
class BetPool : public engine::Cloneable<BetPool> {
public:
    void Add(BetSpace* space, int code, int value);
    // Clears every space that holds a bet of the round and forgets the footprints.
    void Clear();
    // Takes the newest bet off its space and forgets it.
    void Undo();
    // The round is settled: a new round starts with no footprints.
    void ResetStatus();

    const std::vector<BetFootprint>& footprints() const { return _BetFootprints; }
    bool empty() const { return _BetFootprints.empty(); }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    std::vector<BetFootprint> _BetFootprints;
    std::vector<engine::Ref<BetSpace>> _BetsList;
};

} // namespace roulette
