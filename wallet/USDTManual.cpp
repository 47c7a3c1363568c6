/*
 * Runs the panel for paying in USDT by hand. onEnable resets the form and loads the address and QR
 * picture; the buttons then copy the address, pick a screenshot, send the proof or open the
 * history. The server calls are coroutines that can outlive the showing they began in, so m_visit
 * and m_historyOpening number the openings, and a reply carrying an old number is dropped. The
 * screenshot is not kept here: it lies in a slot of the shared SpriteManager, cleared at each
 * showing and read when the proof is sent.
 */
#include "wallet/USDTManual.h"

#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "wallet/DepositRecords.h"
#include "wallet/Log.h"
#include "wallet/PaymentProof.h"
#include "wallet/WalletFormat.h"

namespace wallet {

namespace {

constexpr double LongToastSeconds = 4.0;

// Points into the SpriteManager, which keeps ownership, and is null when there is no manager.
// Callers fetch the pointer afresh and test it instead of holding on to it.
QString* screenshotSlot() {
    account::SpriteManager* pictures = account::SpriteManager::instance();
    return pictures ? &pictures->base64forimgeforusdt : nullptr;
}

} // namespace

// Brings the form back to its starting state before any call goes out, so a picture chosen for an
// earlier plan cannot be sent with this one. The add-cash screen has to set amount before the
// panel is activated, because the text to pay is made here.
void USDTManual::onEnable() {
    // A proof in flight when the panel closed ended with it.
    m_sending = false;
    if (submitButton)
        submitButton->setInteractable(true);
    if (SS_IMG)
        SS_IMG->setSprite(SS_Sprite);
    if (Ss_logo)
        Ss_logo->setActive(true);
    if (QString* slot = screenshotSlot())
        slot->clear();
    // Besides hiding the panel, this raises m_historyOpening, so a history call still under way
    // cannot open it over the new showing.
    closeHistory();
    if (AmountTxt)
        AmountTxt->setText(QStringLiteral("Please Pay ") + amount.toText() + QStringLiteral(" $"));
    // The counter is raised first and its new value handed over. If the panel is shown twice
    // quickly, the first call holds 1 while m_visit is 2, and its reply is ignored.
    startRoutine(loadAddress(++m_visit));
}

// Works in two waits: first the address and the picture's link, then the picture itself. The
// address is therefore readable while the QR code is still downloading, and stays if the download
// brings nothing.
engine::Routine USDTManual::loadAddress(int visit) {
    const engine::Task<GetQRApiResponse_USDT> call = core::APIManager::post<GetQRApiResponse_USDT>(
        core::Configuration::adminUrl("/api/Plan/get_usdt_qr"),
        {{"user_id", core::Configuration::getId()}, {"token", core::Configuration::getToken()}});
    std::optional<GetQRApiResponse_USDT> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet).noquote() << "USDT address failed:" << error.message();
        core::CommonUtil::showToast(QStringLiteral("Could not reach the server, please try again"));
    }
    // One test covers a failed call, a newer showing and a closed panel; past it, reply is known
    // to hold a value.
    if (!reply || visit != m_visit || !isActiveAndEnabled())
        co_return;
    if (UPI_ID_text)
        UPI_ID_text->setText(reply->usdt_address);
    const engine::Task<engine::Sprite> download =
        account::ImageUtil::getFreshSpriteFromURLAsync(reply->qr_image);
    const engine::Sprite picture = co_await download;
    // The visit is compared again because the panel may have been reopened during the download. A
    // null picture leaves the image as it was.
    if (picture.isNull())
        qCWarning(lcWallet) << "Error downloading image: no picture at the address";
    else if (qrCodeImage && visit == m_visit)
        qrCodeImage->setSprite(picture);
}

void USDTManual::copyToClipboard() {
    engine::Platform::instance().setClipboardText(UPI_ID_text ? UPI_ID_text->text() : QString());
    engine::Platform::instance().showToast(QStringLiteral("Address Copied"), LongToastSeconds);
}

void USDTManual::uploadScreenShort() {
    account::ImageUtil::openGallery(QStringLiteral("usdt_screenshort"), SS_IMG.get(), Ss_logo.get());
}

// Checks from the cheapest up: a proof already on its way, a missing screenshot, a missing UTR,
// then the picture itself through PaymentProof. Each refusal shows its own toast and sends
// nothing.
void USDTManual::addcashbutton() {
    if (m_sending)
        return;
    const QString* slot = screenshotSlot();
    // A copy, so clearing the slot later does not change what is being sent.
    const QString proof = slot ? *slot : QString();
    if (proof.isEmpty()) {
        core::CommonUtil::showToast(QStringLiteral("Please upload the Screenshot"));
        return;
    }
    // Trimmed first, so a UTR of nothing but spaces counts as missing.
    const QString utr = UTRinputfield ? UTRinputfield->text().trimmed() : QString();
    if (utr.isEmpty()) {
        core::CommonUtil::showToast(QStringLiteral("Please enter UTR Address"));
        return;
    }
    if (const PaymentProof::Check check = PaymentProof::check(proof); check != PaymentProof::Check::Ok) {
        core::CommonUtil::showToast(PaymentProof::refusal(check));
        return;
    }
    startRoutine(sendProof(utr, proof));
}

// The texts are taken by value because a coroutine keeps its parameters in its own frame;
// references to addcashbutton's locals would dangle after the first wait.
engine::Routine USDTManual::sendProof(QString utr, QString proof) {
    m_sending = true;
    if (submitButton)
        submitButton->setInteractable(false);
    // "price" is what the player pays and "coin" what the plan credits. Both are read from the
    // members as the call is made, so they belong to the plan chosen at that moment.
    const engine::Task<UPISuccessResponse_USDT> call = core::APIManager::post<UPISuccessResponse_USDT>(
        core::Configuration::adminUrl("/api/Plan/addcash"), {{"utr", utr},
                                                             {"user_id", core::Configuration::getId()},
                                                             {"price", amount.toText()},
                                                             {"coin", TEUAmount.toText()},
                                                             {"ss_image", proof},
                                                             {"token", core::Configuration::getToken()},
                                                             {"type", "USDT"},
                                                             {"plan_id", Plan_id}});
    std::optional<UPISuccessResponse_USDT> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet).noquote() << "USDT proof failed:" << error.message();
        core::CommonUtil::showToast(QStringLiteral("Could not reach the server, please try again"));
    }
    // Released before the reply is looked at, so a failed call, a refusal and a success all leave
    // the button usable.
    m_sending = false;
    if (submitButton)
        submitButton->setInteractable(true);
    if (!reply)
        co_return;
    // A refusal keeps the panel open with the UTR and screenshot in place, so the player can
    // correct them and send again.
    if (reply->code != 200) {
        engine::Platform::instance().showToast(reply->message, LongToastSeconds);
        co_return;
    }
    engine::Platform::instance().showToast(
        reply->message +
            QStringLiteral(
                ", Thank you for the purchase, our team will shortly add your amount into your wallet."),
        LongToastSeconds);
    if (UTRinputfield)
        UTRinputfield->setText(QString());
    // Closing the panel ends the visit; the screenshot is cleared by onEnable at the next showing.
    gameObject()->setActive(false);
}

void USDTManual::purchaehistorybutton() {
    startRoutine(loadHistory(++m_historyOpening));
}

// Raising the counter is what cancels a pending load. In a fresh panel onEnable makes it 1, a tap
// on the history 2 and closing 3, so the reply for 2 no longer matches and cannot reopen the list.
void USDTManual::closeHistory() {
    ++m_historyOpening;
    if (historypanel)
        historypanel->setActive(false);
}

engine::Routine USDTManual::loadHistory(int opening) {
    const engine::Task<PurchaseHistoryResponse_USDT> call =
        core::APIManager::post<PurchaseHistoryResponse_USDT>(
            core::Configuration::adminUrl("/api/User/purchase_history"),
            {{"user_id", core::Configuration::getId()}});
    std::optional<PurchaseHistoryResponse_USDT> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet).noquote() << "USDT history failed:" << error.message();
        // A player who has already left the history is not told of its failure; the log line is
        // written either way.
        if (opening == m_historyOpening && isActiveAndEnabled())
            core::CommonUtil::showToast(QStringLiteral("Could not reach the server, please try again"));
    }
    if (!reply || opening != m_historyOpening || !isActiveAndEnabled())
        co_return;
    if (reply->code != 200) {
        core::CommonUtil::showToast(reply->message);
        co_return;
    }
    if (historypanel)
        historypanel->setActive(true);
    if (!parent || !historyRow)
        co_return;
    // Everything under parent is removed, so historyRow has to live somewhere else or the copies
    // below would have no source.
    for (engine::GameObject* row : parent->children())
        destroy(row);
    int number = 0;
    for (const PurchaseHistoryItem& entry : reply->purchase_history) {
        engine::GameObject* row = instantiate(*historyRow, parent.get());
        row->setActive(true);
        // The order of the cells is the order of the row's children. The number is counted here
        // from 1 and does not come from the server.
        const QStringList cells{QString::number(++number), entry.utr, entry.price.toText(), entry.added_date,
                                WalletFormat::usdtStatus(entry.status)};
        const auto children = row->children();
        // Cell i goes to child i and the shorter of the two lists ends the loop. A child without a
        // Text is passed over but still uses up its cell, so adding an icon between the labels
        // would lose a value.
        for (std::size_t i = 0; i < children.size() && i < std::size_t(cells.size()); ++i)
            if (auto* label = children[i]->getComponent<engine::Text>())
                label->setText(cells[qsizetype(i)]);
    }
}

void USDTManual::declareFields(engine::FieldList& fields) {
    fields.ref("qrCodeImage", qrCodeImage);
    fields.ref("UTRinputfield", UTRinputfield);
    fields.ref("UPI_ID_text", UPI_ID_text);
    fields.ref("AmountTxt", AmountTxt);
    fields.ref("SS_IMG", SS_IMG);
    fields.ref("Ss_logo", Ss_logo);
    fields.ref("SubmitButton", submitButton);
    fields.ref("historypanel", historypanel);
    fields.ref("parent", parent);
    fields.ref("historyRow", historyRow);
    // The amounts are handed over as functions that turn the Money into text when called, unlike
    // Plan_id, which is already text.
    fields.value("amount", [this] { return amount.toText(); });
    fields.value("TEUAmount", [this] { return TEUAmount.toText(); });
    fields.value("Plan_id", Plan_id);
}

} // namespace wallet
