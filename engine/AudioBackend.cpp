/*
 * Hands out the installed backend, or a Qt one built on the first call that finds none installed.
 */
#include "engine/AudioBackend.h"

#include "engine/QtAudioBackend.h"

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
