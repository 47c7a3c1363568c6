/*
 * Exercises a sound master against a recording audio backend, which lists what is playing and ends
 * a clip only when a test tells it to. Two sets of switches meet here: the "sound" and "music"
 * preferences, which decide what plays, and the tv_ ones, which the master reads but does not let
 * its setters change. Tests build the master through make(), then advance frames with step() so
 * that delays, fades and clean-up can run. Clips are loaded through the engine, so it has to exist
 * first.
 */
#include "FrameStep.h"
#include "core/GUIMusicSoundButtonBehavior.h"
#include "core/PopUpsController.h"
#include "core/SoundMaster.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Text.h"

#include <QTest>

#include <memory>

using namespace Torvik;

namespace {

// Starts the load and runs one frame of zero length, so the task can complete without any game
// time passing. It needs a live Engine, and result() is read straight after that single frame.
AudioClip loaded(const QString& path) {
    const Task<AudioClip> task = AudioClip::load(path);
    Engine::instance().step(0.0f);
    return task.result();
}

} // namespace

// The kit's sound master over the recording audio backend: the app's switches decide, the kit's own do not.
class TestSoundMaster : public QObject {
    Q_OBJECT

private slots:
    // The order matters: the backend is installed before the engine exists, the preferences are
    // set before a master can read them, and the clips come last because loading steps the engine.
    // The backend is shared by all tests, so its recorded calls are cleared here.
    void init() {
        AudioBackend::install(&m_backend);
        m_backend.clearCalls();
        PreferenceStore::deleteAll();
        PreferenceStore::setString("sound", "on");
        PreferenceStore::setString("music", "on");
        m_engine = std::make_unique<Engine>();
        m_coin = loaded("Audio/coin.wav");
        m_theme = loaded("Audio/theme.mp3");
        m_other = loaded("Audio/bonus-theme.mp3");
    }
    void cleanup() {
        // The engine goes first, while the backend is still installed, so audio sources can reach
        // it as they are torn down.
        m_engine.reset();
        AudioBackend::install(nullptr);
    }

    void clipPlaysAndIsReleasedWhenItEnds() {
        SoundMaster* sound = make();
        int done = 0;
        sound->PlayClip(0.0f, m_coin, [&] { ++done; });
        QCOMPARE(m_backend.playing(), QStringList{m_coin.path()});
        QCOMPARE(sound->tempAudioSources().size(), std::size_t(1));
        // Frames alone do not end a clip; the callback waits until the backend reports that
        // playback is over.
        step(2);
        QCOMPARE(done, 0);
        m_backend.finish(m_coin.path());
        // Once the end is reported, the following frames run the callback once, drop the temporary
        // source from the list and remove its object.
        step(2);
        QCOMPARE(done, 1);
        QVERIFY(sound->tempAudioSources().empty());
        QVERIFY(!sound->gameObject()->find("coin"));
    }

    void delayedClipWaits() {
        SoundMaster* sound = make();
        sound->PlayClip(0.3f, m_coin);
        // Two steps fall short of the 0.3 delay and the third reaches it, so a change to the step
        // length would break this test.
        step(2);
        QVERIFY(m_backend.playing().isEmpty());
        step();
        QCOMPARE(m_backend.playing(), QStringList{m_coin.path()});
    }

    void eleventhClipIsNotPlayed() {
        SoundMaster* sound = make();
        for (int i = 0; i < 11; ++i)
            sound->PlayClip(0.0f, m_coin);
        QCOMPARE(m_backend.playing().size(), 10);
        QCOMPARE(sound->tempAudioSources().size(), std::size_t(10));
        // This ends all ten playing copies, as they share one path. Exactly one clip plays after
        // the next call, which shows that the eleventh was dropped rather than queued.
        m_backend.finish(m_coin.path());
        step(2);
        sound->PlayClip(0.0f, m_coin);
        QCOMPARE(m_backend.playing().size(), 1);
    }

    void appSoundOffPlaysNothingAndLeavesVolumes() {
        SoundMaster* sound = make();
        PreferenceStore::setString("sound", "");
        // 0.7 is a probe value: ApplyVolume would overwrite it if it touched the music source
        // while the app's sound is off.
        sound->musicSource()->setVolume(0.7f);
        sound->PlayClip(0.0f, m_coin);
        sound->SoundPlayClick(0.0f, {});
        sound->ApplyVolume();
        QCOMPARE(sound->musicSource()->volume(), 0.7f);
        QVERIFY(!m_backend.playing().contains(m_coin.path()));
        QVERIFY(sound->tempAudioSources().empty());
    }

    void storedKitSwitchIsReadOnceAndCannotChange() {
        // These are stored before make() because the master takes them at start-up. Reading back
        // 0.5 proves the stored volume was used, and the setters below must leave both values
        // alone.
        PreferenceStore::setString("tv_soundon", "0");
        PreferenceStore::setString("tv_volume", "0.5");
        SoundMaster* sound = make();
        QVERIFY(!sound->SoundOn());
        QCOMPARE(sound->Volume(), 0.5f);
        sound->PlayClip(0.0f, m_coin);
        QVERIFY(m_backend.playing().isEmpty() || !m_backend.playing().contains(m_coin.path()));
        sound->SetSound(true);
        sound->SetVolume(1.0f);
        QVERIFY(!sound->SoundOn());
        QCOMPARE(sound->Volume(), 0.5f);
    }

    void kitSettingsButtonChangesNothing() {
        SoundMaster* sound = make();
        GameObject* object = GameObject::create("MusicButton", nullptr, GameObject::TransformKind::Rect);
        auto* label =
            GameObject::create("Label", object, GameObject::TransformKind::Rect)->addComponent<Text>();
        auto* button = object->addComponent<GUIMusicSoundButtonBehavior>();
        button->textOnOff = label;
        button->soundOrMusic = SoundMusic::Music;
        // The button writes its label during this frame; Toggle() must then leave both the label
        // and the master's music switch as they were.
        step();
        QCOMPARE(label->text(), QStringLiteral("On"));
        button->Toggle();
        QCOMPARE(label->text(), QStringLiteral("On"));
        QVERIFY(sound->MusicOn());
    }

    void musicFadesInToItsVolume() {
        SoundMaster* sound = make(m_theme);
        QCOMPARE(m_backend.playing(), QStringList{m_theme.path()});
        QCOMPARE(sound->musicSource()->volume(), 0.0f);
        QVERIFY(sound->musicSource()->loop());
        // The fade is linear over eight steps towards 0.1, so four steps give 0.05. A tween id of
        // -1 afterwards means that no fade is running.
        step(4);
        QVERIFY(std::abs(sound->musicSource()->volume() - 0.05f) < 1e-4f);
        step(4);
        QVERIFY(std::abs(sound->musicSource()->volume() - 0.1f) < 1e-4f);
        QCOMPARE(sound->musicVolumeTween(), -1);
    }

    void newMusicFadesTheOldOneOutFirst() {
        SoundMaster* sound = make(m_theme);
        // Eight steps finish the first fade-in, so the change starts from full volume. The old
        // theme is still playing four steps into its fade-out, the new one has replaced it after
        // eight, and eight more bring that up to 0.1.
        step(8);
        sound->SetMusicAndPlay(m_other);
        step(4);
        QCOMPARE(m_backend.playing(), QStringList{m_theme.path()});
        step(4);
        QCOMPARE(m_backend.playing(), QStringList{m_other.path()});
        step(8);
        QVERIFY(std::abs(sound->musicSource()->volume() - 0.1f) < 1e-4f);
    }

    void appMusicOffStopsTheMusic() {
        PreferenceStore::setString("music", "");
        SoundMaster* sound = make(m_theme);
        QVERIFY(m_backend.playing().isEmpty());
        PreferenceStore::setString("music", "on");
        sound->PlayCurrentMusic();
        step(8);
        PreferenceStore::setString("music", "");
        // The preference takes effect when PlayCurrentMusic() is called, and the theme then fades
        // out instead of being cut: it still plays right after the call and is gone eight steps
        // later.
        sound->PlayCurrentMusic();
        QCOMPARE(m_backend.playing(), QStringList{m_theme.path()});
        step(8);
        QVERIFY(m_backend.playing().isEmpty());
    }

    void windowsSoundTheirOpeningAndClosing() {
        SoundMaster* sound = make();
        sound->openWindow = loaded("Audio/open.wav");
        sound->closeWindow = loaded("Audio/close.wav");
        GameObject* object = GameObject::create("Window", nullptr, GameObject::TransformKind::Rect);
        auto* window = object->addComponent<PopUpsController>();
        // The window's own closing clip takes precedence over the master's closeWindow. No opening
        // clip is set on the window, so the master's openWindow is heard.
        window->closeClip = m_coin;
        window->ShowWindow(true);
        QCOMPARE(m_backend.playing(), QStringList{":/Audio/open.wav"});
        window->CloseWindow(true);
        QVERIFY(m_backend.playing().contains(m_coin.path()));
        QVERIFY(!m_backend.playing().contains(":/Audio/close.wav"));
    }

    void secondSoundMasterDestroysItself() {
        SoundMaster* sound = make();
        // The first master keeps the Instance() slot; the newcomer removes itself, object
        // included, by the next step.
        GameObject::create("Sound (2)")->addComponent<SoundMaster>();
        step();
        QVERIFY(!m_engine->find("Sound (2)"));
        QCOMPARE(SoundMaster::Instance(), sound);
    }

private:
    // The object stays inactive until music is assigned, so the component wakes with its clip in
    // place. The zero-length step lets it start without advancing a fade, which is why a test can
    // still see the music at volume 0.
    SoundMaster* make(const AudioClip& music = {}) {
        GameObject* object = GameObject::create("SoundMaster");
        object->setActive(false);
        auto* sound = object->addComponent<SoundMaster>();
        sound->music = music;
        object->setActive(true);
        m_engine->step(0.0f);
        return sound;
    }

    // Declared before the engine so that it is destroyed after it.
    RecordingAudioBackend m_backend;
    std::unique_ptr<Engine> m_engine;
    AudioClip m_coin;
    AudioClip m_theme;
    AudioClip m_other;
};

QTEST_GUILESS_MAIN(TestSoundMaster)
#include "tst_SoundMaster.moc"
