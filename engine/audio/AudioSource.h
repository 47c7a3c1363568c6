#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Cloneable.h"

#include <memory>

namespace engine {

// Plays one clip at a time on its game object: effects once, music looping. It plays through a voice of
// the audio backend, made when first needed. A source that is disabled, or whose object is inactive or
// destroyed, stops and cannot be started (playing it then logs a warning). Copies made by instantiate()
// take the clip, loop and volume, not the playing state. Nothing starts while no audio listener is on.
class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClip& clip() const { return m_clip; }
    // A different clip stops the one playing.
    void setClip(const AudioClip& clip);
    bool loop() const { return m_loop; }
    void setLoop(bool loop);
    // 0 to 1; values outside are clamped. 1 unless set.
    float volume() const { return m_volume; }
    void setVolume(float volume);

    // Plays the clip from its start (again, when it is playing already). Without a clip nothing plays.
    void play();
    void stop();
    // From play() until stop(), or until a clip that does not loop has ended.
    bool isPlaying() const;

    // Stops every source there is.
    static void stopAll();

protected:
    // The clip's path and whether it plays, so a tree dump shows what sounds.
    void declareFields(FieldList& fields) override;
    void onDisable() override;

private:
    AudioPlayer& player();

    AudioClip m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    std::unique_ptr<AudioPlayer> m_player;
};

} // namespace engine
