#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"

#include <QString>
#include <QVector3D>

#include <functional>
#include <vector>

namespace engine {
class AudioSource;
}

namespace slotkit {

// The kit's music and clip player. Whether anything sounds is the app's choice: clips need the stored
// "sound" to be "on", music the stored "music"; an empty clip plays nothing. The kit's own switches and
// volumes are read from the store once and cannot be changed (their setters do nothing). At most
// audioSourcesMaxCount clips sound at once. One per scene: a second one destroys its own object.
class SoundMaster : public engine::Cloneable<SoundMaster> {
public:
    using Callback = std::function<void()>;

    static SoundMaster* instance() { return s_instance.get(); }

    engine::AudioClip music;
    engine::AudioClip buttonClick;
    engine::AudioClip openWindow;
    engine::AudioClip closeWindow;
    unsigned audioSourcesMaxCount = 10;
    bool saveSettings = true;
    QString saveNameSound = QStringLiteral("tv_soundon");
    QString saveNameMusic = QStringLiteral("tv_musicon");
    QString saveNameVolume = QStringLiteral("tv_volume");
    QString saveNameVolumeMusic = QStringLiteral("tv_volume_music");
    float musicVolumeMult = 0.1f;
    bool useMusicVolumeControl = false;

    // Raised with the kit's values once they are loaded, and again whenever a setter is asked for a
    // change: the setters keep the values, so a panel that moved its control follows these back.
    engine::Listeners<float> changeVolumeEvent;
    engine::Listeners<float> changeVolumeMusicEvent;
    // Whether the volume (the music volume) is above zero.
    engine::Listeners<bool> volumeOnEvent;
    engine::Listeners<bool> volumeMusicOnEvent;
    engine::Listeners<bool> changeSoundOnEvent;
    engine::Listeners<bool> changeMusicOnEvent;

    bool soundOn() const { return m_soundOn; }
    bool musicOn() const { return m_musicOn; }
    float volume() const { return m_volume; }
    float volumeMusic() const { return m_volumeMusic; }
    engine::AudioSource* musicSource() const { return m_musicSource.get(); }
    const engine::AudioClip& currentMusic() const { return m_currentMusic; }
    // The players of the clips sounding (or waiting for their delay) now.
    std::vector<engine::AudioSource*> tempAudioSources() const;
    // Id of the running music fade, -1 when none.
    int musicVolumeTween() const { return m_musicVolumeTween; }

    void playClip(float delay, const engine::AudioClip& clip) { playClip(delay, clip, Callback()); }
    void playClip(float delay, const engine::AudioClip& clip, Callback completeCallBack);
    void playClip(float delay, const engine::AudioClip& clip, const QVector3D& position,
                  Callback completeCallBack);
    // Loops until stopped.
    void playClip(float delay, bool loop, const engine::AudioClip& clip);
    // After delay seconds, plays clip at position at Volume x volumeMultiplier; callBack runs when it ends.
    void soundPlayClipAtPos(float delay, const engine::AudioClip& clip, const QVector3D& position,
                            float volumeMultiplier, Callback callBack);
    void soundPlayClick(float delay, Callback callBack);
    void soundPlayOpenWindow(float delay, Callback callBack);
    void soundPlayCloseWindow(float delay, Callback callBack);

    void setMusicAndPlay(const engine::AudioClip& newMusic);
    // Fades to the music volume in 1 s (switching clips through a fade-out), or stops when music is off.
    void playCurrentMusic();
    // Fades out in 1 s, then stops.
    void stopMusic();
    void forceStopMusic();
    void stopAllClip(bool stopMusic);
    void stopClips(const engine::AudioClip& clip);
    // Only while the app's sound is on: the music at its volume, every clip at Volume.
    void applyVolume();

    // The kit's switches and volumes are fixed: these only announce the kept values again.
    void setSound(bool on);
    void setMusic(bool on);
    void setVolume(float volume);
    void setVolumeMusic(float volume);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine playAfter(float delay, engine::Ref<engine::AudioSource> player, engine::AudioClip clip,
                              bool loop, float volume, Callback done);
    void release(engine::AudioSource* player);
    float musicVolume() const;
    void fadeMusic(float from, float to, Callback done);
    void cancelFade();
    bool clipsAllowed() const;
    void announceSound();
    void announceMusic();

    static inline engine::Ref<SoundMaster> s_instance;

    engine::Ref<engine::AudioSource> m_musicSource;
    engine::AudioClip m_currentMusic;
    std::vector<engine::Ref<engine::AudioSource>> m_tempAudioSources;
    int m_musicVolumeTween = -1;
    bool m_soundOn = true;
    bool m_musicOn = true;
    float m_volume = 1.0f;
    float m_volumeMusic = 1.0f;
};

} // namespace slotkit
