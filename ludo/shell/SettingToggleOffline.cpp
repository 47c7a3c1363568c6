/*
 * Keeps a stored setting, its switch on screen and its effect in step. A flip by the player and a
 * call to switchOn or switchOff both end in store, which saves the value, updates the toggle and
 * then calls the subclass's apply. start only shows the stored value and does not call apply.
 */
#include "ludo/shell/SettingToggleOffline.h"

#include "core/audio/AudioManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Toggle.h"

namespace ludo {

namespace {
const QString On = QStringLiteral("On");
const QString Off = QStringLiteral("Off");
} // namespace

// Anything but the exact text "On" counts as off, including a value not stored yet.
bool SettingToggleOffline::isOn() const {
    return engine::PreferenceStore::getString(key) == On;
}

void SettingToggleOffline::start() {
    if (!engine::PreferenceStore::has(key)) {
        engine::PreferenceStore::setString(key, On);
        engine::PreferenceStore::save();
    }
    if (toggle) {
        toggle->setIsOnWithoutNotify(isOn());
        const engine::Ref<SettingToggleOffline> self(this);
        toggle->onValueChanged.addListener([self](bool on) {
            if (!self)
                return;
            if (on)
                self->switchOn();
            else
                self->switchOff();
        });
    }
}

void SettingToggleOffline::switchOn() {
    store(true);
}

void SettingToggleOffline::switchOff() {
    store(false);
}

void SettingToggleOffline::store(bool on) {
    engine::PreferenceStore::setString(key, on ? On : Off);
    engine::PreferenceStore::save();
    // Without notify, or the listener added in start would call store again.
    if (toggle)
        toggle->setIsOnWithoutNotify(on);
    apply(on);
}

void SettingToggleOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("key", key);
    fields.ref("toggle", toggle);
}

void MusicOnAndOffOffline::apply(bool on) {
    if (core::AudioManager* audio = core::AudioManager::instance()) {
        if (on)
            audio->playBackgroundAudio();
        else
            audio->stopBackgroundAudio();
    }
}

// Switching on plays nothing by itself; switching off cuts the current effect.
void SoundOnAndOffOffline::apply(bool on) {
    if (!on)
        if (core::AudioManager* audio = core::AudioManager::instance())
            audio->stopEffect();
}

} // namespace ludo
