#pragma once

#include "engine/scene/Ref.h"
#include "slotkit/PopUpsController.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace slotkit {

class DealSaleController;
class Purchaser;

// The deal's window: the rest time of the running period, counting down every frame, and while the deal
// works the offered product with its buy button.
class DealSaleGUIController : public engine::Cloneable<DealSaleGUIController, PopUpsController> {
public:
    engine::Ref<DealSaleController> controller;
    engine::Ref<Purchaser> purchaser;
    engine::Ref<engine::Text> captionText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> productText;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> closeButton;

    // Hours, minutes and seconds as "{0:00}:{1:00}:{2:00}"; hours past 99 keep all their digits.
    static QString restText(qint64 seconds);

    void Buy();

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void update() override;
};

} // namespace slotkit
