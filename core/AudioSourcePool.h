#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"

#include <vector>

class AudioSource;

// A pool of copies of one template source under its own object: idle copies are handed out again, and one
// more copy is made whenever all are playing. One per scene: a second one destroys its own object.
class AudioSourcePool : public Cloneable<AudioSourcePool> {
public:
    static AudioSourcePool* Instance() { return s_instance.get(); }

    Ref<AudioSource> audioSourcePrefab;
    int initialPoolSize = 5;

    const std::vector<Ref<AudioSource>>& audioSourcePool() const { return m_audioSourcePool; }

    // The first pooled source that is not playing, activated; a new copy when all are playing.
    AudioSource* GetAvailableAudioSource();
    // Stops the source and deactivates it.
    void ReturnAudioSource(AudioSource* source);

protected:
    void declareFields(FieldList& fields) override;
    // Fills the pool with initialPoolSize inactive copies.
    void awake() override;
    void onDestroy() override;

private:
    AudioSource* addCopy();

    static inline Ref<AudioSourcePool> s_instance;

    std::vector<Ref<AudioSource>> m_audioSourcePool;
};
