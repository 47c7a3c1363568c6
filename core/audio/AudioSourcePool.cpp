/*
 * Hands out copies of a template audio source and takes them back; a copy counts as busy for as
 * long as it plays. Waking claims the shared instance and fills the pool. Later requests walk the
 * copies in the order they were made and add one when none is idle. A returned source stays in the
 * list, stopped and inactive, until a request picks it again.
 */
#include "core/audio/AudioSourcePool.h"

#include "core/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectMap.h"

namespace core {

void AudioSourcePool::awake() {
    AudioSourcePool* existing = s_instance.get();
    // An instance whose object is already waiting to be destroyed does not count, so a new pool
    // can take over from it.
    if (existing && existing != this && !existing->gameObject()->destroyPending()) {
        destroy(gameObject());
        return;
    }
    s_instance = this;
    for (int i = 0; i < initialPoolSize; ++i)
        if (engine::AudioSource* copy = addCopy())
            copy->gameObject()->setActive(false);
}

void AudioSourcePool::onDestroy() {
    // A rejected second pool is destroyed too, and must not clear the reference to the one in use.
    if (s_instance.get() == this)
        s_instance = nullptr;
}

engine::AudioSource* AudioSourcePool::addCopy() {
    engine::AudioSource* prefab = audioSourcePrefab.get();
    if (!prefab) {
        qCWarning(lcCore) << "Audio source pool without a template source";
        return nullptr;
    }
    engine::AudioSource* copy = instantiate(*prefab, gameObject());
    m_audioSourcePool.emplace_back(copy);
    return copy;
}

engine::AudioSource* AudioSourcePool::getAvailableAudioSource() {
    for (const engine::Ref<engine::AudioSource>& source : m_audioSourcePool) {
        if (source && !source->isPlaying()) {
            source->gameObject()->setActive(true);
            return source.get();
        }
    }
    engine::AudioSource* added = addCopy();
    if (added)
        added->gameObject()->setActive(true);
    return added;
}

void AudioSourcePool::returnAudioSource(engine::AudioSource* source) {
    if (!source)
        return;
    source->stop();
    source->gameObject()->setActive(false);
}

void AudioSourcePool::declareFields(engine::FieldList& fields) {
    fields.ref("audioSourcePrefab", audioSourcePrefab);
}

} // namespace core
