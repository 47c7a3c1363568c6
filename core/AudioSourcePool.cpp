/*
 * Keeps a list of template copies that grows on demand and is not shrunk here. Copies wait
 * inactive, are activated when handed out, and go back through ReturnAudioSource. The static
 * instance is claimed in awake and released in onDestroy.
 */
#include "core/AudioSourcePool.h"

#include "core/Log.h"
#include "engine/AudioSource.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/ObjectMap.h"

void AudioSourcePool::awake() {
    AudioSourcePool* existing = s_instance.get();
    // A pool already marked for destruction does not block its successor, which takes over the
    // static instance at once.
    if (existing && existing != this && !existing->gameObject()->destroyPending()) {
        destroy(gameObject());
        return;
    }
    s_instance = this;
    for (int i = 0; i < initialPoolSize; ++i)
        if (AudioSource* copy = addCopy())
            copy->gameObject()->setActive(false);
}

void AudioSourcePool::onDestroy() {
    // A duplicate, or a pool already replaced, must not clear the instance that now belongs to
    // another pool.
    if (s_instance.get() == this)
        s_instance = nullptr;
}

AudioSource* AudioSourcePool::addCopy() {
    AudioSource* prefab = audioSourcePrefab.get();
    if (!prefab) {
        qCWarning(lcCore) << "Audio source pool without a template source";
        return nullptr;
    }
    AudioSource* copy = instantiate(*prefab, gameObject());
    m_audioSourcePool.emplace_back(copy);
    return copy;
}

AudioSource* AudioSourcePool::GetAvailableAudioSource() {
    for (const Ref<AudioSource>& source : m_audioSourcePool) {
        // Busy means playing, so a copy that was handed out but not yet started can be handed out
        // again by the next call.
        if (source && !source->isPlaying()) {
            source->gameObject()->setActive(true);
            return source.get();
        }
    }
    AudioSource* added = addCopy();
    if (added)
        added->gameObject()->setActive(true);
    return added;
}

void AudioSourcePool::ReturnAudioSource(AudioSource* source) {
    if (!source)
        return;
    source->stop();
    source->gameObject()->setActive(false);
}

void AudioSourcePool::declareFields(FieldList& fields) {
    fields.ref("audioSourcePrefab", audioSourcePrefab);
}
