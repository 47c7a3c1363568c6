#pragma once

#include "engine/Cloneable.h"
#include "engine/Singleton.h"
#include "engine/Sprite.h"
#include "engine/Task.h"
#include "records/AccountRecords.h"

#include <QString>
#include <QStringList>

#include <vector>

// The picture cache: checks the stored session when it wakes (the profile call; code 411 means the
// account is signed in on another device and signs the user out, once per process), caches the user's
// pictures and the banners, and holds the Base64 text of every picture picked for an upload. One
// process-wide instance, kept across scene loads; a second one destroys its own object.
class SpriteManager : public Cloneable<SpriteManager>, public Singleton<SpriteManager> {
public:
    static SpriteManager* Instance() { return instance(); }

    // The session load: posts the id and session token to the profile call and, on code 200, downloads
    // the profile picture and the welcome banner, then starts the settings load. It stores no keys. The
    // task fails when the request fails, on a 411 (after the sign-out) and on a 200 reply without a user
    // record (logged and ignored), so a caller never goes on with a session that is not there.
    Task<void> UpdateData(const QString& id, const QString& token);
    // The settings load (fire and forget): stores "MyUPIAddress" and refills app_banner, one download
    // per banner in the reply's order (an empty sprite where one fails). path is on the admin host.
    void PostUserSetting(const QString& path);
    // profile_image = the stored "profile_pic" under "/data/post/" (empty when there is none).
    Task<void> DownloadProfileImage();
    // welcome_app_banner = notificationpic under "/uploads/images/".
    Task<void> GetBannerImage(const QString& notificationpic);

    // The upload slot a gallery-pick target fills; null for a key that names none.
    QString* UploadSlot(const QString& target);
    // Forgets the signed-in user: erases and saves the whole preference store and, when the cache lives,
    // empties the upload slots, the user's own pictures and the last profile reply, so that one
    // account's pictures never reach another's forms. Logout and the 411 sign-out go through it.
    static void ClearUserData();

    // The user's pictures.
    Sprite profile_image;
    Sprite welcome_app_banner;
    Sprite passbook_image;
    Sprite crypto_image;
    Sprite aadhar_image;
    Sprite pan_image;
    Sprite AgentQR_image;
    // The home banners in the reply's order; the selectable avatars with their names, by position.
    std::vector<Sprite> app_banner;
    std::vector<Sprite> avatar;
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
    newLogInOutputs LogInOutput;
    // The 411 sign-out already ran in this process.
    bool callones{false};

protected:
    void awake() override;

private:
    Routine LoadSession(QString id, QString token, TaskSource<void> done);
    Routine LoadSettings(QString path);
    void SignOutOnOtherDevice();
    void ForgetUser();
};
