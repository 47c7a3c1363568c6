/*
 * Connects the home screen's switches and buttons to the audio and legal-page calls. Each enabling
 * fills in missing preferences, shows the stored state on the toggles, applies the music setting
 * and then binds the handlers, which takes effect only the first time.
 */
#include "account/SettingManager.h"

#include "core/audio/AudioManager.h"
#include "core/audio/AudioSwitches.h"
#include "core/config/Configuration.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace account {

namespace {

const QString On = QStringLiteral("on");

} // namespace

void SettingManager::onEnable() {
    // The test is for a missing key, not an empty value: a switch turned off is stored as empty
    // text, and an emptiness test would turn it on again at the next enabling.
    for (const char* key : {"music", "sound"})
        if (!engine::PreferenceStore::has(QString::fromLatin1(key))) {
            engine::PreferenceStore::setString(QString::fromLatin1(key), On);
            engine::PreferenceStore::save();
        }
    core::AudioSwitches::show(musicToggle.get(), soundToggle.get());
    // At the first enabling no handler of this class is bound yet, so showing the toggles cannot
    // be relied on to start the music.
    onMusicToggleChanged(core::Configuration::getMusic() == On);
    bindOnce();
}

void SettingManager::bindOnce() {
    if (m_bound)
        return;
    // Without this flag each enabling would add another set of listeners, and one press would
    // click several times.
    m_bound = true;
    core::AudioSwitches::listen(musicToggle.get(), soundToggle.get(), this,
                                &SettingManager::onMusicToggleChanged, &SettingManager::onSoundToggleChanged);
    // Unset entries are dropped first, so the loop below can use each button without a check.
    std::erase_if(AllHomeScreenButtons, [](const engine::Ref<engine::Button>& button) { return !button; });
    for (const engine::Ref<engine::Button>& button : AllHomeScreenButtons)
        button->onClick.addListener([] {
            if (core::AudioManager* audio = core::AudioManager::instance())
                audio->buttonClick();
        });
    // The listeners hold a Ref and test it before the call; a raw pointer would dangle if a button
    // outlived this object.
    const engine::Ref<SettingManager> self(this);
    if (PrivacyButton)
        PrivacyButton->onClick.addListener([self] {
            if (self)
                self->onClickPrivacyAndPolicy();
        });
    if (TurmsConditionButton)
        TurmsConditionButton->onClick.addListener([self] {
            if (self)
                self->openTermsCondition();
        });
}

void SettingManager::onClickPrivacyAndPolicy() {
    core::CommonUtil::openPrivacyPolicy();
}

void SettingManager::openTermsCondition() {
    core::CommonUtil::openTandC();
}

void SettingManager::onMusicToggleChanged(bool isOn) {
    core::AudioSwitches::setMusic(isOn);
}

void SettingManager::onSoundToggleChanged(bool isOn) {
    core::AudioSwitches::setSound(isOn);
}

void SettingManager::declareFields(engine::FieldList& fields) {
    fields.ref("soundToggle", soundToggle);
    fields.ref("musicToggle", musicToggle);
    fields.ref("PrivacyButton", PrivacyButton);
    fields.ref("TurmsConditionButton", TurmsConditionButton);
    fields.refs("AllHomeScreenButtons", AllHomeScreenButtons);
}

} // namespace account
