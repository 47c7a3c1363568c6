#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

#include <QString>

#include <vector>

class AudioSource;

// The app's sound service: one looping background track while "music" is "on", and effects from the
// packaged "Audio" folder while "sound" is "on". Effects play on the first idle effect source, and a new
// source joins the service's object whenever all are busy (there is no cap). One instance, kept across
// scene loads; a second one destroys its own object.
class AudioManager : public Cloneable<AudioManager>, public Singleton<AudioManager> {
public:
    static AudioManager* Instance() { return instance(); }

    // The background track's source, set by the scene.
    Ref<AudioSource> bgAudioSource;
    // The source that last loaded the crash game's take-off clip.
    Ref<AudioSource> planetakeof;
    QString audioFolderPath = QStringLiteral("Audio");

    QString button_click_source = QStringLiteral("button-click.wav");
    QString plane_take_off_source = QStringLiteral("plane-takeoff.wav");
    QString plane_crash_source = QStringLiteral("plane-crash.wav");
    QString inputfield_click_source = QStringLiteral("input-click.mp3");
    QString win_source = QStringLiteral("win.mp3");
    QString lose_source = QStringLiteral("lost.mp3");
    QString place_bet_source = QStringLiteral("place-bet.mp3");
    QString stop_bet_source = QStringLiteral("stop-bet.mp3");
    QString highlight_win_source = QStringLiteral("highlight-win.wav");
    QString ticking_source = QStringLiteral("ticking.wav");
    QString card_flip_source = QStringLiteral("card-flip.mp3");
    QString coin_drop_source = QStringLiteral("coin-drop-sound.mp3");
    QString coin_multiple_source = QStringLiteral("coin-distribute.mp3");
    QString Dragon_Highlight_sourc = QStringLiteral("dragon-shout.mp3");
    QString Tiger_Highlight_source = QStringLiteral("tiger-attack.mp3");
    QString Coin_Flip_source = QStringLiteral("coin-flip.mp3");
    QString Wheel_Round_source = QStringLiteral("spin-wheel.mp3");
    QString Dice_Roll = QStringLiteral("diceplay.mp3");
    QString Reel_Spin_slot = QStringLiteral("spin-sound-slot.wav");
    QString Car_Racing_source = QStringLiteral("racing-car-sound-effect.mp3");

    const std::vector<Ref<AudioSource>>& effectAudioSources() const { return m_effectAudioSources; }

    // "background.mp3", looping, when music is on.
    void PlayBackgroundAudio();
    void StopBackgroundAudio();
    // The named file of the audio folder, once, when sound is on.
    void PlayEffect(const QString& effectName);
    // Stops every effect started since the last call.
    void StopEffect();
    static void StopAudio();
    void SetBackgroundVolume(float volume);
    // Every effect source made so far.
    void SetEffectVolume(float volume);

    void ButtonClick();
    void PlaneTakeOff();
    void PlaneCrash();
    void ClickInputField();
    void PlayWinSound();
    void PlayLoseSound();
    void PlayPlaceBetSound();
    void PlayStopBetSound();
    void PlayHighlightWinSound();
    void PlayTickingSound();
    void PlayCardFlipSound();
    void PlayCoinDrop();
    void PlayMultipleCoinDrop();
    void PlayDragonHightligtWin();
    void PlayTigerHighlightWin();
    void PlayCoinFlipSound();
    void PlayWheelSound();
    void PlayDiceSound();
    // Needs music on as well as sound.
    void PlaySlotReelSpin();
    void PlayCarRacingSound();

protected:
    void declareFields(FieldList& fields) override;
    void awake() override;
    // Seeds "music" and "sound" with "on" when the store has no value for them.
    void onEnable() override;

private:
    AudioSource* effectSource();
    // Starts the load-and-play routine, keeping the source busy until its clip is in place.
    void loadAndPlay(const QString& fileName, AudioSource* source, bool loop);
    Routine loadTracked(QString fileName, Ref<AudioSource> source, bool loop);

    std::vector<Ref<AudioSource>> m_effectAudioSources;
    std::vector<Ref<AudioSource>> m_allSoundPlayAudioSource;
    // Sources whose clip is still loading: not idle although not playing yet.
    std::vector<Ref<AudioSource>> m_loading;
};
