/*
 * Plays short clips on temporary audio sources and one looping music track on a source of its own.
 * A clip call checks the switches and the player limit, creates a child object, and starts
 * playAfter, which waits, plays and finally releases it. Music changes go through
 * playCurrentMusic, which picks between fading the volume, swapping tracks and starting from
 * silence. One tween id tracks the music fade, so a new fade has to cancel the old one first. The
 * music source is made in start(); before that, music calls find none and return.
 */
#include "slotkit/SoundMaster.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "slotkit/Log.h"
#include "slotkit/SimpleTween.h"

#include <algorithm>

namespace slotkit {
namespace {

const QString On = QStringLiteral("on");

// Text that is no integer yields the fallback, so a damaged entry acts like a missing one.
int storedInt(const QString& key, int fallback) {
    bool ok = false;
    const int value = engine::PreferenceStore::getString(key).toInt(&ok);
    return ok ? value : fallback;
}

float storedFloat(const QString& key, float fallback) {
    bool ok = false;
    const float value = engine::PreferenceStore::getString(key).toFloat(&ok);
    return ok ? value : fallback;
}

} // namespace

void SoundMaster::awake() {
    SoundMaster* existing = s_instance.get();
    // An instance already marked for destruction does not count, so a new master can take over
    // while the old one is still going away.
    if (existing && existing != this && !existing->gameObject()->destroyPending()) {
        destroy(gameObject());
        return;
    }
    s_instance = this;
    qCInfo(lcSlotKit) << "sound base awake";
}

void SoundMaster::onDestroy() {
    if (s_instance.get() == this)
        s_instance = nullptr;
}

void SoundMaster::start() {
    // Settings are read before the music source is set up, because the starting volume and the
    // decision to play depend on them.
    if (saveSettings) {
        m_soundOn = storedInt(saveNameSound, 1) != 0;
        m_musicOn = storedInt(saveNameMusic, 1) != 0;
        m_volume = storedFloat(saveNameVolume, 1.0f);
        m_volumeMusic = storedFloat(saveNameVolumeMusic, 1.0f);
    }
    engine::GameObject* object = engine::GameObject::create(QStringLiteral("music"), gameObject());
    object->transform()->setPosition(transform()->position());
    m_musicSource = object->addComponent<engine::AudioSource>();
    m_musicSource->setLoop(true);
    // Has to precede playCurrentMusic, which reads the track from this member.
    m_currentMusic = music;
    applyVolume();
    playCurrentMusic();
    announceSound();
    announceMusic();
}

void SoundMaster::announceSound() {
    changeSoundOnEvent.invoke(m_soundOn);
    changeVolumeEvent.invoke(m_volume);
    volumeOnEvent.invoke(m_volume > 0.0f);
}

void SoundMaster::announceMusic() {
    changeMusicOnEvent.invoke(m_musicOn);
    changeVolumeMusicEvent.invoke(m_volumeMusic);
    volumeMusicOnEvent.invoke(m_volumeMusic > 0.0f);
}

// Returns a snapshot of the players that still exist, so callers can loop over it without testing
// for null.
std::vector<engine::AudioSource*> SoundMaster::tempAudioSources() const {
    std::vector<engine::AudioSource*> players;
    for (const engine::Ref<engine::AudioSource>& player : m_tempAudioSources)
        if (player)
            players.push_back(player.get());
    return players;
}

bool SoundMaster::clipsAllowed() const {
    // Two switches must agree: the stored "sound" text and the master's own flag.
    return engine::PreferenceStore::getString(QStringLiteral("sound")) == On && m_soundOn;
}

float SoundMaster::musicVolume() const {
    // With separate control off, music follows the general volume: volume 0.5 and a multiplier of
    // 0.2 give 0.1.
    return (useMusicVolumeControl ? m_volumeMusic : m_volume) * musicVolumeMult;
}

void SoundMaster::applyVolume() {
    if (engine::PreferenceStore::getString(QStringLiteral("sound")) != On)
        return;
    if (engine::AudioSource* source = m_musicSource.get())
        source->setVolume(musicVolume());
    for (engine::AudioSource* player : tempAudioSources())
        player->setVolume(m_volume);
}

void SoundMaster::playClip(float delay, const engine::AudioClip& clip, Callback completeCallBack) {
    soundPlayClipAtPos(delay, clip, transform()->position(), 1.0f, std::move(completeCallBack));
}

void SoundMaster::playClip(float delay, const engine::AudioClip& clip, const QVector3D& position,
                           Callback completeCallBack) {
    soundPlayClipAtPos(delay, clip, position, 1.0f, std::move(completeCallBack));
}

void SoundMaster::playClip(float delay, bool loop, const engine::AudioClip& clip) {
    // Drops entries whose player is gone, so that they do not use up the limit checked next.
    std::erase_if(m_tempAudioSources, [](const engine::Ref<engine::AudioSource>& p) { return !p; });
    if (!clip.isValid() || !clipsAllowed() || m_tempAudioSources.size() >= audioSourcesMaxCount)
        return;
    engine::GameObject* object = engine::GameObject::create(clip.name(), gameObject());
    engine::AudioSource* player = object->addComponent<engine::AudioSource>();
    // Registered before the delay begins, so a clip still waiting already counts towards the
    // limit.
    m_tempAudioSources.emplace_back(player);
    startRoutine(playAfter(delay, player, clip, loop, m_volume, {}));
}

void SoundMaster::soundPlayClipAtPos(float delay, const engine::AudioClip& clip, const QVector3D& position,
                                     float volumeMultiplier, Callback callBack) {
    std::erase_if(m_tempAudioSources, [](const engine::Ref<engine::AudioSource>& p) { return !p; });
    if (!clip.isValid() || !clipsAllowed() || m_tempAudioSources.size() >= audioSourcesMaxCount)
        return;
    engine::GameObject* object = engine::GameObject::create(clip.name(), gameObject());
    object->transform()->setPosition(position);
    engine::AudioSource* player = object->addComponent<engine::AudioSource>();
    m_tempAudioSources.emplace_back(player);
    // The volume is worked out now and applied after the delay; a volume change made during the
    // wait does not reach this clip.
    startRoutine(playAfter(delay, player, clip, false, m_volume * volumeMultiplier, std::move(callBack)));
}

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's clip or callback could dangle after the first wait.
engine::Routine SoundMaster::playAfter(float delay, engine::Ref<engine::AudioSource> player,
                                       engine::AudioClip clip, bool loop, float volume, Callback done) {
    if (delay > 0.0f)
        co_await engine::WaitForSeconds(delay);
    if (engine::AudioSource* source = player.get()) {
        source->setClip(clip);
        source->setLoop(loop);
        source->setVolume(volume);
        source->play();
    }
    // A vanished player counts as finished. A looping clip does not end by itself, so its wait
    // lasts until the player is stopped or destroyed.
    auto finished = [player] { return !player || !player->isPlaying(); };
    co_await engine::WaitUntil(finished);
    // Released before the callback runs, so a callback that starts another clip finds this place
    // free.
    release(player.get());
    if (done)
        done();
}

void SoundMaster::release(engine::AudioSource* player) {
    if (!player)
        return;
    std::erase_if(m_tempAudioSources,
                  [player](const engine::Ref<engine::AudioSource>& p) { return !p || p.get() == player; });
    destroy(player->gameObject());
}

void SoundMaster::soundPlayClick(float delay, Callback callBack) {
    playClip(delay, buttonClick, std::move(callBack));
}

void SoundMaster::soundPlayOpenWindow(float delay, Callback callBack) {
    playClip(delay, openWindow, std::move(callBack));
}

void SoundMaster::soundPlayCloseWindow(float delay, Callback callBack) {
    playClip(delay, closeWindow, std::move(callBack));
}

void SoundMaster::setMusicAndPlay(const engine::AudioClip& newMusic) {
    m_currentMusic = newMusic;
    playCurrentMusic();
}

void SoundMaster::cancelFade() {
    // An id of -1 means no fade is running; it is put back afterwards so that the same tween is
    // not cancelled twice.
    if (m_musicVolumeTween >= 0)
        SimpleTween::cancel(m_musicVolumeTween, false);
    m_musicVolumeTween = -1;
}

void SoundMaster::fadeMusic(float from, float to, Callback done) {
    // The callbacks hold references instead of plain pointers, since the source or the master may
    // be destroyed during the fade.
    const engine::Ref<engine::AudioSource> source = m_musicSource;
    const engine::Ref<SoundMaster> self(this);
    m_musicVolumeTween = SimpleTween::value(gameObject(), from, to, 1.0f)
                             .setOnUpdate([source](float volume) {
                                 if (engine::AudioSource* s = source.get())
                                     s->setVolume(volume);
                             })
                             .addCompleteCallBack([self, done] {
                                 if (SoundMaster* master = self.get()) {
                                     // Cleared before done() runs: done() may start the next fade
                                     // and store its id, which a later reset would lose.
                                     master->m_musicVolumeTween = -1;
                                     if (done)
                                         done();
                                 }
                             })
                             .id();
}

void SoundMaster::playCurrentMusic() {
    engine::AudioSource* source = m_musicSource.get();
    if (!source)
        return;
    // As with clips, the stored text and the master's flag must both be on; otherwise music that
    // is playing fades out.
    if (engine::PreferenceStore::getString(QStringLiteral("music")) != On || !m_musicOn) {
        stopMusic();
        return;
    }
    cancelFade();
    const float target = musicVolume();
    // The right track is already playing, so just its volume moves, starting from the present
    // level; this also turns round a fade-out that was cut short.
    if (source->isPlaying() && source->clip() == m_currentMusic) {
        fadeMusic(source->volume(), target, {});
    } else if (source->isPlaying()) {
        const engine::Ref<SoundMaster> self(this);
        // Another track is playing: it fades to silence first, and the swap happens in the
        // completion callback, so the change of clip is not heard as a cut.
        fadeMusic(source->volume(), 0.0f, [self, target] {
            SoundMaster* master = self.get();
            engine::AudioSource* s = master ? master->m_musicSource.get() : nullptr;
            if (!s)
                return;
            s->setClip(master->m_currentMusic);
            s->setVolume(0.0f);
            s->play();
            master->fadeMusic(0.0f, target, {});
        });
    } else if (m_currentMusic.isValid()) {
        source->setClip(m_currentMusic);
        source->setVolume(0.0f);
        source->play();
        fadeMusic(0.0f, target, {});
    }
}

void SoundMaster::stopMusic() {
    // The earlier fade goes first, since it would otherwise keep writing the volume, or swap in a
    // new track, while this one fades out.
    cancelFade();
    engine::AudioSource* source = m_musicSource.get();
    if (!source || !source->isPlaying())
        return;
    const engine::Ref<engine::AudioSource> player(source);
    fadeMusic(source->volume(), 0.0f, [player] {
        if (engine::AudioSource* s = player.get())
            s->stop();
    });
}

void SoundMaster::forceStopMusic() {
    // Stops at once, without a fade; the cancelled tween can no longer change the volume.
    cancelFade();
    if (engine::AudioSource* source = m_musicSource.get())
        source->stop();
}

void SoundMaster::stopAllClip(bool stopMusic) {
    // Stopping is enough for cleanup: the waiting playAfter routine sees that the player is
    // silent, releases it and runs its callback.
    for (engine::AudioSource* player : tempAudioSources())
        player->stop();
    if (stopMusic)
        forceStopMusic();
}

void SoundMaster::stopClips(const engine::AudioClip& clip) {
    // Stops every player with this clip, which is also how a looping clip can be ended.
    for (engine::AudioSource* player : tempAudioSources())
        if (player->clip() == clip)
            player->stop();
}

// The argument is unused: the call announces the values already held, so a control that moved
// ahead can return to them. The other three setters work the same way.
void SoundMaster::setSound(bool) {
    announceSound();
}

void SoundMaster::setMusic(bool) {
    announceMusic();
}

void SoundMaster::setVolume(float) {
    announceSound();
}

void SoundMaster::setVolumeMusic(float) {
    announceMusic();
}

} // namespace slotkit
