/*
 * Plays music on one looping source and each clip on a temporary child object. A clip request
 * passes the switches and the count limit, then a playAfter() routine waits out the delay, starts
 * the player and releases it when it falls silent. Music changes go through one-second volume
 * tweens whose completion does the next step, such as switching the clip or stopping. Only one
 * fade may be active, so each music call cancels the former fade before it starts another. The
 * settings are read in start(), which also creates the music source; until then the music calls
 * have nothing to act on.
 */
#include "core/SoundMaster.h"

#include "core/Configuration.h"
#include "core/Log.h"
#include "core/SimpleTween.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/RoutineWaits.h"

#include <algorithm>

namespace Torvik {
namespace {

const QString On = QStringLiteral("on");

// Text that is no whole number, empty text included, gives the fallback; so with a fallback of 1 a
// switch is off only when "0" is stored.
int storedInt(const QString& key, int fallback) {
    bool ok = false;
    const int value = PreferenceStore::getString(key).toInt(&ok);
    return ok ? value : fallback;
}

float storedFloat(const QString& key, float fallback) {
    bool ok = false;
    const float value = PreferenceStore::getString(key).toFloat(&ok);
    return ok ? value : fallback;
}

} // namespace

void SoundMaster::awake() {
    SoundMaster* existing = s_instance.get();
    // A master already marked for destruction does not count, so a new one can take over before
    // the old one is gone.
    if (existing && existing != this && !existing->gameObject()->destroyPending()) {
        destroy(gameObject());
        return;
    }
    s_instance = this;
    qCInfo(lcSlotKit) << "sound base awake";
}

void SoundMaster::onDestroy() {
    // A duplicate destroyed by awake() also gets here and must not unregister the real master.
    if (s_instance.get() == this)
        s_instance = nullptr;
}

void SoundMaster::start() {
    if (saveSettings) {
        m_soundOn = storedInt(saveNameSound, 1) != 0;
        m_musicOn = storedInt(saveNameMusic, 1) != 0;
        m_volume = storedFloat(saveNameVolume, 1.0f);
        m_volumeMusic = storedFloat(saveNameVolumeMusic, 1.0f);
    }
    GameObject* object = GameObject::create(QStringLiteral("music"), gameObject());
    object->transform()->setPosition(transform()->position());
    m_musicSource = object->addComponent<AudioSource>();
    m_musicSource->setLoop(true);
    m_currentMusic = music;
    ApplyVolume();
    PlayCurrentMusic();
}

// Returns a separate list, so callers can loop over it while the member list changes; players
// already destroyed are left out.
std::vector<AudioSource*> SoundMaster::tempAudioSources() const {
    std::vector<AudioSource*> players;
    for (const Ref<AudioSource>& player : m_tempAudioSources)
        if (player)
            players.push_back(player.get());
    return players;
}

bool SoundMaster::clipsAllowed() const {
    return Configuration::GetSound() == On && m_soundOn;
}

// With the default multiplier of 0.1, a volume of 0.5 gives the music 0.05.
float SoundMaster::musicVolume() const {
    return (useMusicVolumeControl ? m_volumeMusic : m_volume) * musicVolumeMult;
}

void SoundMaster::ApplyVolume() {
    if (Configuration::GetSound() != On)
        return;
    if (AudioSource* source = m_musicSource.get())
        source->setVolume(musicVolume());
    for (AudioSource* player : tempAudioSources())
        player->setVolume(m_volume);
}

void SoundMaster::PlayClip(float delay, const AudioClip& clip, Callback completeCallBack) {
    SoundPlayClipAtPos(delay, clip, transform()->position(), 1.0f, std::move(completeCallBack));
}

void SoundMaster::PlayClip(float delay, const AudioClip& clip, const QVector3D& position,
                           Callback completeCallBack) {
    SoundPlayClipAtPos(delay, clip, position, 1.0f, std::move(completeCallBack));
}

void SoundMaster::PlayClip(float delay, bool loop, const AudioClip& clip) {
    // Players destroyed from outside leave empty references, which would otherwise count towards
    // the limit.
    std::erase_if(m_tempAudioSources, [](const Ref<AudioSource>& p) { return !p; });
    if (!clip.isValid() || !clipsAllowed() || m_tempAudioSources.size() >= audioSourcesMaxCount)
        return;
    GameObject* object = GameObject::create(clip.name(), gameObject());
    AudioSource* player = object->addComponent<AudioSource>();
    m_tempAudioSources.emplace_back(player);
    startRoutine(playAfter(delay, player, clip, loop, m_volume, {}));
}

// A request that is turned down is dropped, not queued, and its callBack never runs. The player is
// listed before the delay starts, so waiting clips use up the limit too: with 10 allowed, an
// eleventh request fails even if none sounds yet.
void SoundMaster::SoundPlayClipAtPos(float delay, const AudioClip& clip, const QVector3D& position,
                                     float volumeMultiplier, Callback callBack) {
    std::erase_if(m_tempAudioSources, [](const Ref<AudioSource>& p) { return !p; });
    if (!clip.isValid() || !clipsAllowed() || m_tempAudioSources.size() >= audioSourcesMaxCount)
        return;
    GameObject* object = GameObject::create(clip.name(), gameObject());
    object->transform()->setPosition(position);
    AudioSource* player = object->addComponent<AudioSource>();
    m_tempAudioSources.emplace_back(player);
    startRoutine(playAfter(delay, player, clip, false, m_volume * volumeMultiplier, std::move(callBack)));
}

// The arguments are taken by value because the routine outlives the call that started it. The
// volume is the one worked out at the request, not when the delay ends.
Routine SoundMaster::playAfter(float delay, Ref<AudioSource> player, AudioClip clip, bool loop, float volume,
                               Callback done) {
    if (delay > 0.0f)
        co_await WaitForSeconds(delay);
    // The player may have been destroyed during the delay; then the wait below ends at once and
    // done still runs.
    if (AudioSource* source = player.get()) {
        source->setClip(clip);
        source->setLoop(loop);
        source->setVolume(volume);
        source->play();
    }
    auto finished = [player] { return !player || !player->isPlaying(); };
    co_await WaitUntil(finished);
    // Releasing before the callback frees the slot, so done can start another clip even when the
    // limit had been reached.
    release(player.get());
    if (done)
        done();
}

void SoundMaster::release(AudioSource* player) {
    if (!player)
        return;
    // The entry is taken out here rather than left to become empty, so the slot is free whether or
    // not the object goes at once.
    std::erase_if(m_tempAudioSources,
                  [player](const Ref<AudioSource>& p) { return !p || p.get() == player; });
    destroy(player->gameObject());
}

void SoundMaster::SoundPlayClick(float delay, Callback callBack) {
    PlayClip(delay, buttonClick, std::move(callBack));
}

void SoundMaster::SoundPlayOpenWindow(float delay, Callback callBack) {
    PlayClip(delay, openWindow, std::move(callBack));
}

void SoundMaster::SoundPlayCloseWindow(float delay, Callback callBack) {
    PlayClip(delay, closeWindow, std::move(callBack));
}

void SoundMaster::SetMusicAndPlay(const AudioClip& newMusic) {
    m_currentMusic = newMusic;
    PlayCurrentMusic();
}

// Passing false asks for no completion call, since the old fade's follow-up, a clip switch or a
// stop, no longer applies. The id is reset by hand because that callback would normally do it.
void SoundMaster::cancelFade() {
    if (m_musicVolumeTween >= 0)
        SimpleTween::Cancel(m_musicVolumeTween, false);
    m_musicVolumeTween = -1;
}

void SoundMaster::fadeMusic(float from, float to, Callback done) {
    const Ref<AudioSource> source = m_musicSource;
    // The tween may outlast these objects, so its callbacks hold references they can test instead
    // of plain pointers.
    const Ref<SoundMaster> self(this);
    m_musicVolumeTween = SimpleTween::Value(gameObject(), from, to, 1.0f)
                             .SetOnUpdate([source](float volume) {
                                 if (AudioSource* s = source.get())
                                     s->setVolume(volume);
                             })
                             .AddCompleteCallBack([self, done] {
                                 if (SoundMaster* master = self.get()) {
                                     // Must come before done(): when switching clips, done()
                                     // starts the fade-in and stores its id, which a later reset
                                     // would wipe out.
                                     master->m_musicVolumeTween = -1;
                                     if (done)
                                         done();
                                 }
                             })
                             .ID();
}

void SoundMaster::PlayCurrentMusic() {
    AudioSource* source = m_musicSource.get();
    if (!source)
        return;
    if (Configuration::GetMusic() != On || !m_musicOn) {
        StopMusic();
        return;
    }
    // A fade-out begun by StopMusic() would otherwise go on and stop the source.
    cancelFade();
    const float target = musicVolume();
    // The right clip is already playing, so it goes on without a restart from its present volume;
    // this also brings back music that was fading out.
    if (source->isPlaying() && source->clip() == m_currentMusic) {
        fadeMusic(source->volume(), target, {});
    } else if (source->isPlaying()) {
        const Ref<SoundMaster> self(this);
        fadeMusic(source->volume(), 0.0f, [self, target] {
            SoundMaster* master = self.get();
            AudioSource* s = master ? master->m_musicSource.get() : nullptr;
            if (!s)
                return;
            // The clip is read when the fade-out ends, so it is the one current by then.
            s->setClip(master->m_currentMusic);
            s->setVolume(0.0f);
            s->play();
            master->fadeMusic(0.0f, target, {});
        });
    } else if (m_currentMusic.isValid()) {
        source->setClip(m_currentMusic);
        // Starts silent, so the fade-in has no jump in volume.
        source->setVolume(0.0f);
        source->play();
        fadeMusic(0.0f, target, {});
    }
}

void SoundMaster::StopMusic() {
    cancelFade();
    AudioSource* source = m_musicSource.get();
    if (!source || !source->isPlaying())
        return;
    const Ref<AudioSource> player(source);
    fadeMusic(source->volume(), 0.0f, [player] {
        if (AudioSource* s = player.get())
            s->stop();
    });
}

void SoundMaster::ForceStopMusic() {
    // Comes first because a pending clip switch would start the music again when its fade ended.
    cancelFade();
    if (AudioSource* source = m_musicSource.get())
        source->stop();
}

// Stopping is enough for a sounding clip: its playAfter() routine sees the silence, releases the
// player and runs the callback.
void SoundMaster::StopAllClip(bool stopMusic) {
    for (AudioSource* player : tempAudioSources())
        player->stop();
    if (stopMusic)
        ForceStopMusic();
}

void SoundMaster::StopClips(const AudioClip& clip) {
    for (AudioSource* player : tempAudioSources())
        if (player->clip() == clip)
            player->stop();
}

void SoundMaster::SetSound(bool) {}
void SoundMaster::SetMusic(bool) {}
void SoundMaster::SetVolume(float) {}
void SoundMaster::SetVolumeMusic(float) {}

} // namespace Torvik
