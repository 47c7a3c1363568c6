#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

#include <QString>

#include <vector>

namespace engine {
class AudioSource;
}

namespace core {

// The app's sound service: one looping background track while "music" is "on", and effects from the
// packaged "Audio" folder while "sound" is "on". Effects play on the first idle effect source, and a new
// source joins the service's object whenever all are busy (there is no cap). One instance, kept across
// scene loads; a second one destroys its own object.
class AudioManager : public engine::Cloneable<AudioManager>, public engine::Singleton<AudioManager> {
public:
    // The background track's source, set by the scene.
    engine::Ref<engine::AudioSource> bgAudioSource;
    // The source that last loaded the crash game's take-off clip.
    engine::Ref<engine::AudioSource> planeTakeOffSource;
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
    QString dragonHighlightSource = QStringLiteral("dragon-shout.mp3");
    QString tigerHighlightSource = QStringLiteral("tiger-attack.mp3");
    QString coinFlipSource = QStringLiteral("coin-flip.mp3");
    QString wheelRoundSource = QStringLiteral("spin-wheel.mp3");
    QString diceRoll = QStringLiteral("diceplay.mp3");
    QString reelSpinSlot = QStringLiteral("spin-sound-slot.wav");
    QString carRacingSource = QStringLiteral("racing-car-sound-effect.mp3");

    const std::vector<engine::Ref<engine::AudioSource>>& effectAudioSources() const {
        return m_effectAudioSources;
    }

    // "background.mp3", looping, when music is on.
    void playBackgroundAudio();
    void stopBackgroundAudio();
    // The named file of the audio folder, once, when sound is on.
    void playEffect(const QString& effectName);
    // Stops every effect started since the last call.
    void stopEffect();
    static void stopAudio();
    void setBackgroundVolume(float volume);
    // Every effect source made so far.
    void setEffectVolume(float volume);

    void buttonClick();
    void planeTakeOff();
    void planeCrash();
    void clickInputField();
    void playWinSound();
    void playLoseSound();
    void playPlaceBetSound();
    void playStopBetSound();
    void playHighlightWinSound();
    void playTickingSound();
    void playCardFlipSound();
    void playCoinDrop();
    void playMultipleCoinDrop();
    void playDragonHighlightWin();
    void playTigerHighlightWin();
    void playCoinFlipSound();
    void playWheelSound();
    void playDiceSound();
    // Needs music on as well as sound.
    void playSlotReelSpin();
    void playCarRacingSound();

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    // Seeds "music" and "sound" with "on" when the store has no value for them.
    void onEnable() override;

private:
    engine::AudioSource* effectSource();
    // Starts the load-and-play routine, keeping the source busy until its clip is in place.
    void loadAndPlay(const QString& fileName, engine::AudioSource* source, bool loop);
    engine::Routine loadTracked(QString fileName, engine::Ref<engine::AudioSource> source, bool loop);

    std::vector<engine::Ref<engine::AudioSource>> m_effectAudioSources;
    std::vector<engine::Ref<engine::AudioSource>> m_allSoundPlayAudioSource;
    // Sources whose clip is still loading: not idle although not playing yet.
    std::vector<engine::Ref<engine::AudioSource>> m_loading;
};

} // namespace core
