/*
 * Ties a pair of toggles to the stored music and sound settings and to the sound service. Showing
 * copies the settings into the toggles; a flip travels the other way, into the store first and
 * then on to the audio.
 */
#include "core/audio/AudioSwitches.h"

#include "core/audio/AudioManager.h"
#include "core/config/Configuration.h"
#include "engine/platform/PreferenceStore.h"

namespace core {

namespace {

const QString On = QStringLiteral("on");

void store(const QString& key, bool on) {
    engine::PreferenceStore::setString(key, on ? On : QString());
    engine::PreferenceStore::save();
}

} // namespace

void AudioSwitches::show(engine::Toggle* music, engine::Toggle* sound) {
    if (music)
        music->setIsOnWithoutNotify(Configuration::getMusic() == On);
    if (sound)
        sound->setIsOnWithoutNotify(Configuration::getSound() == On);
}

void AudioSwitches::attach(engine::Toggle* music, engine::Toggle* sound) {
    // Comes before the listeners are added and does not notify, so opening a screen neither
    // rewrites the settings nor restarts the music.
    show(music, sound);
    if (music)
        music->onValueChanged.addListener(&AudioSwitches::setMusic);
    if (sound)
        sound->onValueChanged.addListener(&AudioSwitches::setSound);
}

void AudioSwitches::setMusic(bool on) {
    store(QStringLiteral("music"), on);
    AudioManager* audio = AudioManager::instance();
    // The setting is already stored here, so a flip without a sound service is still kept.
    if (!audio)
        return;
    if (on)
        audio->playBackgroundAudio();
    else
        audio->stopBackgroundAudio();
}

void AudioSwitches::setSound(bool on) {
    store(QStringLiteral("sound"), on);
    if (!on)
        AudioManager::stopAudio();
}

} // namespace core
