#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace slotkit {

class Purchaser;

// One row of the shop's window: a product's name, coins and price, and its buy button.
class ShopThingHelper : public engine::Cloneable<ShopThingHelper> {
public:
    QString productId;
    engine::Ref<Purchaser> purchaser;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Button> buyButton;

    void Buy();

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void update() override;
};

} // namespace slotkit
