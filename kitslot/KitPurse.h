#pragma once

#include "core/build/SceneLayout.h"
#include "kitslot/SceneData.h"
#include "slotkit/SlotPlayer.h"

#include <algorithm>

namespace kitslot {

// The purse's stored key: the kit scenes' own play coins.
inline const QString CoinsKey = QStringLiteral("tv_slot_coins");

// The purse every kit scene shares: the play coins on their own stored key, and the level kept across
// visits, so a level's reward is paid once.
inline slotkit::SlotPlayer* addPurse(engine::GameObject* root, const core::SceneLayout& layout) {
    auto* purse = root->addComponent<slotkit::SlotPlayer>();
    purse->coinsKey = CoinsKey;
    purse->saveData = true;
    purse->defCoinsCount =
        engine::Money::fromWhole(std::max(SceneData::number(layout.data(), "coins", 1000), 0));
    return purse;
}

} // namespace kitslot
