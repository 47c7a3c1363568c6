#pragma once

#include "engine/AudioClip.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <QHash>
#include <QString>

class AudioSource;

// Clips of the packaged "Audio" folder, loaded on first use and cached by full path for the whole run.
// A failed load is not cached, so the next use tries again.
class AudioUtil {
public:
    // A routine for a component to run: gives audioSource the clip at fileName (relative to the packaged
    // assets, "Audio/win.mp3"), sets its looping and, with playSound, starts it. Loads are logged when they
    // fail. A source destroyed meanwhile is left alone.
    static Routine LoadAndPlayAudio(QString fileName, Ref<AudioSource> audioSource, bool loop,
                                    bool playSound);

    static void AssignAudioClip(AudioSource* audioSource, const AudioClip& clip);
    // Plays unless it is playing already.
    static void StartAudio(AudioSource* audioSource);
    static void StopAudio(AudioSource* audioSource);
    static void SetVolume(AudioSource* audioSource, float volume);
    // Stops every playing source of the loaded scenes, then starts the background music source again.
    static void StopAllAudio();

    static const QHash<QString, AudioClip>& audioClipCache();
    // Forgets every cached clip (a new run, in tests).
    static void clearCache();

private:
    static QHash<QString, AudioClip>& cache();
    static void apply(AudioSource* audioSource, const AudioClip& clip, bool loop, bool playSound);
};
