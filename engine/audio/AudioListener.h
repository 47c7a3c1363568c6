#pragma once

#include "engine/scene/Cloneable.h"

namespace engine {

// The ears of a scene. While listeners exist, sound is heard only while one of them is on (enabled, on an
// active object): switching the last one off stops every playing source, and no source starts until one
// is on again. Without any listener every source is heard, so scenes that have none are not silenced.
class AudioListener : public Cloneable<AudioListener> {
public:
    AudioListener();
    AudioListener(const AudioListener& other);
    ~AudioListener() override;

    // Whether a source may sound now.
    static bool hearing();

protected:
    void onDisable() override;
};

} // namespace engine
