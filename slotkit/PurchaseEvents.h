#pragma once

#include "engine/scene/Cloneable.h"
#include "slotkit/ShopThingData.h"

namespace slotkit {

// What a purchase's answer does: a bought product's coins go into the purse with a message; a refused one
// changes nothing but its message.
class PurchaseEvents : public engine::Cloneable<PurchaseEvents> {
public:
    void AddCoins(const ShopThingData& product);
    void PurchaseFailed(const ShopThingData& product, const QString& reason);
};

} // namespace slotkit
