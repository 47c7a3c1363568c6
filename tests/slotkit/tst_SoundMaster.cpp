/*
 * Runs the kit's sound master against an audio backend that reports which clips are playing and
 * lets a test end them by path. Before each test the preferences are reset with the app's sound
 * and music entries set, a new engine is built and the clips are loaded. A test then stores any
 * kit values it needs, creates the sound master through one helper, and steps frames to move
 * delays and fades along. Stored kit values have to be written before that helper runs, because
 * they are read once at start-up.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "slotkit/GUIMusicSoundButtonBehavior.h"
#include "slotkit/PopUpsController.h"
#include "slotkit/SoundMaster.h"
#include "slotkit/VolumeController.h"
#include "support/FrameStep.h"

#include <QTest>

#include <memory>

namespace {

// Loading gives a task that is finished by an engine step, here one of zero length so that no game
// time passes. An engine must already exist when this is called.
engine::AudioClip loaded(const QString& path) {
    const engine::Task<engine::AudioClip> task = engine::AudioClip::load(path);
    engine::Engine::instance().step(0.0f);
    return task.result();
}

} // namespace

// The kit's sound master over the recording audio backend: the app's switches decide, the kit's own do not.
class TestSoundMaster : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function. The order matters: the backend and the
    // preferences are in place before the engine, and the engine before the clips that need it to
    // load.
    void init() {
        engine::AudioBackend::install(&m_backend);
        m_backend.clearCalls();
        // The store is static and outlives a test, so values such as tv_volume would otherwise
        // carry over into the next one.
        engine::PreferenceStore::deleteAll();
        engine::PreferenceStore::setString("sound", "on");
        engine::PreferenceStore::setString("music", "on");
        m_engine = std::make_unique<engine::Engine>();
        m_coin = loaded("Audio/coin.wav");
        m_theme = loaded("Audio/theme.mp3");
        m_other = loaded("Audio/bonus-theme.mp3");
    }
    void cleanup() {
        // The engine goes first, so that whatever its objects do to audio while being torn down
        // still finds a backend installed.
        m_engine.reset();
        engine::AudioBackend::install(nullptr);
    }

    void clipPlaysAndIsReleasedWhenItEnds() {
        slotkit::SoundMaster* sound = make();
        int done = 0;
        sound->playClip(0.0f, m_coin, [&] { ++done; });
        QCOMPARE(m_backend.playing(), QStringList{m_coin.path()});
        QCOMPARE(sound->tempAudioSources().size(), std::size_t(1));
        // Frames alone do not end the clip; its end comes from the backend, through finish()
        // below.
        step(2);
        QCOMPARE(done, 0);
        m_backend.finish(m_coin.path());
        step(2);
        QCOMPARE(done, 1);
        QVERIFY(sound->tempAudioSources().empty());
        // The object that carried the clip is gone as well, not just its entry in the list.
        QVERIFY(!sound->gameObject()->find("coin"));
    }

    void delayedClipWaits() {
        slotkit::SoundMaster* sound = make();
        sound->playClip(0.3f, m_coin);
        // Two frames of 0.125 s make 0.25 s, still short of the 0.3 s delay; the third reaches
        // 0.375 s and the clip starts.
        step(2);
        QVERIFY(m_backend.playing().isEmpty());
        step();
        QCOMPARE(m_backend.playing(), QStringList{m_coin.path()});
    }

    // At most ten clips sound at a time; a further request is dropped, not queued.
    void eleventhClipIsNotPlayed() {
        slotkit::SoundMaster* sound = make();
        for (int i = 0; i < 11; ++i)
            sound->playClip(0.0f, m_coin);
        QCOMPARE(m_backend.playing().size(), 10);
        QCOMPARE(sound->tempAudioSources().size(), std::size_t(10));
        // All ten share one path, so this ends them together and frees every place. The next clip
        // is then the only one playing.
        m_backend.finish(m_coin.path());
        step(2);
        sound->playClip(0.0f, m_coin);
        QCOMPARE(m_backend.playing().size(), 1);
    }

    void appSoundOffPlaysNothingAndLeavesVolumes() {
        slotkit::SoundMaster* sound = make();
        // Changed after the sound master has started, so it has to consult the entry when a clip
        // is requested, not just once at start-up.
        engine::PreferenceStore::setString("sound", "");
        // Differs from the 0.1 that the music fades to elsewhere, so a volume written by
        // applyVolume() would show.
        sound->musicSource()->setVolume(0.7f);
        sound->playClip(0.0f, m_coin);
        sound->soundPlayClick(0.0f, {});
        sound->applyVolume();
        QCOMPARE(sound->musicSource()->volume(), 0.7f);
        QVERIFY(!m_backend.playing().contains(m_coin.path()));
        QVERIFY(sound->tempAudioSources().empty());
    }

    void storedKitSwitchIsReadOnceAndCannotChange() {
        // The app's own sound entry is still on from init(), so it is this stored kit value that
        // keeps the clip silent.
        engine::PreferenceStore::setString("tv_soundon", "0");
        engine::PreferenceStore::setString("tv_volume", "0.5");
        slotkit::SoundMaster* sound = make();
        QVERIFY(!sound->soundOn());
        QCOMPARE(sound->volume(), 0.5f);
        sound->playClip(0.0f, m_coin);
        QVERIFY(m_backend.playing().isEmpty() || !m_backend.playing().contains(m_coin.path()));
        // Both setters are accepted without effect; the values read at start-up stay.
        sound->setSound(true);
        sound->setVolume(1.0f);
        QVERIFY(!sound->soundOn());
        QCOMPARE(sound->volume(), 0.5f);
    }

    void kitSettingsButtonChangesNothing() {
        slotkit::SoundMaster* sound = make();
        engine::GameObject* object =
            engine::GameObject::create("MusicButton", nullptr, engine::GameObject::TransformKind::Rect);
        auto* label = engine::GameObject::create("Label", object, engine::GameObject::TransformKind::Rect)
                          ->addComponent<engine::Text>();
        auto* button = object->addComponent<slotkit::GUIMusicSoundButtonBehavior>();
        button->textOnOff = label;
        button->soundOrMusic = slotkit::SoundMusic::Music;
        // The label is filled during the first frame, after both fields have been assigned.
        step();
        QCOMPARE(label->text(), QStringLiteral("On"));
        // The press leaves the label and the music state as they were.
        button->toggle();
        QCOMPARE(label->text(), QStringLiteral("On"));
        QVERIFY(sound->musicOn());
    }

    void volumePanelAsksAndFollowsTheKitValues() {
        engine::PreferenceStore::setString("tv_volume", "0.5");
        engine::PreferenceStore::setString("tv_musicon", "0");
        QList<float> volumes;
        slotkit::SoundMaster* sound = make();
        // Records each volume the sound master announces, including announcements of an unchanged
        // value.
        sound->changeVolumeEvent.addListener([&](float volume) { volumes << volume; });

        engine::GameObject* panel = engine::GameObject::create("Settings", nullptr);
        const auto part = [&](const char* name) {
            return engine::GameObject::create(name, panel, engine::GameObject::TransformKind::Rect);
        };
        auto* touch = part("Volume")->addComponent<engine::Slider>();
        auto* plus = part("Plus")->addComponent<engine::Button>();
        auto* minus = part("Minus")->addComponent<engine::Button>();
        auto* music = part("Music")->addComponent<engine::Toggle>();
        // The panel stays inactive until the controller has its controls, so its start-up code
        // does not run with empty pointers.
        panel->setActive(false);
        auto* controller = panel->addComponent<slotkit::VolumeController>();
        controller->volumeTouchSlider = touch;
        controller->volumePlusButton = plus;
        controller->volumeMinusButton = minus;
        controller->musicToggle = music;
        panel->setActive(true);
        step();
        // The controls take their first values from the stored settings: volume 0.5 and music off.
        QCOMPARE(touch->value(), 0.5f);
        QVERIFY(!music->isOn());

        // Every control asks; the kit keeps its values and the panel shows them again.
        plus->onClick.invoke();
        minus->onClick.invoke();
        touch->setValue(0.9f);
        music->setIsOn(true);
        // Plus, minus and the slider each announce the unchanged 0.5. The music toggle announces
        // no volume, hence three entries for four actions.
        QCOMPARE(volumes, (QList<float>{0.5f, 0.5f, 0.5f}));
        // The slider was moved to 0.9 above and has been put back.
        QCOMPARE(touch->value(), 0.5f);
        QVERIFY(!music->isOn());
        QCOMPARE(sound->volume(), 0.5f);
    }

    // The fade is linear and lasts 1 s: from 0 it is at 0.05 after four frames and at its full 0.1
    // after eight.
    void musicFadesInToItsVolume() {
        slotkit::SoundMaster* sound = make(m_theme);
        QCOMPARE(m_backend.playing(), QStringList{m_theme.path()});
        QCOMPARE(sound->musicSource()->volume(), 0.0f);
        QVERIFY(sound->musicSource()->loop());
        step(4);
        QVERIFY(std::abs(sound->musicSource()->volume() - 0.05f) < 1e-4f);
        step(4);
        QVERIFY(std::abs(sound->musicSource()->volume() - 0.1f) < 1e-4f);
        // The value -1 stands for no volume fade under way.
        QCOMPARE(sound->musicVolumeTween(), -1);
    }

    // The two clips do not overlap: eight frames fade the old one out, then the new one starts and
    // needs eight more to reach 0.1.
    void newMusicFadesTheOldOneOutFirst() {
        slotkit::SoundMaster* sound = make(m_theme);
        step(8);
        sound->setMusicAndPlay(m_other);
        // Halfway through the fade-out the old theme is still the only clip playing.
        step(4);
        QCOMPARE(m_backend.playing(), QStringList{m_theme.path()});
        step(4);
        QCOMPARE(m_backend.playing(), QStringList{m_other.path()});
        step(8);
        QVERIFY(std::abs(sound->musicSource()->volume() - 0.1f) < 1e-4f);
    }

    void appMusicOffStopsTheMusic() {
        engine::PreferenceStore::setString("music", "");
        slotkit::SoundMaster* sound = make(m_theme);
        QVERIFY(m_backend.playing().isEmpty());
        engine::PreferenceStore::setString("music", "on");
        sound->playCurrentMusic();
        step(8);
        engine::PreferenceStore::setString("music", "");
        // The call reads the app's entry again and begins a fade, so the theme still plays right
        // afterwards and is gone eight frames later.
        sound->playCurrentMusic();
        QCOMPARE(m_backend.playing(), QStringList{m_theme.path()});
        step(8);
        QVERIFY(m_backend.playing().isEmpty());
    }

    void windowsSoundTheirOpeningAndClosing() {
        slotkit::SoundMaster* sound = make();
        sound->openWindow = loaded("Audio/open.wav");
        sound->closeWindow = loaded("Audio/close.wav");
        engine::GameObject* object =
            engine::GameObject::create("Window", nullptr, engine::GameObject::TransformKind::Rect);
        auto* window = object->addComponent<slotkit::PopUpsController>();
        // Only a closing clip is set on the window itself. It takes precedence over the sound
        // master's closeWindow, while opening falls back to openWindow.
        window->closeClip = m_coin;
        window->showWindow(true);
        // A loaded clip's path carries Qt's resource prefix, so Audio/open.wav is reported as
        // :/Audio/open.wav.
        QCOMPARE(m_backend.playing(), QStringList{":/Audio/open.wav"});
        window->closeWindow(true);
        QVERIFY(m_backend.playing().contains(m_coin.path()));
        QVERIFY(!m_backend.playing().contains(":/Audio/close.wav"));
    }

    void secondSoundMasterDestroysItself() {
        slotkit::SoundMaster* sound = make();
        engine::GameObject::create("Sound (2)")->addComponent<slotkit::SoundMaster>();
        // The duplicate is gone once a frame has passed, and instance() still gives the first one.
        step();
        QVERIFY(!m_engine->find("Sound (2)"));
        QCOMPARE(slotkit::SoundMaster::instance(), sound);
    }

private:
    // Builds the object inactive so that music is set before the component's start-up code runs.
    // The step of zero length then completes the start without using up fade time, which is why a
    // test can still see volume 0.
    slotkit::SoundMaster* make(const engine::AudioClip& music = {}) {
        engine::GameObject* object = engine::GameObject::create("SoundMaster");
        object->setActive(false);
        auto* sound = object->addComponent<slotkit::SoundMaster>();
        sound->music = music;
        object->setActive(true);
        m_engine->step(0.0f);
        return sound;
    }

    // Declared before the engine and therefore destroyed after it, and shared by every test of the
    // run.
    engine::RecordingAudioBackend m_backend;
    std::unique_ptr<engine::Engine> m_engine;
    engine::AudioClip m_coin;
    engine::AudioClip m_theme;
    engine::AudioClip m_other;
};

QTEST_GUILESS_MAIN(TestSoundMaster)
#include "tst_SoundMaster.moc"
