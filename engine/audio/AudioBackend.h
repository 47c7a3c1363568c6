#pragma once

#include <QString>

#include <memory>

namespace engine {

class AudioPlayer;

// Where sound goes. The app plays through QtAudioBackend (Qt Multimedia); tests install a
// RecordingAudioBackend, which records what would have sounded. Used from the main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    static AudioBackend& instance();
    // Replaces the backend without taking ownership; nullptr restores the Qt one. Sources keep the player
    // they already have.
    static void install(AudioBackend* backend);

    // Checks that the file at path (a file path or a ":/" resource path) can be played: empty on success,
    // otherwise the reason ("file not found").
    virtual QString load(const QString& path) = 0;
    // A new voice, for one source.
    virtual std::unique_ptr<AudioPlayer> createPlayer() = 0;
};

} // namespace engine
