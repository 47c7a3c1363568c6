#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// The app's sound, on Qt Multimedia. WAV clips play as QSoundEffect (decoded by Qt itself, no media
// plugins needed); other types (mp3 music) stream through QMediaPlayer on the GStreamer backend, chosen on
// Linux unless QT_MEDIA_BACKEND says otherwise, since Qt 6.4's FFmpeg backend crashes there. Without an
// audio output device every voice is silent, said once at info level; a clip the media backend cannot
// decode (a missing GStreamer plug-in) is reported once per file and then plays nothing.
class QtAudioBackend : public AudioBackend {
public:
    QtAudioBackend();

    // The file exists, is readable, and is a WAV file or a type the media backend may play (mp3, ogg,
    // m4a, aac).
    QString load(const QString& path) override;
    std::unique_ptr<AudioPlayer> createPlayer() override;

private:
    // Looked up when the first voice is made.
    bool hasOutput();

    int m_hasOutput = -1;
};

} // namespace engine
