/*
 * Loads clips, puts them on sources and controls playback. LoadAndPlayAudio resolves the file name
 * to a path and uses the shared cache when it can; otherwise it awaits the load, stores the clip
 * and then applies it. The small helpers accept a null source and do nothing with it, which lets
 * callers pass references that may have expired.
 */
#include "core/AudioUtil.h"

#include "core/AudioManager.h"
#include "core/Log.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Task.h"

QHash<QString, AudioClip>& AudioUtil::cache() {
    static QHash<QString, AudioClip> clips;
    return clips;
}

const QHash<QString, AudioClip>& AudioUtil::audioClipCache() {
    return cache();
}

void AudioUtil::clearCache() {
    cache().clear();
}

// Dereferences the source, so callers check it for null first. The clip and looping are set before
// playback starts.
void AudioUtil::apply(AudioSource* audioSource, const AudioClip& clip, bool loop, bool playSound) {
    AssignAudioClip(audioSource, clip);
    audioSource->setLoop(loop);
    if (playSound)
        StartAudio(audioSource);
}

Routine AudioUtil::LoadAndPlayAudio(QString fileName, Ref<AudioSource> audioSource, bool loop,
                                    bool playSound) {
    const QString path = AudioClip::resolve(fileName);
    const auto cached = cache().constFind(path);
    // The iterator is used before the routine can suspend, so no other routine can insert into the
    // hash and invalidate it.
    if (cached != cache().constEnd()) {
        if (AudioSource* source = audioSource.get())
            apply(source, *cached, loop, playSound);
        co_return;
    }
    AudioClip clip;
    try {
        // Awaited by name: GCC 12 can destroy a temporary awaited object twice.
        const Task<AudioClip> load = AudioClip::load(path);
        clip = co_await load;
    } catch (const TaskError& error) {
        qCWarning(lcCore).noquote() << "Error loading audio file:" + path + " ERROR : " + error.message();
        co_return;
    }
    // Cached before the source is checked, so the finished load still serves later requests when
    // this source has gone. Two overlapping loads of one path both insert, and the later clip
    // replaces the earlier.
    cache().insert(path, clip);
    // Read only after the await, because the source may have been destroyed while the clip was
    // loading.
    AudioSource* source = audioSource.get();
    if (!source)
        co_return;
    if (fileName.contains(QLatin1String("plane-takeoff")))
        if (AudioManager* manager = AudioManager::Instance())
            manager->planetakeof = source;
    apply(source, clip, loop, playSound);
}

void AudioUtil::AssignAudioClip(AudioSource* audioSource, const AudioClip& clip) {
    if (audioSource)
        audioSource->setClip(clip);
}

void AudioUtil::StartAudio(AudioSource* audioSource) {
    if (audioSource && !audioSource->isPlaying())
        audioSource->play();
}

void AudioUtil::StopAudio(AudioSource* audioSource) {
    if (audioSource && audioSource->isPlaying())
        audioSource->stop();
}

void AudioUtil::SetVolume(AudioSource* audioSource, float volume) {
    if (audioSource)
        audioSource->setVolume(volume);
}

void AudioUtil::StopAllAudio() {
    for (GameObject* root : Engine::instance().roots())
        for (AudioSource* source : root->getComponentsInChildren<AudioSource>(true))
            StopAudio(source);
    // The sweep above may have stopped the background source as well, so it is started again with
    // the clip it already holds.
    if (AudioManager* manager = AudioManager::Instance())
        StartAudio(manager->bgAudioSource.get());
}
