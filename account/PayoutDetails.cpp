/*
 * Runs the bank and crypto payout forms. Each submit method checks its inputs, then either shows
 * the refusal as a toast or starts send(), which posts to one address for both forms. In the other
 * direction, setBankDetails() and setCryptoDetails() fill the inputs from a login reply and
 * download the saved pictures. Picked pictures go through ImageUtil, and the forms post the
 * encoded text held by SpriteManager.
 */
#include "account/PayoutDetails.h"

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

namespace account {

namespace {

// An input that is not set reads as empty text, so the form checks judge it like one left blank.
QString textOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : QString();
}

void setText(const engine::Ref<engine::InputField>& field, const QString& text) {
    if (field)
        field->setText(text);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->setActive(active);
}

QString picturesUrl(const QString& name) {
    return core::Configuration::adminUrl("/data/post/") + name;
}

} // namespace

void PayoutDetails::onUpdateBankDetails() {
    // The flag is shared by both forms: while the bank details are being sent, a tap on the crypto
    // button is ignored too, and the other way round.
    if (m_sending)
        return;
    // What counts is a picture on screen, so a passbook downloaded by setBankDetails() passes as
    // well as one just picked.
    const bool passbookShown = passbook_img && !passbook_img->sprite().isNull();
    const QString refusal =
        AccountFormChecks::bank(textOf(bank_name), textOf(account_number), textOf(account_holder_name),
                                textOf(IFSCCode), passbookShown);
    if (!refusal.isEmpty()) {
        core::CommonUtil::showToast(refusal);
        return;
    }
    SpriteManager* pictures = SpriteManager::instance();
    // The inputs are read now, so typing during the request does not change what is sent.
    startRoutine(send({{"ifsc_code", textOf(IFSCCode)},
                       {"acc_holder_name", textOf(account_holder_name)},
                       {"bank_name", textOf(bank_name)},
                       {"acc_no", textOf(account_number)},
                       {"user_id", FormRequest::userId()},
                       {"token", FormRequest::token()},
                       {"passbook_img", pictures ? pictures->base64forimgpassbook : QString()}},
                      bankButton, QStringLiteral("bank details")));
}

void PayoutDetails::onUpdateCryptoDetails() {
    if (m_sending)
        return;
    SpriteManager* pictures = SpriteManager::instance();
    // Read once, so the text that is checked is the same text that is posted as crypto_qr.
    const QString picture = pictures ? pictures->base64forimgcrypto : QString();
    const QString refusal =
        AccountFormChecks::crypto(textOf(crypto_address), textOf(crypto_wallet_type), picture);
    if (!refusal.isEmpty()) {
        core::CommonUtil::showToast(refusal);
        return;
    }
    startRoutine(send({{"crypto_address", textOf(crypto_address)},
                       {"crypto_wallet_type", textOf(crypto_wallet_type)},
                       {"user_id", FormRequest::userId()},
                       {"token", FormRequest::token()},
                       {"crypto_qr", picture}},
                      cryptoButton, QStringLiteral("crypto details")));
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references to the caller's temporaries would dangle after the wait.
engine::Routine PayoutDetails::send(net::FormFields fields, engine::Ref<engine::Button> button,
                                    QString what) {
    m_sending = true;
    FormRequest::hold(button, true);
    const engine::Task<records::BankOutputs> call = core::APIManager::post<records::BankOutputs>(
        core::Configuration::adminUrl("/api/user/update_bank_details"), fields);
    std::optional<records::BankOutputs> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        FormRequest::reportFailure(what, error.message());
    }
    // Placed after the catch so that success and failure both get here. If a failed request
    // skipped these two lines, the flag would block both forms and the button would stay held.
    m_sending = false;
    FormRequest::hold(button, false);
    if (!reply)
        co_return;
    // The pop-up closes only on code 200. With another code it stays open with the typed values,
    // and the server's message is shown in both cases.
    if (reply->code == 200)
        core::PopUpUtil::buttonCancel(popup.get());
    core::CommonUtil::showToast(reply->message);
}

// Zero selects bank and any other value selects crypto: 0 turns on the bank pair, while 1 or -1
// turns on the crypto pair. Each panel changes together with its selected marker.
void PayoutDetails::switchBankAndCrypto(int i) {
    setActive(bank_panel, i == 0);
    setActive(bank_selected, i == 0);
    setActive(crypto_panel, i != 0);
    setActive(crypto_selected, i != 0);
}

void PayoutDetails::onUpdatePassbookImageButtonClick(const QString& target) {
    Q_UNUSED(target);
    // The passbook fills its own slot whatever the button passes.
    ImageUtil::openGallery(QStringLiteral("passbook"), passbook_img.get(), passbook_logo_img.get());
    // The image is drawn inside its parent, which starts hidden when the box comes from
    // pictureField(), so the parent has to be switched on for the picture to be seen.
    if (passbook_img)
        setActive(engine::Ref<engine::GameObject>(passbook_img->gameObject()->parent()), true);
}

void PayoutDetails::onUpdateCryptoImageButtonClick(const QString& target) {
    // Unlike the passbook, the crypto picture passes the button's own target on to the gallery.
    ImageUtil::openGallery(target, crypto_img.get(), crypto_logo_img.get());
    if (crypto_img)
        setActive(engine::Ref<engine::GameObject>(crypto_img->gameObject()->parent()), true);
}

void PayoutDetails::setBankDetails(const records::newLogInOutputs& reply) {
    // Exactly one record is expected. With none or several the method leaves the inputs as they
    // are, since no single record can be chosen.
    if (reply.user_bank_details.size() != 1)
        return;
    const records::UserBankDetail& bank = reply.user_bank_details.front();
    setText(IFSCCode, bank.ifsc_code);
    setText(account_holder_name, bank.acc_holder_name);
    setText(account_number, bank.acc_no);
    setText(bank_name, bank.bank_name);
    // An empty name means there is no saved picture to fetch, and the box is left alone.
    if (!bank.passbook_img.isEmpty())
        startRoutine(showDownloaded(picturesUrl(bank.passbook_img), passbook_img, passbook_logo_img, true));
}

void PayoutDetails::setCryptoDetails(const records::newLogInOutputs& reply) {
    if (reply.user_bank_details.size() != 1)
        return;
    const records::UserBankDetail& bank = reply.user_bank_details.front();
    setText(crypto_address, bank.crypto_address);
    setText(crypto_wallet_type, bank.crypto_wallet_type);
    if (!bank.crypto_qr.isEmpty())
        startRoutine(showDownloaded(picturesUrl(bank.crypto_qr), crypto_img, crypto_logo_img, false));
}

// The last argument says where the picture is kept: true for passbook_image, false for
// crypto_image. The image and placeholder passed in must belong to the same form.
engine::Routine PayoutDetails::showDownloaded(QString url, engine::Ref<engine::Image> image,
                                              engine::Ref<engine::GameObject> placeholder, bool passbook) {
    const engine::Task<engine::Sprite> download = ImageUtil::getSpriteFromURLAsync(url);
    const engine::Sprite picture = co_await download;
    // Without a picture nothing changes, so the placeholder and any stored picture stay.
    if (picture.isNull())
        co_return;
    // The conditional picks the member itself, not a copy, so the assignment writes into
    // SpriteManager. The encoded texts that the forms post are not touched here.
    if (SpriteManager* pictures = SpriteManager::instance())
        (passbook ? pictures->passbook_image : pictures->crypto_image) = picture;
    FormRequest::showPicture(image.get(), placeholder.get(), picture);
}

// The strings are separate from the member names and can differ from them, as BankButton does from
// bankButton, so renaming a member does not rename its field.
void PayoutDetails::declareFields(engine::FieldList& fields) {
    fields.ref("bank_name", bank_name);
    fields.ref("account_number", account_number);
    fields.ref("account_holder_name", account_holder_name);
    fields.ref("IFSCCode", IFSCCode);
    fields.ref("passbook_img", passbook_img);
    fields.ref("passbook_logo_img", passbook_logo_img);
    fields.ref("bank_panel", bank_panel);
    fields.ref("bank_selected", bank_selected);
    fields.ref("crypto_address", crypto_address);
    fields.ref("crypto_wallet_type", crypto_wallet_type);
    fields.ref("crypto_img", crypto_img);
    fields.ref("crypto_logo_img", crypto_logo_img);
    fields.ref("crypto_panel", crypto_panel);
    fields.ref("crypto_selected", crypto_selected);
    fields.ref("popup", popup);
    fields.ref("BankButton", bankButton);
    fields.ref("CryptoButton", cryptoButton);
}

} // namespace account
