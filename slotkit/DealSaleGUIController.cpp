/*
 * Shows the deal's state by polling: update() reads the controller and the purchaser anew each
 * time and sets the texts and the buy button from them, keeping no copy of its own. awake() wires
 * the buttons and fills the window once. A click on the buy button goes through Buy() to the
 * purchaser with the stored product id.
 */
#include "slotkit/DealSaleGUIController.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slotkit/DealSaleController.h"
#include "slotkit/Purchaser.h"
#include "slotkit/TimeSpanHolder.h"

#include <algorithm>

namespace slotkit {

// Whole hours, so a period of a day or more does not wrap.
QString DealSaleGUIController::restText(qint64 seconds) {
    const TimeSpanHolder rest = TimeSpanHolder::FromSeconds(seconds);
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, which gives "26:03:04".
    return QStringLiteral("%1:%2:%3")
        .arg(rest.days * 24 + rest.hours, 2, 10, QLatin1Char('0'))
        .arg(rest.minutes, 2, 10, QLatin1Char('0'))
        .arg(rest.seconds, 2, 10, QLatin1Char('0'));
}

void DealSaleGUIController::declareFields(engine::FieldList& fields) {
    PopUpsController::declareFields(fields);
    fields.ref("controller", controller);
    fields.ref("purchaser", purchaser);
    fields.ref("captionText", captionText);
    fields.ref("timerText", timerText);
    fields.ref("productText", productText);
    fields.ref("buyButton", buyButton);
    fields.ref("closeButton", closeButton);
}

void DealSaleGUIController::awake() {
    PopUpsController::awake();
    // The listeners hold a Ref and test it before use, so an event that comes after the window is
    // gone does nothing.
    const engine::Ref<DealSaleGUIController> self(this);
    if (buyButton)
        buyButton->onClick.addListener([self] {
            if (self)
                self->Buy();
        });
    if (closeButton)
        closeButton->onClick.addListener([self] {
            if (self)
                self->closeWindow();
        });
    // Refreshes on opening as well, since the button's state depends on isVisible() and
    // isClosing().
    openEvent.addListener([self](PopUpsController*) {
        if (self)
            self->update();
    });
    update();
}

void DealSaleGUIController::Buy() {
    // Checks the period again, as the deal may have ended since the button was last set.
    if (controller && controller->IsWorking() && purchaser)
        purchaser->BuyProductID(DealSaleController::DealProductID());
}

void DealSaleGUIController::update() {
    const bool working = controller && controller->IsWorking();
    if (captionText)
        captionText->setText(working ? QStringLiteral("Deal ends in") : QStringLiteral("Next deal in"));
    if (timerText)
        timerText->setText(restText(controller ? controller->RestTime() : 0));
    // Null while paused, without a purchaser, or when the purchaser does not return a product for
    // the stored id.
    const ShopThingData* product =
        working && purchaser ? purchaser->product(DealSaleController::DealProductID()) : nullptr;
    if (productText)
        productText->setText(product ? product->label() : QString());
    // The order matters: a product is found only through a purchaser, so the null test also guards
    // the busy() call.
    if (buyButton)
        buyButton->setInteractable(product != nullptr && !purchaser->busy() && isVisible() && !isClosing());
}

} // namespace slotkit
