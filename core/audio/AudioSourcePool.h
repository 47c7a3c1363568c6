#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace core {

// A pool of copies of one template source under its own object: idle copies are handed out again, and one
// more copy is made whenever all are playing. One per scene: a second one destroys its own object.
class AudioSourcePool : public engine::Cloneable<AudioSourcePool> {
public:
    static AudioSourcePool* instance() { return s_instance.get(); }

    engine::Ref<engine::AudioSource> audioSourcePrefab;
    int initialPoolSize = 5;

    const std::vector<engine::Ref<engine::AudioSource>>& audioSourcePool() const { return m_audioSourcePool; }

    // The first pooled source that is not playing, activated; a new copy when all are playing.
    engine::AudioSource* getAvailableAudioSource();
    // Stops the source and deactivates it.
    void returnAudioSource(engine::AudioSource* source);

protected:
    void declareFields(engine::FieldList& fields) override;
    // Fills the pool with initialPoolSize inactive copies.
    void awake() override;
    void onDestroy() override;

private:
    engine::AudioSource* addCopy();

    static inline engine::Ref<AudioSourcePool> s_instance;

    std::vector<engine::Ref<engine::AudioSource>> m_audioSourcePool;
};

} // namespace core
