/*
 * Plays a clip through a backend voice that player() makes on the first play() to get past its
 * checks. Until then the setters only store clip, loop and volume, and player() hands them over
 * with the new voice; afterwards they pass changes straight on. A shared list holds the living
 * sources so that stopAll() can reach them, which AudioListener uses when no listener is left on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/FieldList.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<AudioSource*>& sources() {
    static std::vector<AudioSource*> all;
    return all;
}

} // namespace

AudioSource::AudioSource() {
    sources().push_back(this);
}

// The voice is not copied, so the copy starts silent and makes its own when first played.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), m_clip(other.m_clip), m_loop(other.m_loop), m_volume(other.m_volume) {
    sources().push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(sources(), this);
}

void AudioSource::stopAll() {
    for (AudioSource* source : sources())
        source->stop();
}

AudioPlayer& AudioSource::player() {
    if (!m_player) {
        // The backend is asked only here, so the source keeps this voice even if another backend
        // is installed later.
        m_player = AudioBackend::instance().createPlayer();
        m_player->setSource(m_clip.path());
        m_player->setLoop(m_loop);
        m_player->setVolume(m_volume);
    }
    return *m_player;
}

void AudioSource::declareFields(FieldList& fields) {
    fields.value("clip", [this] { return m_clip.path(); });
    fields.value("playing", [this] { return isPlaying(); });
}

void AudioSource::setClip(const AudioClip& clip) {
    // Setting the same clip again returns early and lets it play on, since setSource() on the
    // voice would stop it.
    if (clip == m_clip)
        return;
    m_clip = clip;
    if (m_player)
        m_player->setSource(m_clip.path());
}

void AudioSource::setLoop(bool loop) {
    if (loop == m_loop)
        return;
    m_loop = loop;
    if (m_player)
        m_player->setLoop(loop);
}

void AudioSource::setVolume(float volume) {
    // Clamped before the comparison, so 1.5 on a source already at 1 counts as no change.
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == m_volume)
        return;
    m_volume = volume;
    if (m_player)
        m_player->setVolume(volume);
}

void AudioSource::play() {
    if (!isActiveAndEnabled() || gameObject()->destroyPending()) {
        qCWarning(lcEngine).noquote() << "cannot play the disabled audio source of" << gameObject()->path();
        return;
    }
    if (!m_clip.isValid())
        return;
    // Asked only at the start. A play() refused here is not remembered, so the source stays silent
    // when a listener comes on until play() is called again.
    if (!AudioListener::hearing()) {
        qCDebug(lcEngine).noquote() << "no audio listener is on: the source of" << gameObject()->path()
                                    << "stays silent";
        return;
    }
    player().play();
}

void AudioSource::stop() {
    if (m_player)
        m_player->stop();
}

bool AudioSource::isPlaying() const {
    // No voice means that nothing was started yet, so asking does not create one.
    return m_player && m_player->isPlaying();
}

void AudioSource::onDisable() {
    stop();
}

} // namespace engine
