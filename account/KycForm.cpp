/*
 * Fills the KYC form from a profile reply and posts it to the server. The numbers live in the
 * input fields, but the pictures travel through the SpriteManager slots: gallery picks and
 * showDownloaded write them, and onUpdate_kyc reads them. One request runs at a time, guarded by
 * m_sending and the held submit button.
 */
#include "account/KycForm.h"

#include "account/AccountFormChecks.h"
#include "account/FormRequest.h"
#include "account/ImageUtil.h"
#include "account/SpriteManager.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "core/ui/PopUpUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "records/CoreRecords.h"

namespace account {

namespace {

// A field the scene left unset reads as empty text, so the form check sees it as a missing number.
QString textOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : QString();
}

// Switches on the object around the image, not the image's own; an image without a parent is left
// alone.
void showParent(const engine::Ref<engine::Image>& image) {
    if (image && image->gameObject()->parent())
        image->gameObject()->parent()->setActive(true);
}

} // namespace

void KycForm::onUpdate_kyc() {
    // A press during a running request is dropped without a toast.
    if (m_sending)
        return;
    SpriteManager* pictures = SpriteManager::instance();
    const QString aadhaarPicture = pictures ? pictures->base64forimgaadhar : QString();
    const QString panPicture = pictures ? pictures->base64forimgpan : QString();
    const QString aadhaar = textOf(aadhar_no);
    const QString pan = textOf(pan_no);
    // The check answers with the text to show, and an empty text means the form may be sent.
    if (const QString refusal = AccountFormChecks::kyc(aadhaar, aadhaarPicture, pan, panPicture);
        !refusal.isEmpty()) {
        core::CommonUtil::showToast(refusal);
        return;
    }
    // The values are gathered now, so edits made while the request runs do not change what is
    // sent.
    startRoutine(send({{"aadhar_no", aadhaar},
                       {"aadhar_img", aadhaarPicture},
                       {"pan_img", panPicture},
                       {"pan_no", pan},
                       {"user_id", FormRequest::userId()},
                       {"token", FormRequest::token()}}));
}

engine::Routine KycForm::send(net::FormFields fields) {
    m_sending = true;
    FormRequest::hold(submitButton, true);
    const engine::Task<records::messageprint> call = core::APIManager::post<records::messageprint>(
        core::Configuration::adminUrl("/api/user/update_kyc"), fields);
    // Stays empty when the call throws, which lets success and failure share the release of the
    // form below.
    std::optional<records::messageprint> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        FormRequest::reportFailure(QStringLiteral("KYC"), error.message());
    }
    // Released before the early return; otherwise a failed request would leave the form refusing
    // every later press.
    m_sending = false;
    FormRequest::hold(submitButton, false);
    if (!reply)
        co_return;
    // Code 200 closes the pop-up. With another code it stays open with its input, and the server's
    // message is shown in both cases.
    if (reply->code == 200)
        core::PopUpUtil::buttonCancel(popup.get());
    core::CommonUtil::showToast(reply->message);
}

void KycForm::onUpdateAadharImageButtonClick(const QString& target) {
    ImageUtil::openGallery(target, aadhar_img.get(), aadhar_logo_img.get());
    // Shown whatever the pick's outcome, so a cancelled pick also leaves the parent visible.
    showParent(aadhar_img);
}

void KycForm::onUpdatePanImageButtonClick(const QString& target) {
    ImageUtil::openGallery(target, pan_img.get(), pan_logo_img.get());
    showParent(pan_img);
}

void KycForm::setKYCDetails(const records::newLogInOutputs& reply) {
    // The form is filled from exactly one record; with none, or with two or more, it keeps what it
    // holds.
    if (reply.user_kyc.size() != 1)
        return;
    const records::UserKyc& kyc = reply.user_kyc.front();
    if (aadhar_no)
        aadhar_no->setText(kyc.aadhar_no);
    if (pan_no)
        pan_no->setText(kyc.pan_no);
    // An empty name is skipped, as it would address the bare folder. Each picture loads in its own
    // routine, so either may finish first.
    if (!kyc.pan_img.isEmpty())
        startRoutine(showDownloaded(kyc.pan_img, pan_img, pan_logo_img, false));
    if (!kyc.aadhar_img.isEmpty())
        startRoutine(showDownloaded(kyc.aadhar_img, aadhar_img, aadhar_logo_img, true));
}

// The parameters are taken by value because the routine outlives the call that started it. The
// slot receives the sprite encoded again as PNG, since the downloaded file's own bytes are not at
// hand here.
engine::Routine KycForm::showDownloaded(QString name, engine::Ref<engine::Image> image,
                                        engine::Ref<engine::GameObject> placeholder, bool aadhaar) {
    const engine::Task<engine::Sprite> download =
        ImageUtil::getSpriteFromURLAsync(core::Configuration::adminUrl("/data/post/") + name);
    const engine::Sprite picture = co_await download;
    // Looked up after the wait, as the manager may have changed or gone during the download. A
    // failed download leaves slot and placeholder untouched.
    SpriteManager* pictures = SpriteManager::instance();
    if (picture.isNull() || !pictures)
        co_return;
    (aadhaar ? pictures->aadhar_image : pictures->pan_image) = picture;
    (aadhaar ? pictures->base64forimgaadhar : pictures->base64forimgpan) = FormRequest::pngBase64(picture);
    FormRequest::showPicture(image.get(), placeholder.get(), picture);
}

void KycForm::declareFields(engine::FieldList& fields) {
    fields.ref("aadhar_no", aadhar_no);
    fields.ref("pan_no", pan_no);
    fields.ref("aadhar_img", aadhar_img);
    fields.ref("aadhar_logo_img", aadhar_logo_img);
    fields.ref("pan_img", pan_img);
    fields.ref("pan_logo_img", pan_logo_img);
    fields.ref("popup", popup);
    fields.ref("SubmitButton", submitButton);
}

} // namespace account
