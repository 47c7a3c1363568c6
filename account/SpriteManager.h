#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Task.h"
#include "records/AccountRecords.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace account {

// The picture cache: checks the stored session when it wakes (the profile call; code 411 means the
// account is signed in on another device and signs the user out, once per process), caches the user's
// pictures and the banners, and holds the Base64 text of every picture picked for an upload. One
// process-wide instance, kept across scene loads; a second one destroys its own object.
class SpriteManager : public engine::Cloneable<SpriteManager>, public engine::Singleton<SpriteManager> {
public:
    // The most home banners kept.
    static constexpr std::size_t MaxBanners = 10;

    // The session load: posts the id and session token to the profile call and, on code 200, downloads
    // the profile picture and the welcome banner, then starts the settings load. It stores no keys. The
    // task fails when the request fails, on a 411 (after the sign-out) and on a 200 reply without a user
    // record (logged and ignored), so a caller never goes on with a session that is not there.
    engine::Task<void> updateData(const QString& id, const QString& token);
    // The settings load (fire and forget): stores "MyUPIAddress" and refills app_banner, one download
    // per banner in the reply's order (an empty sprite where one fails), the first MaxBanners only: the
    // pictures stay held while the home strip shows them. path is on the admin host.
    void postUserSetting(const QString& path);
    // profile_image = the stored "profile_pic" under "/data/post/" (empty when there is none).
    engine::Task<void> downloadProfileImage();
    // welcome_app_banner = notificationpic under "/uploads/images/".
    engine::Task<void> getBannerImage(const QString& notificationpic);

    // The upload slot a gallery-pick target fills; null for a key that names none.
    QString* uploadSlot(const QString& target);
    // Forgets the signed-in user: erases and saves the whole preference store and, when the cache lives,
    // empties the upload slots, the user's own pictures and the last profile reply, so that one
    // account's pictures never reach another's forms. Logout and the 411 sign-out go through it.
    static void clearUserData();

    // The user's pictures.
    engine::Sprite profile_image;
    engine::Sprite welcome_app_banner;
    engine::Sprite passbook_image;
    engine::Sprite crypto_image;
    engine::Sprite aadhar_image;
    engine::Sprite pan_image;
    engine::Sprite agentQRImage;
    // The home banners in the reply's order; the selectable avatars with their names, by position.
    std::vector<engine::Sprite> app_banner;
    std::vector<engine::Sprite> avatar;
    QStringList avatar_name;

    // Upload slots: the Base64 text of a picked picture, empty when none.
    QString base64forimgrofile;
    QString base64forimgpassbook;
    QString base64forimgcrypto;
    QString base64forimgaadhar;
    QString base64forimgpan;
    QString base64forimgmanualss;
    QString base64forimgeforusdt;
    QString base64forAgentSS;
    QString base64forimgeforticket;

    // The last profile reply of the session load.
    records::newLogInOutputs logInOutput;
    // The 411 sign-out already ran in this process.
    bool callones{false};

protected:
    void awake() override;

private:
    engine::Routine loadSession(QString id, QString token, engine::TaskSource<void> done);
    engine::Routine loadSettings(QString path);
    void signOutOnOtherDevice();
    void forgetUser();
};

} // namespace account
