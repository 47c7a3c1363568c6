/*
 * Remembers a round's bets in two lists: footprints, one for each Add, let Undo step back, and the
 * distinct spaces let Clear empty each one once. ResetStatus forgets both without touching the
 * spaces.
 */
#include "roulette/BetPool.h"

#include "engine/scene/FieldList.h"
#include "roulette/BetSpace.h"

#include <algorithm>

namespace roulette {

void BetPool::Add(BetSpace* space, int code, int value) {
    const engine::Ref<BetSpace> held(space);
    _BetFootprints.push_back({held, code, value});
    if (std::find(_BetsList.begin(), _BetsList.end(), held) == _BetsList.end())
        _BetsList.push_back(held);
}

void BetPool::Clear() {
    for (const engine::Ref<BetSpace>& space : _BetsList)
        if (space)
            space->Clear();
    _BetsList.clear();
    _BetFootprints.clear();
}

void BetPool::Undo() {
    if (_BetFootprints.empty())
        return;
    // Copied, because pop_back destroys the element that is still needed below.
    const BetFootprint last = _BetFootprints.back();
    _BetFootprints.pop_back();
    // Only the stake is passed on; the space decides whether its chips go.
    if (last.betSpace)
        last.betSpace->RemoveBet(engine::Money::fromWhole(last.value));
}

void BetPool::ResetStatus() {
    _BetFootprints.clear();
    _BetsList.clear();
}

void BetPool::declareFields(engine::FieldList& fields) {
    fields.value("footprints", [this] { return int(_BetFootprints.size()); });
}

} // namespace roulette
