/*
 * Sends the player's changes to name, e-mail, picture and password, and brings the screen in line
 * with the reply. Form edits and avatar choices meet in setProfileDetails, while passwords go
 * through changePassword. Both routines share m_sending, so one request runs at a time across the
 * whole form. A chosen picture waits as base64 text in SpriteManager until an update carries it,
 * and success clears it. Accepted values are written to the preference store first, and Profile
 * then redraws from there.
 */
#include "account/ProfileForm.h"

#include "account/AccountFormChecks.h"
#include "account/FormRequest.h"
#include "account/ImageUtil.h"
#include "account/Profile.h"
#include "account/SpriteManager.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "core/ui/PopUpUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"
#include "records/AccountRecords.h"

namespace account {

namespace {

QString textOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : QString();
}

// The picture is on the button's first child, not on the button itself. A button without that
// child or without an image gives null, which the callers skip.
engine::Image* pictureOf(engine::Button* button) {
    engine::GameObject* face = button ? button->gameObject()->child(0) : nullptr;
    return face ? face->getComponent<engine::Image>() : nullptr;
}

} // namespace

// The field normally shows the masked address. If it still equals the mask of the stored one, the
// player did not edit it and the real address is sent; otherwise the stars would be saved as the
// new address. Anything else goes out as typed.
QString ProfileForm::emailToSend() const {
    const QString typed = textOf(emailAddressInputField);
    const QString stored = core::Configuration::getemail();
    return !stored.isEmpty() && typed == Profile::maskEmail(stored) ? stored : typed;
}

void ProfileForm::updateProfileDetails() {
    if (m_sending)
        return;
    const QString name = textOf(entername);
    const QString email = emailToSend();
    if (const QString refusal = AccountFormChecks::profile(name, email); !refusal.isEmpty()) {
        core::CommonUtil::showToast(refusal);
        return;
    }
    engine::PreferenceStore::setString(QStringLiteral("name"), name);
    SpriteManager* pictures = SpriteManager::instance();
    // The encoded picture is whatever was chosen since the last upload, and an empty string when
    // there was none.
    startRoutine(setProfileDetails(email, name, pictures ? pictures->base64forimgrofile : QString()));
}

void ProfileForm::onUpdateProfileImageButtonClick(const QString& target) {
    ImageUtil::openGallery(target, profilesettingpic2.get(), nullptr);
}

engine::Routine ProfileForm::setProfileDetails(QString email, QString name, QString picture) {
    // Set before the first wait, so a second press is refused while the request runs. The buttons
    // are held for the same time.
    m_sending = true;
    FormRequest::hold(updateButton, true);
    FormRequest::hold(confirmButton, true);
    const net::FormFields fields{{"user_id", FormRequest::userId()},
                                 {"token", FormRequest::token()},
                                 {"email", email},
                                 {"name", name},
                                 {"profile_pic", picture}};
    const engine::Task<records::UpdateProfileOutputs> call =
        core::APIManager::post<records::UpdateProfileOutputs>(
            core::Configuration::adminUrl("/api/user/update_profile"), fields);
    // Stays empty when the call throws. The flag and the buttons can then be released in one place
    // for success and failure alike, before the result is looked at.
    std::optional<records::UpdateProfileOutputs> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        FormRequest::reportFailure(QStringLiteral("profile update"), error.message());
    }
    m_sending = false;
    FormRequest::hold(updateButton, false);
    FormRequest::hold(confirmButton, false);
    if (!reply)
        co_return;
    if (reply->code != 200) {
        core::CommonUtil::showToast(reply->message);
        co_return;
    }
    engine::PreferenceStore::setString(QStringLiteral("name"), textOf(entername));
    engine::PreferenceStore::setString(QStringLiteral("email"), email);
    engine::PreferenceStore::save();
    // Comes after the new values are stored, because the redraw reads them from the store.
    if (profile)
        profile->setUserProfileDetails();
    // The field must show the mask of the address just stored, or the next emailToSend would take
    // its text for an edit.
    if (emailAddressInputField)
        emailAddressInputField->setText(Profile::maskEmail(email));
    core::PopUpUtil::buttonCancel(profilePopup.get());
    emptyPasswordsAndUpload();
    core::CommonUtil::showToast(QStringLiteral("Profile Updated Successfully"));
    // The choice has been used up, so confirm asks for a new avatar before it sends again.
    selectedavatar = engine::Sprite();
}

// Runs after either kind of update succeeds. Emptying the upload text keeps a later update from
// sending the same picture again.
void ProfileForm::emptyPasswordsAndUpload() {
    if (SpriteManager* pictures = SpriteManager::instance())
        pictures->base64forimgrofile.clear();
    for (const engine::Ref<engine::InputField>& field : {oldpassword, newpassword})
        if (field)
            field->setText(QString());
}

void ProfileForm::onClickAvatar() {
    if (avatar_penal) {
        // Over every control of the profile pop-up, whichever was added to it last.
        avatar_penal->setAsLastSibling();
        avatar_penal->setActive(true);
    }
    // The buttons from the previous opening are destroyed first, otherwise the avatars would
    // appear twice. The old selection goes with them.
    for (const engine::Ref<engine::Button>& made : AvatarReset)
        if (made)
            destroy(made->gameObject());
    AvatarReset.clear();
    selectedavatar = engine::Sprite();
    SpriteManager* pictures = SpriteManager::instance();
    if (!pictures || !avatar || !content)
        return;
    for (std::size_t i = 0; i < pictures->avatar.size(); ++i) {
        engine::Button* button = instantiate(*avatar, content.get());
        // value() gives an empty name when the name list is shorter than the picture list, instead
        // of reading past its end.
        button->gameObject()->setName(pictures->avatar_name.value(qsizetype(i)));
        button->gameObject()->setActive(true);
        // Copied into the listener, so a tap still has its picture after postUserSetting has
        // emptied and refilled the cache.
        const engine::Sprite picture = pictures->avatar[i];
        if (engine::Image* face = pictureOf(button))
            face->setSprite(picture);
        AvatarReset.emplace_back(button);
        const engine::Ref<ProfileForm> self(this);
        const engine::Ref<engine::Button> chosen(button);
        button->onClick.addListener([self, chosen, picture] {
            if (self && chosen)
                self->select(chosen.get(), picture);
        });
    }
}

void ProfileForm::select(engine::Button* chosen, const engine::Sprite& picture) {
    for (const engine::Ref<engine::Button>& button : AvatarReset)
        if (engine::Image* face = pictureOf(button.get())) {
            QColor color = face->color();
            // The chosen avatar is drawn at half opacity and the others are set back to full, so a
            // changed choice leaves no second one dimmed.
            color.setAlphaF(button.get() == chosen ? 0.5f : 1.0f);
            face->setColor(color);
        }
    selectedavatar = picture;
}

void ProfileForm::confirm() {
    if (m_sending)
        return;
    if (selectedavatar.isNull()) {
        core::CommonUtil::showToast(QStringLiteral("Please Select Avatar"));
        return;
    }
    SpriteManager* pictures = SpriteManager::instance();
    if (!pictures)
        return;
    // The cache is changed before the request goes out, so the redraw below shows the new avatar
    // at once, without waiting for the reply.
    pictures->base64forimgrofile = FormRequest::pngBase64(selectedavatar);
    pictures->profile_image = selectedavatar;
    if (profile)
        profile->setUserProfileDetails();
    // The stored name is sent, not the text in the name field, so confirming an avatar does not
    // submit a half-typed name.
    const QString name = core::Configuration::getName();
    startRoutine(setProfileDetails(emailToSend(), name, pictures->base64forimgrofile));
    if (avatar_penal)
        avatar_penal->setActive(false);
}

void ProfileForm::onUpdatePassword() {
    if (m_sending)
        return;
    const QString oldPassword = textOf(oldpassword);
    const QString newPassword = textOf(newpassword);
    if (const QString refusal = AccountFormChecks::password(oldPassword, newPassword); !refusal.isEmpty()) {
        core::CommonUtil::showToast(refusal);
        return;
    }
    startRoutine(changePassword(oldPassword, newPassword));
}

engine::Routine ProfileForm::changePassword(QString oldPassword, QString newPassword) {
    m_sending = true;
    FormRequest::hold(passwordButton, true);
    const net::FormFields fields{{"old_password", oldPassword},
                                 {"new_password", newPassword},
                                 {"user_id", FormRequest::userId()},
                                 {"token", FormRequest::token()}};
    const engine::Task<records::BankOutputs> call = core::APIManager::post<records::BankOutputs>(
        core::Configuration::adminUrl("/api/user/change_password"), fields);
    std::optional<records::BankOutputs> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        FormRequest::reportFailure(QStringLiteral("password change"), error.message());
    }
    m_sending = false;
    FormRequest::hold(passwordButton, false);
    if (!reply)
        co_return;
    // Any other code leaves the pop-up open with the typed passwords still in place, so the player
    // can correct them. The server's message is shown in both cases.
    if (reply->code == 200) {
        core::PopUpUtil::buttonCancel(profilePopup.get());
        emptyPasswordsAndUpload();
    }
    core::CommonUtil::showToast(reply->message);
}

void ProfileForm::declareFields(engine::FieldList& fields) {
    fields.ref("profile", profile);
    fields.ref("entername", entername);
    fields.ref("EmailAddressInputField", emailAddressInputField);
    fields.ref("ProfilePopup", profilePopup);
    fields.ref("profilesettingpic2", profilesettingpic2);
    fields.ref("oldpassword", oldpassword);
    fields.ref("newpassword", newpassword);
    fields.ref("avatar", avatar);
    fields.ref("avatar_penal", avatar_penal);
    fields.ref("content", content);
    fields.ref("UpdateButton", updateButton);
    fields.ref("PasswordButton", passwordButton);
    fields.ref("ConfirmButton", confirmButton);
    fields.refs("AvatarReset", AvatarReset);
}

} // namespace account
