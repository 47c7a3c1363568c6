#pragma once

#include "engine/AudioClip.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

#include <QString>
#include <QVector3D>

#include <functional>
#include <vector>

class AudioSource;

namespace Torvik {

// The kit's music and clip player. Whether anything sounds is the app's choice: clips need the stored
// "sound" to be "on", music the stored "music"; an empty clip plays nothing. The kit's own switches and
// volumes are read from the store once and cannot be changed (their setters do nothing). At most
// audioSourcesMaxCount clips sound at once. One per scene: a second one destroys its own object.
class SoundMaster : public Cloneable<SoundMaster> {
public:
    using Callback = std::function<void()>;

    static SoundMaster* Instance() { return s_instance.get(); }

    AudioClip music;
    AudioClip buttonClick;
    AudioClip openWindow;
    AudioClip closeWindow;
    unsigned audioSourcesMaxCount = 10;
    bool saveSettings = true;
    QString saveNameSound = QStringLiteral("tv_soundon");
    QString saveNameMusic = QStringLiteral("tv_musicon");
    QString saveNameVolume = QStringLiteral("tv_volume");
    QString saveNameVolumeMusic = QStringLiteral("tv_volume_music");
    float musicVolumeMult = 0.1f;
    bool useMusicVolumeControl = false;

    bool SoundOn() const { return m_soundOn; }
    bool MusicOn() const { return m_musicOn; }
    float Volume() const { return m_volume; }
    float VolumeMusic() const { return m_volumeMusic; }
    AudioSource* musicSource() const { return m_musicSource.get(); }
    const AudioClip& currentMusic() const { return m_currentMusic; }
    // The players of the clips sounding (or waiting for their delay) now.
    std::vector<AudioSource*> tempAudioSources() const;
    // Id of the running music fade, -1 when none.
    int musicVolumeTween() const { return m_musicVolumeTween; }

    void PlayClip(float delay, const AudioClip& clip) { PlayClip(delay, clip, Callback()); }
    void PlayClip(float delay, const AudioClip& clip, Callback completeCallBack);
    void PlayClip(float delay, const AudioClip& clip, const QVector3D& position, Callback completeCallBack);
    // Loops until stopped.
    void PlayClip(float delay, bool loop, const AudioClip& clip);
    // After delay seconds, plays clip at position at Volume x volumeMultiplier; callBack runs when it ends.
    void SoundPlayClipAtPos(float delay, const AudioClip& clip, const QVector3D& position,
                            float volumeMultiplier, Callback callBack);
    void SoundPlayClick(float delay, Callback callBack);
    void SoundPlayOpenWindow(float delay, Callback callBack);
    void SoundPlayCloseWindow(float delay, Callback callBack);

    void SetMusicAndPlay(const AudioClip& newMusic);
    // Fades to the music volume in 1 s (switching clips through a fade-out), or stops when music is off.
    void PlayCurrentMusic();
    // Fades out in 1 s, then stops.
    void StopMusic();
    void ForceStopMusic();
    void StopAllClip(bool stopMusic);
    void StopClips(const AudioClip& clip);
    // Only while the app's sound is on: the music at its volume, every clip at Volume.
    void ApplyVolume();

    // The kit's switches and volumes are fixed: these do nothing.
    void SetSound(bool on);
    void SetMusic(bool on);
    void SetVolume(float volume);
    void SetVolumeMusic(float volume);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Routine playAfter(float delay, Ref<AudioSource> player, AudioClip clip, bool loop, float volume,
                      Callback done);
    void release(AudioSource* player);
    float musicVolume() const;
    void fadeMusic(float from, float to, Callback done);
    void cancelFade();
    bool clipsAllowed() const;

    static inline Ref<SoundMaster> s_instance;

    Ref<AudioSource> m_musicSource;
    AudioClip m_currentMusic;
    std::vector<Ref<AudioSource>> m_tempAudioSources;
    int m_musicVolumeTween = -1;
    bool m_soundOn = true;
    bool m_musicOn = true;
    float m_volume = 1.0f;
    float m_volumeMusic = 1.0f;
};

} // namespace Torvik
