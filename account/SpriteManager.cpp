/*
 * Loads the session, the settings and the pictures into one shared cache. Control enters through
 * updateData, from awake() or another caller; loadSession keeps the reply, downloads two pictures
 * in turn and then starts the settings load without waiting for it. TaskSource objects link these
 * coroutines and callbacks to the tasks that callers await. clearUserData empties the preference
 * store and the user's part of the cache together.
 */
#include "account/SpriteManager.h"

#include "account/ImageUtil.h"
#include "account/Log.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/scenes/SceneLoader.h"
#include "engine/platform/PreferenceStore.h"

#include <algorithm>

namespace account {

namespace {

// Turns a picture callback into a task. The sprite is written before the task completes, so
// whoever awaits it finds the picture in place. The callback holds its own copy of done because
// the local one ends with this function, and target must stay alive until then; both callers pass
// a member of owner.
engine::Task<void> downloadInto(const SpriteManager* owner, engine::Sprite* target, const QString& url) {
    engine::TaskSource<void> done;
    ImageUtil::getSpriteFromURLAsync(url).then(owner, [done, target](const engine::Sprite& sprite) {
        *target = sprite;
        done.setResult();
    });
    return done.task();
}

} // namespace

void SpriteManager::awake() {
    // A duplicate stops here, so the session is checked only by the instance that holds the claim.
    if (!claimInstance())
        return;
    const QString id = core::Configuration::getId();
    if (!id.isEmpty())
        updateData(id, core::Configuration::getToken());
}

engine::Task<void> SpriteManager::updateData(const QString& id, const QString& token) {
    // The coroutine gets a copy of this source, and completing that copy finishes the task
    // returned here.
    engine::TaskSource<void> done;
    startRoutine(loadSession(id, token, done));
    return done.task();
}

// The parameters are taken by value because the coroutine outlives the call; references to the
// caller's strings could dangle after the first suspension. Each early return completes done
// first, or the awaiting caller would never resume.
engine::Routine SpriteManager::loadSession(QString id, QString token, engine::TaskSource<void> done) {
    const net::FormFields form{{QStringLiteral("fcm"), core::Configuration::getFCMToken()},
                               {QStringLiteral("app_version"), QStringLiteral("1")},
                               {QStringLiteral("id"), id},
                               {QStringLiteral("token"), token}};
    records::newLogInOutputs reply;
    try {
        reply = co_await core::APIManager::post<records::newLogInOutputs>(
            core::Configuration::adminUrl("/api/User/profile"), form);
    } catch (const engine::TaskError& error) {
        done.setError(error.message());
        co_return;
    }
    // Checked before the reply is kept, so an ignored reply leaves the previous logInOutput
    // intact.
    if (reply.code == 200 && reply.user_data.empty()) {
        qCWarning(lcAccount) << "Profile reply without a user record ignored.";
        done.setError(QStringLiteral("the profile reply holds no user record"));
        co_return;
    }
    logInOutput = std::move(reply);
    if (logInOutput.code == 411) {
        // The first sign-out also resets logInOutput, so its code must not be read after this
        // call.
        signOutOnOtherDevice();
        done.setError(QStringLiteral("signed in on another device"));
        co_return;
    }
    // Other codes still complete the task successfully, without any downloads; a caller that needs
    // the outcome has to look at logInOutput.code.
    if (logInOutput.code != 200) {
        done.setResult();
        co_return;
    }
    // The profile picture's name comes from the preferences, not from this reply, while the
    // banner's name comes from the reply just kept.
    co_await downloadProfileImage();
    co_await getBannerImage(logInOutput.notification_image);
    postUserSetting(QStringLiteral("/api/user/setting"));
    done.setResult();
}

void SpriteManager::signOutOnOtherDevice() {
    if (callones)
        return;
    // Set before the work and checked on entry, so a second 411 neither erases the store nor opens
    // the login scene again.
    callones = true;
    clearUserData();
    core::SceneLoader::openDownloadable(QStringLiteral("LoginRegister"));
}

void SpriteManager::postUserSetting(const QString& path) {
    startRoutine(loadSettings(path));
}

engine::Routine SpriteManager::loadSettings(QString path) {
    const net::FormFields form{{QStringLiteral("user_id"), core::Configuration::getId()},
                               {QStringLiteral("token"), core::Configuration::getToken()}};
    const records::UserSettingOutPuts reply = co_await core::APIManager::post<records::UserSettingOutPuts>(
        core::Configuration::adminUrl(path.toStdString()), form);
    // A refused reply carries no settings row: keep the address the last accepted one stored.
    if (reply.code == 200) {
        engine::PreferenceStore::setString(QStringLiteral("MyUPIAddress"), reply.setting.upi_id);
        engine::PreferenceStore::save();
    }
    // Emptied for a refused reply too, unlike the stored address above.
    app_banner.clear();
    if (reply.app_banner.size() > MaxBanners)
        qCWarning(lcAccount) << "Settings reply lists" << reply.app_banner.size() << "banners; the first"
                             << MaxBanners << "are shown.";
    // A reply with 14 banners loads 10, and one with 3 loads 3.
    const std::size_t count = std::min(reply.app_banner.size(), MaxBanners);
    // Each download ends before the next begins, which keeps the reply's order; a reader may
    // meanwhile see a partly filled list.
    for (std::size_t i = 0; i < count; ++i)
        app_banner.push_back(co_await ImageUtil::getSpriteFromURLAsync(
            core::Configuration::url(core::Endpoints::BannerImage) + reply.app_banner[i].banner));
}

engine::Task<void> SpriteManager::downloadProfileImage() {
    return downloadInto(this, &profile_image,
                        core::Configuration::url(core::Endpoints::ProfileImage) +
                            core::Configuration::getProfilePic());
}

engine::Task<void> SpriteManager::getBannerImage(const QString& notificationpic) {
    return downloadInto(this, &welcome_app_banner,
                        core::Configuration::url(core::Endpoints::NotificationBannerImage) + notificationpic);
}

// The match is exact and case-sensitive: "pan" finds a slot, "PAN" gives null. The pointer leads
// into this object, so it must not outlive it.
QString* SpriteManager::uploadSlot(const QString& target) {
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

void SpriteManager::clearUserData() {
    // This takes the "music" and "sound" keys as well, which SettingManager::onEnable then sets
    // back to "on".
    engine::PreferenceStore::deleteAll();
    engine::PreferenceStore::save();
    if (SpriteManager* cache = instance())
        cache->forgetUser();
}

void SpriteManager::forgetUser() {
    // The list covers each slot uploadSlot can return; a new slot belongs in both places, or its
    // picture would survive a change of account.
    for (QString* slot : {&base64forimgrofile, &base64forimgpassbook, &base64forimgcrypto,
                          &base64forimgaadhar, &base64forimgpan, &base64forimgmanualss, &base64forimgeforusdt,
                          &base64forAgentSS, &base64forimgeforticket})
        slot->clear();
    // The welcome banner, the home banners and the avatars are left in place, as they are not the
    // user's own.
    for (engine::Sprite* picture :
         {&profile_image, &passbook_image, &crypto_image, &aadhar_image, &pan_image, &agentQRImage})
        *picture = engine::Sprite();
    logInOutput = records::newLogInOutputs();
}

} // namespace account
