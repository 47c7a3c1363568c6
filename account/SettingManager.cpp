#include "account/SettingManager.h"

#include "core/audio/AudioManager.h"
#include "core/config/Configuration.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace account {

namespace {

const QString On = QStringLiteral("on");

void storeSwitch(const QString& key, bool isOn) {
    engine::PreferenceStore::setString(key, isOn ? On : QString());
    engine::PreferenceStore::save();
}

} // namespace

void SettingManager::onEnable() {
    for (const char* key : {"music", "sound"})
        if (!engine::PreferenceStore::has(QString::fromLatin1(key))) {
            engine::PreferenceStore::setString(QString::fromLatin1(key), On);
            engine::PreferenceStore::save();
        }
    const bool musicOn = core::Configuration::getMusic() == On;
    if (musicToggle)
        musicToggle->setIsOnWithoutNotify(musicOn);
    if (soundToggle)
        soundToggle->setIsOnWithoutNotify(core::Configuration::getSound() == On);
    onMusicToggleChanged(musicOn);
    bindOnce();
}

void SettingManager::bindOnce() {
    if (m_bound)
        return;
    m_bound = true;
    const engine::Ref<SettingManager> self(this);
    if (musicToggle)
        musicToggle->onValueChanged.addListener([self](bool isOn) {
            if (self)
                self->onMusicToggleChanged(isOn);
        });
    if (soundToggle)
        soundToggle->onValueChanged.addListener([self](bool isOn) {
            if (self)
                self->onSoundToggleChanged(isOn);
        });
    std::erase_if(AllHomeScreenButtons, [](const engine::Ref<engine::Button>& button) { return !button; });
    for (const engine::Ref<engine::Button>& button : AllHomeScreenButtons)
        button->onClick.addListener([] {
            if (core::AudioManager* audio = core::AudioManager::instance())
                audio->buttonClick();
        });
}

void SettingManager::onMusicToggleChanged(bool isOn) {
    storeSwitch(QStringLiteral("music"), isOn);
    core::AudioManager* audio = core::AudioManager::instance();
    if (!audio)
        return;
    if (isOn)
        audio->playBackgroundAudio();
    else
        audio->stopBackgroundAudio();
}

void SettingManager::onSoundToggleChanged(bool isOn) {
    storeSwitch(QStringLiteral("sound"), isOn);
    if (!isOn)
        if (core::AudioManager* audio = core::AudioManager::instance())
            audio->stopEffect();
}

void SettingManager::declareFields(engine::FieldList& fields) {
    fields.ref("soundToggle", soundToggle);
    fields.ref("musicToggle", musicToggle);
    fields.refs("AllHomeScreenButtons", AllHomeScreenButtons);
}

} // namespace account
