/*
 * Plays background music on one fixed source and effects on a pool of sources that grows on
 * demand. Named effect methods go through playEffect, which checks the sound setting, picks a free
 * source and starts a loading routine on it. Two lists steer this: sources whose clip is still
 * loading, which must not be handed out again, and sources used for effects since the last
 * stopEffect.
 */
#include "core/audio/AudioManager.h"

#include "core/Log.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Configuration.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectMap.h"

#include <algorithm>

namespace core {

namespace {

const QString On = QStringLiteral("on");

// Writes "on" only when the key is missing, so a stored choice survives each enabling.
void seed(const QString& key) {
    if (engine::PreferenceStore::has(key))
        return;
    engine::PreferenceStore::setString(key, On);
    engine::PreferenceStore::save();
}

} // namespace

void AudioManager::awake() {
    claimInstance();
}

void AudioManager::onEnable() {
    seed(QStringLiteral("music"));
    seed(QStringLiteral("sound"));
}

void AudioManager::playBackgroundAudio() {
    // The setting is read only at this moment; music already playing is ended through
    // stopBackgroundAudio.
    if (Configuration::getMusic() != On)
        return;
    loadAndPlay(audioFolderPath + QStringLiteral("/background.mp3"), bgAudioSource.get(), true);
}

void AudioManager::stopBackgroundAudio() {
    AudioUtil::stopAudio(bgAudioSource.get());
}

// Returns a source that is neither playing nor loading, and adds one to this object when all are
// busy. Two effects asked for in quick succession therefore get two sources, even though the first
// is still loading and does not report itself as playing.
engine::AudioSource* AudioManager::effectSource() {
    // Drops entries whose source is gone.
    std::erase_if(m_loading, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
    for (const engine::Ref<engine::AudioSource>& source : m_effectAudioSources) {
        engine::AudioSource* s = source.get();
        if (s && !s->isPlaying() && std::find(m_loading.begin(), m_loading.end(), s) == m_loading.end())
            return s;
    }
    engine::AudioSource* added = gameObject()->addComponent<engine::AudioSource>();
    m_effectAudioSources.emplace_back(added);
    return added;
}

void AudioManager::playEffect(const QString& effectName) {
    if (Configuration::getSound() != On)
        return;
    engine::AudioSource* source = effectSource();
    // The name is used as given, with no extension added, unlike the full file name built for the
    // background music.
    loadAndPlay(audioFolderPath + QLatin1Char('/') + effectName, source, false);
    // A source reused for several effects is listed once per use; stopEffect then stops it
    // repeatedly, which changes nothing more, and empties the list.
    m_allSoundPlayAudioSource.emplace_back(source);
}

void AudioManager::loadAndPlay(const QString& fileName, engine::AudioSource* source, bool loop) {
    if (!source) {
        qCWarning(lcCore) << "No audio source for" << fileName;
        return;
    }
    // Marked before the routine starts, so the very next effectSource call already passes this
    // source over.
    m_loading.emplace_back(source);
    startRoutine(loadTracked(fileName, source, loop));
}

// The name and the source are taken by value: the routine goes on after loadAndPlay has returned,
// when references to its arguments could dangle.
engine::Routine AudioManager::loadTracked(QString fileName, engine::Ref<engine::AudioSource> source,
                                          bool loop) {
    // Awaited by name: GCC 12 can destroy a temporary awaited object twice.
    engine::Routine load = AudioUtil::loadAndPlayAudio(fileName, source, loop, true);
    co_await std::move(load);
    // Searched for only after the wait, since the list may have changed meanwhile and an earlier
    // iterator would be invalid. One entry is removed per finished load.
    const auto found = std::find(m_loading.begin(), m_loading.end(), source.get());
    if (found != m_loading.end())
        m_loading.erase(found);
}

void AudioManager::stopEffect() {
    for (const engine::Ref<engine::AudioSource>& source : m_allSoundPlayAudioSource)
        AudioUtil::stopAudio(source.get());
    m_allSoundPlayAudioSource.clear();
}

// Stops effects only, on the current instance; the background music plays on.
void AudioManager::stopAudio() {
    if (AudioManager* manager = instance())
        manager->stopEffect();
}

void AudioManager::setBackgroundVolume(float volume) {
    AudioUtil::setVolume(bgAudioSource.get(), volume);
}

// Reaches the pooled sources that exist now, whether playing or idle.
void AudioManager::setEffectVolume(float volume) {
    for (const engine::Ref<engine::AudioSource>& source : m_effectAudioSources)
        AudioUtil::setVolume(source.get(), volume);
}

void AudioManager::buttonClick() {
    qCInfo(lcCore).noquote() << "Button::" + button_click_source;
    playEffect(button_click_source);
}

void AudioManager::planeTakeOff() {
    qCInfo(lcCore).noquote() << "Button::" + button_click_source;
    playEffect(plane_take_off_source);
}

void AudioManager::planeCrash() {
    qCInfo(lcCore).noquote() << "Button::" + button_click_source;
    playEffect(plane_crash_source);
}

// The methods from here on differ mainly in the file they pass; the sound setting is checked in
// playEffect, not here.
void AudioManager::clickInputField() {
    playEffect(inputfield_click_source);
}

void AudioManager::playWinSound() {
    playEffect(win_source);
}

void AudioManager::playLoseSound() {
    playEffect(lose_source);
}

void AudioManager::playPlaceBetSound() {
    playEffect(place_bet_source);
}

void AudioManager::playStopBetSound() {
    playEffect(stop_bet_source);
}

void AudioManager::playHighlightWinSound() {
    playEffect(highlight_win_source);
}

void AudioManager::playTickingSound() {
    playEffect(ticking_source);
}

void AudioManager::playCardFlipSound() {
    playEffect(card_flip_source);
}

void AudioManager::playCoinDrop() {
    playEffect(coin_drop_source);
}

void AudioManager::playMultipleCoinDrop() {
    playEffect(coin_multiple_source);
}

void AudioManager::playDragonHighlightWin() {
    playEffect(dragonHighlightSource);
}

void AudioManager::playTigerHighlightWin() {
    playEffect(tigerHighlightSource);
}

void AudioManager::playCoinFlipSound() {
    playEffect(coinFlipSource);
}

void AudioManager::playWheelSound() {
    playEffect(wheelRoundSource);
}

void AudioManager::playDiceSound() {
    qCWarning(lcCore) << "Play Dice Sound";
    playEffect(diceRoll);
}

// Needs both settings, as playEffect checks sound as well: with music off and sound on, the reel
// stays silent.
void AudioManager::playSlotReelSpin() {
    if (Configuration::getMusic() == On)
        playEffect(reelSpinSlot);
}

void AudioManager::playCarRacingSound() {
    playEffect(carRacingSource);
}

void AudioManager::declareFields(engine::FieldList& fields) {
    fields.ref("bgAudioSource", bgAudioSource);
    fields.ref("planetakeof", planeTakeOffSource);
}

} // namespace core
