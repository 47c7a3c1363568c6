#pragma once

#include "crash/aviator/AviatorRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace crash {

// One row of the all-bets or my-bets list: the player's name and picture, the stake, the win and a coin.
class AviatorAllHistoryPrefab : public engine::Cloneable<AviatorAllHistoryPrefab> {
public:
    // An all-bets row shows a random avatar of the picture cache, a my-bets row the player's own picture;
    // both a random coin of coins.
    void setText(const AviatorgamehistorGameData& row, const std::vector<engine::Sprite>& coins, bool isAll);

    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Text> winningAmount;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Image> coin;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace crash
