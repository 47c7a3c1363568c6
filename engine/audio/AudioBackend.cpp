/*
 * Hands out the installed backend or, failing that, a Qt one built on the first call that needs
 * it.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/QtAudioBackend.h"

namespace engine {

namespace {
AudioBackend* installed = nullptr;
} // namespace

AudioBackend& AudioBackend::instance() {
    if (installed)
        return *installed;
    static QtAudioBackend qt;
    return qt;
}

void AudioBackend::install(AudioBackend* backend) {
    installed = backend;
}

} // namespace engine
