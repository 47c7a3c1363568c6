#pragma once

#include <QString>

namespace engine {

// One voice of an audio backend: what an AudioSource plays through. Made by AudioBackend::createPlayer();
// used from the main thread only.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // The clip's file (as AudioClip::path()), or empty for none; stops what was playing.
    virtual void setSource(const QString& path) = 0;
    virtual void setLoop(bool loop) = 0;
    // 0 to 1.
    virtual void setVolume(float volume) = 0;
    // From the start of the clip, also when it is already playing.
    virtual void play() = 0;
    virtual void stop() = 0;
    // From play() until stop(), or until a clip that does not loop has ended.
    virtual bool isPlaying() const = 0;
};

} // namespace engine
