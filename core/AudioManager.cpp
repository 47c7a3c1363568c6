/*
 * Turns named sound requests into playing sources. Each effect method passes its file name to
 * PlayEffect, which checks the "sound" preference, picks a source with effectSource and hands both
 * to loadAndPlay. Loading runs in a routine, so a source can be taken but still silent; m_loading
 * records that state between loadAndPlay and the end of loadTracked. Started effects are also
 * remembered in m_allSoundPlayAudioSource so that StopEffect can silence them together, while the
 * background track uses its own source and is stopped separately.
 */
#include "core/AudioManager.h"

#include "core/AudioUtil.h"
#include "core/Configuration.h"
#include "core/Log.h"
#include "engine/AudioSource.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/ObjectMap.h"
#include "engine/PreferenceStore.h"

#include <algorithm>

namespace {

// Compared exactly, so a preference holding other text, or nothing at all, counts as off.
const QString On = QStringLiteral("on");

// Writes only when the key is absent, so a choice the player has already stored survives every
// later enable.
void seed(const QString& key) {
    if (PreferenceStore::has(key))
        return;
    PreferenceStore::setString(key, On);
    PreferenceStore::save();
}

} // namespace

void AudioManager::awake() {
    claimInstance();
}

void AudioManager::onEnable() {
    seed(QStringLiteral("music"));
    seed(QStringLiteral("sound"));
}

void AudioManager::PlayBackgroundAudio() {
    if (Configuration::GetMusic() != On)
        return;
    loadAndPlay(audioFolderPath + QStringLiteral("/background.mp3"), bgAudioSource.get(), true);
}

void AudioManager::StopBackgroundAudio() {
    AudioUtil::StopAudio(bgAudioSource.get());
}

AudioSource* AudioManager::effectSource() {
    // Entries whose source has been destroyed are dropped first, since their routine may not have
    // reached its own clean-up.
    std::erase_if(m_loading, [](const Ref<AudioSource>& s) { return !s; });
    for (const Ref<AudioSource>& source : m_effectAudioSources) {
        AudioSource* s = source.get();
        // Not playing is not enough: if "win.mp3" is still loading on the first source and a coin
        // sound is requested, the second request must skip that source, or its clip would replace
        // the first one's.
        if (s && !s->isPlaying() && std::find(m_loading.begin(), m_loading.end(), s) == m_loading.end())
            return s;
    }
    AudioSource* added = gameObject()->addComponent<AudioSource>();
    m_effectAudioSources.emplace_back(added);
    return added;
}

void AudioManager::PlayEffect(const QString& effectName) {
    if (Configuration::GetSound() != On)
        return;
    AudioSource* source = effectSource();
    loadAndPlay(audioFolderPath + QLatin1Char('/') + effectName, source, false);
    // A source reused for several effects is listed once for each of them. The repeats do no harm,
    // because StopAudio ignores a source that is no longer playing.
    m_allSoundPlayAudioSource.emplace_back(source);
}

void AudioManager::loadAndPlay(const QString& fileName, AudioSource* source, bool loop) {
    if (!source) {
        qCWarning(lcCore) << "No audio source for" << fileName;
        return;
    }
    // Listed before the routine starts, so that the entry is there to be removed even if the
    // routine finishes without suspending.
    m_loading.emplace_back(source);
    startRoutine(loadTracked(fileName, source, loop));
}

// The name is taken by value because the routine can outlive the caller's string, which is often a
// temporary built in PlayEffect.
Routine AudioManager::loadTracked(QString fileName, Ref<AudioSource> source, bool loop) {
    // Awaited by name: GCC 12 can destroy a temporary awaited object twice.
    Routine load = AudioUtil::LoadAndPlayAudio(fileName, source, loop, true);
    co_await std::move(load);
    // Removes one entry only. Two quick PlayBackgroundAudio calls list the background source
    // twice, and each routine takes back its own mark.
    const auto found = std::find(m_loading.begin(), m_loading.end(), source.get());
    if (found != m_loading.end())
        m_loading.erase(found);
}

void AudioManager::StopEffect() {
    for (const Ref<AudioSource>& source : m_allSoundPlayAudioSource)
        AudioUtil::StopAudio(source.get());
    m_allSoundPlayAudioSource.clear();
}

// Static, so callers need no instance; without one it does nothing. Only effects stop here and the
// background track keeps playing.
void AudioManager::StopAudio() {
    if (AudioManager* manager = Instance())
        manager->StopEffect();
}

void AudioManager::SetBackgroundVolume(float volume) {
    AudioUtil::SetVolume(bgAudioSource.get(), volume);
}

void AudioManager::SetEffectVolume(float volume) {
    for (const Ref<AudioSource>& source : m_effectAudioSources)
        AudioUtil::SetVolume(source.get(), volume);
}

void AudioManager::ButtonClick() {
    qCInfo(lcCore).noquote() << "Button::" + button_click_source;
    PlayEffect(button_click_source);
}

void AudioManager::PlaneTakeOff() {
    qCInfo(lcCore).noquote() << "Button::" + button_click_source;
    PlayEffect(plane_take_off_source);
}

void AudioManager::PlaneCrash() {
    qCInfo(lcCore).noquote() << "Button::" + button_click_source;
    PlayEffect(plane_crash_source);
}

void AudioManager::ClickInputField() {
    PlayEffect(inputfield_click_source);
}

void AudioManager::PlayWinSound() {
    PlayEffect(win_source);
}

void AudioManager::PlayLoseSound() {
    PlayEffect(lose_source);
}

void AudioManager::PlayPlaceBetSound() {
    PlayEffect(place_bet_source);
}

void AudioManager::PlayStopBetSound() {
    PlayEffect(stop_bet_source);
}

void AudioManager::PlayHighlightWinSound() {
    PlayEffect(highlight_win_source);
}

void AudioManager::PlayTickingSound() {
    PlayEffect(ticking_source);
}

void AudioManager::PlayCardFlipSound() {
    PlayEffect(card_flip_source);
}

void AudioManager::PlayCoinDrop() {
    PlayEffect(coin_drop_source);
}

void AudioManager::PlayMultipleCoinDrop() {
    PlayEffect(coin_multiple_source);
}

void AudioManager::PlayDragonHightligtWin() {
    PlayEffect(Dragon_Highlight_sourc);
}

void AudioManager::PlayTigerHighlightWin() {
    PlayEffect(Tiger_Highlight_source);
}

void AudioManager::PlayCoinFlipSound() {
    PlayEffect(Coin_Flip_source);
}

void AudioManager::PlayWheelSound() {
    PlayEffect(Wheel_Round_source);
}

void AudioManager::PlayDiceSound() {
    qCWarning(lcCore) << "Play Dice Sound";
    PlayEffect(Dice_Roll);
}

void AudioManager::PlaySlotReelSpin() {
    // Only music is tested here, because PlayEffect tests sound itself.
    if (Configuration::GetMusic() == On)
        PlayEffect(Reel_Spin_slot);
}

void AudioManager::PlayCarRacingSound() {
    PlayEffect(Car_Racing_source);
}

void AudioManager::declareFields(FieldList& fields) {
    fields.ref("bgAudioSource", bgAudioSource);
    fields.ref("planetakeof", planetakeof);
}
