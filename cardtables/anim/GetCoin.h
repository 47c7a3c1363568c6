#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace cardtables {

// The pot: the spots where chips may lie, and the chips a game put there.
class GetCoin : public engine::Cloneable<GetCoin> {
public:
    // A spot picked uniformly at random; null when there are none.
    engine::GameObject* coin() const;
    // Destroys the chips a game put in the pot.
    void clearCoins();

    std::vector<engine::Ref<engine::GameObject>> coins;
    std::vector<engine::Ref<engine::GameObject>> coinstodelete;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace cardtables
