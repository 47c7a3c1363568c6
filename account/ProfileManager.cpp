/*
 * Keeps the version label current and turns a profile reply into stored preferences, refreshed
 * pictures and a scene change. getProfileDetails starts the profileDetails coroutine, which writes
 * the reply to the preference store before the picture downloads, because the profile picture is
 * looked up by its stored name. A request that fails, or a reply that is refused or has no user
 * record, never reaches the home scene.
 */
#include "account/ProfileManager.h"

#include "account/Log.h"
#include "account/SpriteManager.h"
#include "core/config/Configuration.h"
#include "core/config/DeploymentSettings.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "core/ui/LoaderUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Text.h"
#include "records/AccountRecords.h"

namespace account {

namespace {

void openScene(const QString& name) {
    if (core::LoaderUtil* loader = core::LoaderUtil::instance())
        loader->loadScene(name);
    else
        qCWarning(lcAccount) << "no scene loader to open" << name;
}

// An empty value leaves the earlier stored one in place.
void storeWhenPresent(const char* key, const QString& value) {
    if (!value.isEmpty())
        engine::PreferenceStore::setString(QString::fromLatin1(key), value);
}

} // namespace

void ProfileManager::awake() {
    if (claimInstance())
        return;
    // A duplicate brings the label of the scene just loaded, so the kept instance takes it over
    // and fills it at once. A duplicate without a label leaves the kept one's reference alone.
    if (ProfileManager* kept = instance(); kept && versionText) {
        kept->versionText = versionText;
        kept->showVersion();
    }
}

void ProfileManager::start() {
    showVersion();
}

void ProfileManager::showVersion() {
    if (versionText)
        versionText->setText(QStringLiteral("Version ") + core::DeploymentSettings::current().appVersion);
}

void ProfileManager::getProfileDetails() {
    startRoutine(profileDetails());
}

engine::Routine ProfileManager::profileDetails() {
    const net::FormFields fields{{"fcm", core::Configuration::getFCMToken()},
                                 {"app_version", core::DeploymentSettings::current().appVersion},
                                 {"id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()}};
    const engine::Task<records::newLogInOutputs> call = core::APIManager::post<records::newLogInOutputs>(
        core::Configuration::adminUrl("/api/User/profile"), fields);
    // Declared outside the try block because the checks after it read the reply.
    records::newLogInOutputs reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        // A failed request is only logged: nothing is stored and the current scene stays open.
        qCWarning(lcAccount).noquote() << "profile details failed:" << error.message();
        co_return;
    }
    // Tested before the general check below, which returns silently and would swallow the message
    // and the login scene.
    if (reply.code == 411) {
        core::CommonUtil::showToast(reply.message);
        openScene(QStringLiteral("LoginRegister"));
        co_return;
    }
    // front() needs at least one record, so a 200 with an empty user_data also ends here, with the
    // store untouched.
    if (reply.code != 200 || reply.user_data.empty())
        co_return;
    const records::UserDatum& user = reply.user_data.front();
    // These five keys are overwritten even by empty values, unlike the document pictures further
    // down.
    engine::PreferenceStore::setString(QStringLiteral("id"), user.id);
    engine::PreferenceStore::setString(QStringLiteral("token"), user.token);
    engine::PreferenceStore::setString(QStringLiteral("wallet"), user.wallet);
    engine::PreferenceStore::setString(QStringLiteral("profile_pic"), user.profile_pic);
    engine::PreferenceStore::setString(QStringLiteral("name"), user.name);
    if (!reply.user_bank_details.empty())
        storeWhenPresent("passbook_pic", reply.user_bank_details.front().passbook_img);
    if (!reply.user_kyc.empty()) {
        storeWhenPresent("adhar_pic", reply.user_kyc.front().aadhar_img);
        storeWhenPresent("pan_pic", reply.user_kyc.front().pan_img);
    }
    engine::PreferenceStore::save();
    // The two downloads run one after the other and the home scene waits for both; without a
    // SpriteManager it opens straight away.
    if (SpriteManager* pictures = SpriteManager::instance()) {
        // Awaited by name: GCC 12 can destroy a temporary awaited object twice.
        engine::Task<void> banner = pictures->getBannerImage(reply.notification_image);
        co_await banner;
        engine::Task<void> picture = pictures->downloadProfileImage();
        co_await picture;
    }
    openScene(QStringLiteral("HomePage"));
}

void ProfileManager::declareFields(engine::FieldList& fields) {
    fields.ref("VersionText", versionText);
}

} // namespace account
