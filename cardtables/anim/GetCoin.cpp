/*
 * Picks landing spots for flying chips and clears the chips that Coinanim::awake() registered.
 */
#include "cardtables/anim/GetCoin.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"

namespace cardtables {

// Coinanim::update() takes a null result as no flight.
engine::GameObject* GetCoin::coin() const {
    if (coins.empty())
        return nullptr;
    return coins[size_t(engine::RandomSource::shared().range(0, int(coins.size())))].get();
}

void GetCoin::clearCoins() {
    // Chips that are already gone are skipped. Emptying the list afterwards keeps the next game
    // from handling this one's chips again.
    for (const engine::Ref<engine::GameObject>& chip : coinstodelete)
        if (chip)
            engine::Object::destroy(chip.get());
    coinstodelete.clear();
}

void GetCoin::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("coins", coins);
    fields.refs("coinstodelete", coinstodelete);
}

} // namespace cardtables
