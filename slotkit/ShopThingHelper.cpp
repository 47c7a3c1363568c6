/*
 * Looks its product up again in every update(), so the label and the button follow the purchaser
 * without being told of changes, and turns a click into a purchase request.
 */
#include "slotkit/ShopThingHelper.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slotkit/Purchaser.h"

namespace slotkit {

void ShopThingHelper::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("productId", productId);
    fields.ref("purchaser", purchaser);
    fields.ref("labelText", labelText);
    fields.ref("buyButton", buyButton);
}

void ShopThingHelper::awake() {
    const engine::Ref<ShopThingHelper> self(this);
    if (buyButton)
        buyButton->onClick.addListener([self] {
            if (self)
                self->Buy();
        });
    update();
}

void ShopThingHelper::Buy() {
    if (purchaser)
        purchaser->BuyProductID(productId);
}

void ShopThingHelper::update() {
    // With no purchaser or no such product the label is emptied and the button disabled. A
    // non-null product implies a purchaser, so busy() below needs no check of its own.
    const ShopThingData* product = purchaser ? purchaser->product(productId) : nullptr;
    if (labelText)
        labelText->setText(product ? product->label() : QString());
    if (buyButton)
        buyButton->setInteractable(product && !purchaser->busy());
}

} // namespace slotkit
