/*
 * Puts clips into audio sources through a cache shared by the whole process, with small start,
 * stop and volume helpers that accept a null source. The load routine resolves the name to a path,
 * takes the clip from the cache or awaits its load, and hands it to apply, which sets clip and
 * looping before playback starts.
 */
#include "core/audio/AudioUtil.h"

#include "core/Log.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"

namespace core {

QHash<QString, engine::AudioClip>& AudioUtil::cache() {
    static QHash<QString, engine::AudioClip> clips;
    return clips;
}

const QHash<QString, engine::AudioClip>& AudioUtil::audioClipCache() {
    return cache();
}

void AudioUtil::clearCache() {
    cache().clear();
}

// Uses audioSource unchecked, so callers test it for null first, as both paths of loadAndPlayAudio
// do.
void AudioUtil::apply(engine::AudioSource* audioSource, const engine::AudioClip& clip, bool loop,
                      bool playSound) {
    assignAudioClip(audioSource, clip);
    audioSource->setLoop(loop);
    if (playSound)
        startAudio(audioSource);
}

// Name and reference are taken by value so that the routine keeps its own copies across the wait,
// when the caller's may be gone.
engine::Routine AudioUtil::loadAndPlayAudio(QString fileName, engine::Ref<engine::AudioSource> audioSource,
                                            bool loop, bool playSound) {
    const QString path = engine::AudioClip::resolve(fileName);
    const auto cached = cache().constFind(path);
    if (cached != cache().constEnd()) {
        if (engine::AudioSource* source = audioSource.get())
            apply(source, *cached, loop, playSound);
        co_return;
    }
    engine::AudioClip clip;
    try {
        // Awaited by name: GCC 12 can destroy a temporary awaited object twice.
        const engine::Task<engine::AudioClip> load = engine::AudioClip::load(path);
        clip = co_await load;
    } catch (const engine::TaskError& error) {
        qCWarning(lcCore).noquote() << "Error loading audio file:" + path + " ERROR : " + error.message();
        co_return;
    }
    // Stored before the source is checked, so the load is not wasted when the source has been
    // destroyed meanwhile. Two calls that miss the cache together each load the file, and the
    // later insert replaces the earlier one.
    cache().insert(path, clip);
    engine::AudioSource* source = audioSource.get();
    if (!source)
        co_return;
    // The name carries its folder, as in "Audio/plane-takeoff.wav", so only a part of it is
    // compared.
    if (fileName.contains(QLatin1String("plane-takeoff")))
        if (AudioManager* manager = AudioManager::instance())
            manager->planeTakeOffSource = source;
    apply(source, clip, loop, playSound);
}

void AudioUtil::assignAudioClip(engine::AudioSource* audioSource, const engine::AudioClip& clip) {
    if (audioSource)
        audioSource->setClip(clip);
}

void AudioUtil::startAudio(engine::AudioSource* audioSource) {
    if (audioSource && !audioSource->isPlaying())
        audioSource->play();
}

void AudioUtil::stopAudio(engine::AudioSource* audioSource) {
    if (audioSource && audioSource->isPlaying())
        audioSource->stop();
}

void AudioUtil::setVolume(engine::AudioSource* audioSource, float volume) {
    if (audioSource)
        audioSource->setVolume(volume);
}

void AudioUtil::stopAllAudio() {
    for (engine::GameObject* root : engine::Engine::instance().roots())
        for (engine::AudioSource* source : root->getComponentsInChildren<engine::AudioSource>(true))
            stopAudio(source);
    // The sweep above can stop the background source as well; if it is still playing, startAudio
    // leaves it alone.
    if (AudioManager* manager = AudioManager::instance())
        startAudio(manager->bgAudioSource.get());
}

} // namespace core
