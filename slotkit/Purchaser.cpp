/*
 * Looks a product up by id, asks the current store to sell it and passes the answer to the
 * purchase events, with m_busy set from before the request until the answer.
 */
#include "slotkit/Purchaser.h"

#include "engine/scene/FieldList.h"
#include "slotkit/Log.h"
#include "slotkit/ProductStore.h"
#include "slotkit/PurchaseEvents.h"

namespace slotkit {

void Purchaser::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("events", events);
    fields.value("busy", m_busy);
}

const ShopThingData* Purchaser::product(const QString& id) const {
    for (const ShopThingData& item : products)
        if (item.id == id)
            return &item;
    return nullptr;
}

void Purchaser::BuyProductID(const QString& id) {
    const ShopThingData* found = product(id);
    if (!found) {
        qCWarning(lcSlotKit) << "Unknown product" << id;
        return;
    }
    if (m_busy)
        return;
    // Set before the call, because a store may answer before purchase() returns; set afterwards,
    // the flag would stay true and block later purchases.
    m_busy = true;
    // A copy, because found points into products, which may change before the answer comes.
    const ShopThingData bought = *found;
    const engine::Ref<Purchaser> self(this);
    ProductStore::instance().purchase(bought, [self, bought](bool ok, const QString& reason) {
        if (!self)
            return;
        // Cleared before the events run, and also when events is unset, so the shop can take the
        // next purchase.
        self->m_busy = false;
        if (!self->events)
            return;
        if (ok)
            self->events->AddCoins(bought);
        else
            self->events->PurchaseFailed(bought, reason);
    });
}

} // namespace slotkit
