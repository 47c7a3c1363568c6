#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <QHash>
#include <QString>

namespace engine {
class AudioSource;
}

namespace core {

// Clips of the packaged "Audio" folder, loaded on first use and cached by full path for the whole run.
// A failed load is not cached, so the next use tries again.
class AudioUtil {
public:
    // A routine for a component to run: gives audioSource the clip at fileName (relative to the packaged
    // assets, "Audio/win.mp3"), sets its looping and, with playSound, starts it. Loads are logged when they
    // fail. A source destroyed meanwhile is left alone.
    static engine::Routine loadAndPlayAudio(QString fileName, engine::Ref<engine::AudioSource> audioSource,
                                            bool loop, bool playSound);

    static void assignAudioClip(engine::AudioSource* audioSource, const engine::AudioClip& clip);
    // Plays unless it is playing already.
    static void startAudio(engine::AudioSource* audioSource);
    static void stopAudio(engine::AudioSource* audioSource);
    static void setVolume(engine::AudioSource* audioSource, float volume);
    // Stops every playing source of the loaded scenes, then starts the background music source again.
    static void stopAllAudio();

    static const QHash<QString, engine::AudioClip>& audioClipCache();
    // Forgets every cached clip (a new run, in tests).
    static void clearCache();

private:
    static QHash<QString, engine::AudioClip>& cache();
    static void apply(engine::AudioSource* audioSource, const engine::AudioClip& clip, bool loop,
                      bool playSound);
};

} // namespace core
