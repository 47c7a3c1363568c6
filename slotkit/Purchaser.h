#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "slotkit/ShopThingData.h"

#include <vector>

namespace slotkit {

class PurchaseEvents;

// The kit's shop: buys a product through the device's store, one purchase at a time, and hands the answer
// to the purchase events.
class Purchaser : public engine::Cloneable<Purchaser> {
public:
    std::vector<ShopThingData> products;
    engine::Ref<PurchaseEvents> events;

    // Null for an unknown id.
    const ShopThingData* product(const QString& id) const;
    bool busy() const { return m_busy; }
    // "Unknown product" is logged, and nothing bought, for an id the shop does not have.
    void BuyProductID(const QString& id);

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    bool m_busy = false;
};

} // namespace slotkit
