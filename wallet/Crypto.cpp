/*
 * Runs one crypto order per showing of the panel. Enabling it resets the picture and hides the
 * address, then starts a routine that posts the amount and coin and fills the address, the pay
 * text and the QR code from the reply. m_Amount and m_coin must be set before the panel is
 * enabled, as that routine reads them for its post. A visit counter ties each routine to the
 * showing that started it.
 */
#include "wallet/Crypto.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "wallet/DepositRecords.h"
#include "wallet/Log.h"
#include "wallet/QRCodeHelper.h"

namespace wallet {

void Crypto::awake() {
    if (amounttext) {
        const engine::Ref<Crypto> self(this);
        // Typed text goes into the same label that a successful order writes, so whichever comes
        // later is what shows.
        amounttext->onValueChanged.addListener([self](const QString& typed) {
            if (self && self->paynowtext)
                self->paynowtext->setText(typed);
        });
    }
}

void Crypto::setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->setActive(active);
}

void Crypto::onEnable() {
    // The former order's picture and address go first, so they cannot be taken for the new order's
    // while its reply is on the way.
    if (qrCodeImage)
        qrCodeImage->setSprite(defaultss);
    setActive(loading, false);
    if (addresstext)
        setActive(engine::Ref<engine::GameObject>(addresstext->gameObject()), false);
    setActive(copy, false);
    setActive(loading, true);
    startRoutine(order(++m_visit));
}

engine::Routine Crypto::order(int visit) {
    const engine::Task<PaymentData> call =
        core::APIManager::post<PaymentData>(core::Configuration::adminUrl("/api/Plan/Place_Order_NowPayment"),
                                            {{"user_id", core::Configuration::getId()},
                                             {"token", core::Configuration::getToken()},
                                             {"amount", m_Amount},
                                             {"coin", m_coin}});
    std::optional<PaymentData> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet).noquote() << "Error: " + error.message();
        core::CommonUtil::showToast(QStringLiteral("Could not reach the server, please try again"));
    }
    // A reply counts only for the showing that asked: if the panel is reopened while visit 1
    // waits, m_visit is 2 and the first reply is dropped, leaving the labels to the second order.
    if (!reply || visit != m_visit || !isActiveAndEnabled())
        co_return;
    if (reply->code != 200) {
        core::CommonUtil::showToast(reply->message);
        co_return;
    }
    if (addresstext) {
        addresstext->setText(reply->pay_address);
        addresstext->gameObject()->setActive(true);
    }
    setActive(copy, true);
    if (paynowtext) {
        paynowtext->setText(QStringLiteral("Pay now ") + reply->pay_amount.toText() + u' ' +
                            reply->coin_type);
        paynowtext->gameObject()->setActive(true);
    }
    if (qrCodeImage) {
        // The code is drawn from the same pay_address as the label, so scanning and copying lead
        // to one address.
        qrCodeImage->setSprite(QRCodeHelper::getQRCodeAsTexture2D(reply->pay_address, 20));
        qrCodeImage->gameObject()->setActive(true);
    }
    setActive(loading, false);
}

void Crypto::copytext() {
    // The label holds the address for copying; without a label the clipboard gets an empty text.
    engine::Platform::instance().setClipboardText(addresstext ? addresstext->text() : QString());
    core::CommonUtil::showToast(QStringLiteral("Address Copied"));
}

void Crypto::declareFields(engine::FieldList& fields) {
    fields.ref("amounttext", amounttext);
    fields.ref("qrCodeImage", qrCodeImage);
    fields.ref("loading", loading);
    fields.ref("copy", copy);
    fields.ref("addresstext", addresstext);
    fields.ref("paynowtext", paynowtext);
    fields.value("m_Amount", m_Amount);
    fields.value("m_coin", m_coin);
}

} // namespace wallet
