/*
 * Keeps a list of the living listeners, from which hearing() decides whether sound is allowed.
 * Both constructors add to it and the destructor removes. When a listener goes off, onDisable()
 * asks hearing() and stops all sources if the answer is no.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace engine {

namespace {

std::vector<const AudioListener*>& listeners() {
    static std::vector<const AudioListener*> all;
    return all;
}

} // namespace

AudioListener::AudioListener() {
    listeners().push_back(this);
}

// A copy must register itself too, or hearing() would not know of it.
AudioListener::AudioListener(const AudioListener& other) : Cloneable(other) {
    listeners().push_back(this);
}

AudioListener::~AudioListener() {
    std::erase(listeners(), this);
}

bool AudioListener::hearing() {
    bool present = false;
    for (const AudioListener* listener : listeners()) {
        // A listener on its way out (its scene unloading) no longer decides.
        if (!listener->gameObject() || listener->gameObject()->destroyPending())
            continue;
        if (listener->isActiveAndEnabled())
            return true;
        present = true;
    }
    // Reached when no listener is on: true if none counted at all, false if those that count are
    // all off.
    return !present;
}

void AudioListener::onDisable() {
    if (!hearing())
        AudioSource::stopAll();
}

} // namespace engine
