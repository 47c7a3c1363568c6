#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "wallet/DepositRecords.h"

namespace wallet {

// The crypto order for a coin the player names: the server answers with an address, shown with its QR
// code (drawn on the device) and the amount to pay there.
class QRCodeScanner : public engine::Cloneable<QRCodeScanner> {
public:
    void placeOrder();

    // Set by the scene.
    engine::Ref<engine::Image> qrCodeImage;
    engine::Ref<engine::InputField> coinsinputfield;
    engine::Ref<engine::Text> addresstext;
    engine::Ref<engine::Text> paynowtext;
    engine::Ref<engine::Button> placeOrderButton;
    engine::Sprite defaultss;
    // The last order's reply.
    PaymentData paymentdata;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;

private:
    engine::Routine order(QString coin);
    void showOrder(bool shown);

    bool m_sending = false;
};

} // namespace wallet
