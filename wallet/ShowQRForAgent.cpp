/*
 * Runs the panel of one payment agent. showFor resets the pictures and the stored screenshot,
 * shows the panel and starts loadQr; onSubmitData checks the UTR and the screenshot and starts
 * sendProof, which posts them with the AgentId that showFor set. The screenshot's Base64 text is
 * read from a slot in the shared SpriteManager, not from a member of this class. A reply with code
 * 200 leads to hideLater, which closes the panel.
 */
#include "wallet/ShowQRForAgent.h"

#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/TaskError.h"
#include "wallet/Log.h"
#include "wallet/PaymentProof.h"
#include "wallet/WalletRecords.h"

namespace wallet {

namespace {

// Null when there is no SpriteManager, so callers test the pointer before using it.
QString* agentSlot() {
    account::SpriteManager* pictures = account::SpriteManager::instance();
    return pictures ? &pictures->base64forAgentSS : nullptr;
}

} // namespace

void ShowQRForAgent::showFor(const QString& id, const QString& image) {
    qCInfo(lcWallet).noquote() << "agent QR picture:" << image;
    AgentId = id;
    if (QRimage)
        QRimage->setSprite(engine::Sprite());
    if (UploadedImage)
        UploadedImage->setSprite(engine::Sprite());
    if (UploadedImageLogo)
        UploadedImageLogo->setActive(true);
    // Each agent's proof is its own: the last agent's screenshot does not go with this one.
    if (QString* slot = agentSlot())
        slot->clear();
    gameObject()->setActive(true);
    startRoutine(loadQr(image, ++m_visit));
}

engine::Routine ShowQRForAgent::loadQr(QString image, int visit) {
    const engine::Task<engine::Sprite> download =
        account::ImageUtil::getSpriteFromURLAsync(core::Configuration::adminUrl("/uploads/banner/") + image);
    const engine::Sprite picture = co_await download;
    // With agent A opened as visit 1 and agent B as visit 2, A's late download still carries 1 and
    // is dropped, so B's panel cannot show A's QR picture and send the payment to the wrong agent.
    if (visit == m_visit && QRimage)
        QRimage->setSprite(picture);
}

void ShowQRForAgent::onUpdateScreenShotButtonClick(const QString& target) {
    account::ImageUtil::openGallery(target, UploadedImage.get(), UploadedImageLogo.get());
}

void ShowQRForAgent::onSubmitData() {
    if (m_sending)
        return;
    const QString utr = UTRtMP_InputField ? UTRtMP_InputField->text().trimmed() : QString();
    if (utr.isEmpty()) {
        core::CommonUtil::showToast(QStringLiteral("Please enter UTR Address"));
        return;
    }
    const QString* slot = agentSlot();
    // Without a SpriteManager the proof is empty, which the check below reports as Missing.
    const QString proof = slot ? *slot : QString();
    // A refused screenshot ends here with its toast: nothing is posted and the typed UTR stays in
    // the field.
    if (const PaymentProof::Check check = PaymentProof::check(proof); check != PaymentProof::Check::Ok) {
        core::CommonUtil::showToast(PaymentProof::refusal(check));
        return;
    }
    startRoutine(sendProof(utr, proof));
}

// Both texts are taken by value because they must outlast the locals of onSubmitData while the
// routine waits.
engine::Routine ShowQRForAgent::sendProof(QString utr, QString proof) {
    m_sending = true;
    if (submitButton)
        submitButton->setInteractable(false);
    const engine::Task<UPISuccessResponse> call =
        core::APIManager::post<UPISuccessResponse>(core::Configuration::adminUrl("/api/User/addPaymentProof"),
                                                   {{"user_id", core::Configuration::getId()},
                                                    {"token", core::Configuration::getToken()},
                                                    {"txn_id", utr},
                                                    {"agent_id", AgentId},
                                                    {"image", proof}});
    std::optional<UPISuccessResponse> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcWallet).noquote() << "agent proof failed:" << error.message();
        core::CommonUtil::showToast(QStringLiteral("Could not reach the server, please try again"));
    }
    // Released after a failure as well as after a reply, so the player can send again.
    m_sending = false;
    if (submitButton)
        submitButton->setInteractable(true);
    if (!reply)
        co_return;
    // Reached on any reply, a refusal included, so the UTR must then be typed again; a request
    // that failed has returned above and keeps it.
    if (UTRtMP_InputField)
        UTRtMP_InputField->setText(QString());
    core::CommonUtil::showToast(reply->message);
    if (reply->code == 200)
        startRoutine(hideLater());
}

// The wait leaves the panel open for two seconds after the server's message is shown.
engine::Routine ShowQRForAgent::hideLater() {
    co_await engine::WaitForSeconds(2.0f);
    gameObject()->setActive(false);
}

void ShowQRForAgent::declareFields(engine::FieldList& fields) {
    fields.ref("QRimage", QRimage);
    fields.ref("UTRtMP_InputField", UTRtMP_InputField);
    fields.ref("UploadedImage", UploadedImage);
    fields.ref("UploadedImageLogo", UploadedImageLogo);
    fields.ref("SubmitButton", submitButton);
    fields.value("AgentId", AgentId);
}

} // namespace wallet
