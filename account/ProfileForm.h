#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

#include <QString>

#include <vector>

namespace account {

class Profile;

// The profile pop-up's forms: the name, e-mail and picture, the avatar chooser and the password change.
// Each checks its inputs in order and toasts the first failure; a sent form shows the server's message,
// and a request that did not come back says so.
class ProfileForm : public engine::Cloneable<ProfileForm> {
public:
    void updateProfileDetails();
    void onUpdateProfileImageButtonClick(const QString& target);
    void onClickAvatar();
    void confirm();
    void onUpdatePassword();

    // Set by the scene.
    engine::Ref<Profile> profile;
    engine::Ref<engine::InputField> entername;
    engine::Ref<engine::InputField> emailAddressInputField;
    engine::Ref<engine::GameObject> profilePopup;
    engine::Ref<engine::Image> profilesettingpic2;
    engine::Ref<engine::InputField> oldpassword;
    engine::Ref<engine::InputField> newpassword;
    engine::Ref<engine::Button> avatar;
    engine::Ref<engine::GameObject> avatar_penal;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Button> updateButton;
    engine::Ref<engine::Button> passwordButton;
    engine::Ref<engine::Button> confirmButton;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine setProfileDetails(QString email, QString name, QString picture);
    engine::Routine changePassword(QString oldPassword, QString newPassword);
    void select(engine::Button* chosen, const engine::Sprite& picture);
    // The address to send: the stored one while the input still shows its mask.
    QString emailToSend() const;
    void emptyPasswordsAndUpload();

    // The buttons made by the last opening of the chooser.
    std::vector<engine::Ref<engine::Button>> AvatarReset;
    // The chosen avatar's picture, empty when none is chosen.
    engine::Sprite selectedavatar;
    bool m_sending = false;
};

} // namespace account
