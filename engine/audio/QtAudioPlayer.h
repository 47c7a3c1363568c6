#pragma once

#include "engine/audio/AudioPlayer.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

namespace engine {

// A voice of QtAudioBackend: a QSoundEffect for WAV clips, a QMediaPlayer with its QAudioOutput for the
// others. A media error (no decoder for the type) stops the voice and is reported once per file.
class QtAudioPlayer : public AudioPlayer {
public:
    QtAudioPlayer();
    ~QtAudioPlayer() override;

    void setSource(const QString& path) override;
    void setLoop(bool loop) override;
    void setVolume(float volume) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override;

    // Whether path plays as a sound effect (WAV) rather than through the media player.
    static bool isEffect(const QString& path);

private:
    void release();
    void applySettings();

    QString m_path;
    bool m_loop = false;
    float m_volume = 1.0f;
    bool m_failed = false;
    std::unique_ptr<QSoundEffect> m_effect;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_media;
};

} // namespace engine
