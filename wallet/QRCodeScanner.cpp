/*
 * Places a crypto order and shows where to pay it. placeOrder checks the typed coin and starts
 * order, which posts it, waits, and on code 200 fills in the address, the amount and a QR code
 * drawn from the address. m_sending spans the request, so a second press does nothing until a
 * reply or a failure arrives. Enabling the panel resets the button and the picture and hides the
 * order's texts.
 */
#include "wallet/QRCodeScanner.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "wallet/Log.h"
#include "wallet/QRCodeHelper.h"

namespace wallet {

// Closing the panel ends an order in flight with it: the next opening starts clear.
void QRCodeScanner::onEnable() {
    m_sending = false;
    if (placeOrderButton)
        placeOrderButton->setInteractable(true);
    if (qrCodeImage)
        qrCodeImage->setSprite(defaultss);
    showOrder(false);
}

void QRCodeScanner::showOrder(bool shown) {
    if (addresstext)
        addresstext->gameObject()->setActive(shown);
    if (paynowtext)
        paynowtext->gameObject()->setActive(shown);
}

void QRCodeScanner::placeOrder() {
    if (m_sending)
        return;
    const QString coin = coinsinputfield ? coinsinputfield->text().trimmed() : QString();
    if (coin.isEmpty()) {
        core::CommonUtil::showToast(QStringLiteral("Please enter the coin name"));
        return;
    }
    startRoutine(order(coin));
}

// coin is taken by value because the routine runs on after placeOrder and its local are gone.
engine::Routine QRCodeScanner::order(QString coin) {
    m_sending = true;
    if (placeOrderButton)
        placeOrderButton->setInteractable(false);
    const engine::Task<PaymentData> call =
        core::APIManager::post<PaymentData>(core::Configuration::adminUrl("/api/Plan/Place_Order_NowPayment"),
                                            {{"user_id", core::Configuration::getId()},
                                             {"token", core::Configuration::getToken()},
                                             {"coin", coin}});
    // Stays empty when the request throws, so both outcomes pass through the release of the button
    // before the early return.
    std::optional<PaymentData> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet).noquote() << "Error: " + error.message();
        core::CommonUtil::showToast(QStringLiteral("Could not reach the server, please try again"));
    }
    m_sending = false;
    if (placeOrderButton)
        placeOrderButton->setInteractable(true);
    if (!reply)
        co_return;
    qCInfo(lcWallet).noquote() << "coin order" << reply->order_id << "code" << reply->code << reply->message;
    // Stored before the code is checked, so a refused order's reply also replaces the previous
    // one.
    paymentdata = *reply;
    if (reply->code != 200) {
        core::CommonUtil::showToast(reply->message);
        co_return;
    }
    if (addresstext)
        addresstext->setText(reply->pay_address);
    if (paynowtext)
        paynowtext->setText(QStringLiteral("Pay now ") + reply->pay_amount.toText() + u' ' +
                            reply->coin_type);
    // The QR code carries the bare address; the amount and the coin appear only in the text.
    if (qrCodeImage)
        qrCodeImage->setSprite(QRCodeHelper::getQRCodeAsTexture2D(reply->pay_address, 20));
    showOrder(true);
}

void QRCodeScanner::declareFields(engine::FieldList& fields) {
    fields.ref("qrCodeImage", qrCodeImage);
    fields.ref("coinsinputfield", coinsinputfield);
    fields.ref("addresstext", addresstext);
    fields.ref("paynowtext", paynowtext);
    fields.ref("placeOrderButton", placeOrderButton);
}

} // namespace wallet
