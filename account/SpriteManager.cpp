#include "account/SpriteManager.h"

#include "account/ImageUtil.h"
#include "account/Log.h"
#include "core/APIManager.h"
#include "core/Configuration.h"
#include "core/ContentSystem.h"
#include "engine/PreferenceStore.h"

namespace {

Task<void> downloadInto(const SpriteManager* owner, Sprite* target, const QString& url) {
    TaskSource<void> done;
    ImageUtil::GetSpriteFromURLAsync(url).then(owner, [done, target](const Sprite& sprite) {
        *target = sprite;
        done.setResult();
    });
    return done.task();
}

} // namespace

void SpriteManager::awake() {
    if (!claimInstance())
        return;
    const QString id = Configuration::GetId();
    if (!id.isEmpty())
        UpdateData(id, Configuration::GetToken());
}

Task<void> SpriteManager::UpdateData(const QString& id, const QString& token) {
    TaskSource<void> done;
    startRoutine(LoadSession(id, token, done));
    return done.task();
}

Routine SpriteManager::LoadSession(QString id, QString token, TaskSource<void> done) {
    const FormFields form{{QStringLiteral("fcm"), Configuration::getFCMToken()},
                          {QStringLiteral("app_version"), QStringLiteral("1")},
                          {QStringLiteral("id"), id},
                          {QStringLiteral("token"), token}};
    newLogInOutputs reply;
    try {
        reply =
            co_await APIManager::Post<newLogInOutputs>(Configuration::AdminUrl("/api/User/profile"), form);
    } catch (const TaskError& error) {
        done.setError(error.message());
        co_return;
    }
    if (reply.code == 200 && reply.user_data.empty()) {
        qCWarning(lcAccount) << "Profile reply without a user record ignored.";
        done.setError(QStringLiteral("the profile reply holds no user record"));
        co_return;
    }
    LogInOutput = std::move(reply);
    if (LogInOutput.code == 411) {
        SignOutOnOtherDevice();
        done.setError(QStringLiteral("signed in on another device"));
        co_return;
    }
    if (LogInOutput.code != 200) {
        done.setResult();
        co_return;
    }
    co_await DownloadProfileImage();
    co_await GetBannerImage(LogInOutput.notification_image);
    PostUserSetting(QStringLiteral("/api/user/setting"));
    done.setResult();
}

void SpriteManager::SignOutOnOtherDevice() {
    if (callones)
        return;
    callones = true;
    ClearUserData();
    ContentSystem::openScene(QStringLiteral("LoginRegister"));
}

void SpriteManager::PostUserSetting(const QString& path) {
    startRoutine(LoadSettings(path));
}

Routine SpriteManager::LoadSettings(QString path) {
    const FormFields form{{QStringLiteral("user_id"), Configuration::GetId()},
                          {QStringLiteral("token"), Configuration::GetToken()}};
    const UserSettingOutPuts reply =
        co_await APIManager::Post<UserSettingOutPuts>(Configuration::AdminUrl(path.toStdString()), form);
    // A refused reply carries no settings row: keep the address the last accepted one stored.
    if (reply.code == 200) {
        PreferenceStore::setString(QStringLiteral("MyUPIAddress"), reply.setting.upi_id);
        PreferenceStore::save();
    }
    app_banner.clear();
    for (const AppBanner& banner : reply.app_banner)
        app_banner.push_back(co_await ImageUtil::GetSpriteFromURLAsync(
            Configuration::Url(Endpoints::BannerImage) + banner.banner));
}

Task<void> SpriteManager::DownloadProfileImage() {
    return downloadInto(this, &profile_image,
                        Configuration::Url(Endpoints::ProfileImage) + Configuration::GetProfilePic());
}

Task<void> SpriteManager::GetBannerImage(const QString& notificationpic) {
    return downloadInto(this, &welcome_app_banner,
                        Configuration::Url(Endpoints::NotificationBannerImage) + notificationpic);
}

QString* SpriteManager::UploadSlot(const QString& target) {
    if (target == QLatin1String("passbook"))
        return &base64forimgpassbook;
    if (target == QLatin1String("profile"))
        return &base64forimgrofile;
    if (target == QLatin1String("ticket"))
        return &base64forimgeforticket;
    if (target == QLatin1String("adhar"))
        return &base64forimgaadhar;
    if (target == QLatin1String("pan"))
        return &base64forimgpan;
    if (target == QLatin1String("qr"))
        return &base64forimgcrypto;
    if (target == QLatin1String("manual_ss"))
        return &base64forimgmanualss;
    if (target == QLatin1String("usdt_screenshort"))
        return &base64forimgeforusdt;
    if (target == QLatin1String("Agent_ss"))
        return &base64forAgentSS;
    return nullptr;
}

void SpriteManager::ClearUserData() {
    PreferenceStore::deleteAll();
    PreferenceStore::save();
    if (SpriteManager* cache = Instance())
        cache->ForgetUser();
}

void SpriteManager::ForgetUser() {
    for (QString* slot : {&base64forimgrofile, &base64forimgpassbook, &base64forimgcrypto,
                          &base64forimgaadhar, &base64forimgpan, &base64forimgmanualss, &base64forimgeforusdt,
                          &base64forAgentSS, &base64forimgeforticket})
        slot->clear();
    for (Sprite* picture :
         {&profile_image, &passbook_image, &crypto_image, &aadhar_image, &pan_image, &AgentQR_image})
        *picture = Sprite();
    LogInOutput = newLogInOutputs();
}
