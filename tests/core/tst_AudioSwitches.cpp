/*
 * Drives two engine toggles through core::AudioSwitches and checks what reaches the settings file,
 * the recording audio backend and a screen's handlers. init() builds a new engine with both
 * toggles and an empty store, and cleanup() tears these down in the opposite order. A test either
 * attaches the toggles, so that a flip is stored and applied, or listens with a Screen, so that a
 * flip reaches only its handlers. The toggle pointers belong to the engine's objects and are valid
 * only between init() and cleanup().
 */
#include "core/audio/AudioManager.h"
#include "core/audio/AudioSwitches.h"
#include "core/audio/AudioUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "support/GameTime.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString Background = QStringLiteral(":/Audio/background.mp3");
const QString Win = QStringLiteral(":/Audio/win.mp3");

// A screen controller whose handlers the switches call.
class Screen : public engine::Cloneable<Screen> {
public:
    void onMusic(bool on) { music.push_back(on); }
    void onSound(bool on) { sound.push_back(on); }

    // One entry per call, so comparing the whole vector checks the number and order of the calls
    // as well as their values.
    std::vector<bool> music;
    std::vector<bool> sound;
};

} // namespace

// The music and sound switches every screen shares, over the stored settings and the recording backend.
class TestAudioSwitches : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QVERIFY(m_dir.isValid());
        // The store works on a real file because onDisk() reads that file directly. The directory
        // lasts for the whole class, which is why the store also has to be emptied below.
        QVERIFY(engine::PreferenceStore::open(m_dir.filePath("settings.ini")));
        engine::AudioBackend::install(&m_backend);
        m_backend.clearCalls();
        core::AudioUtil::clearCache();
        engine::PreferenceStore::deleteAll();
        // GameObject::create() is given no engine, so the engine is set up before the first object
        // is made.
        m_engine = std::make_unique<engine::Engine>();
        engine::GameObject* bar = engine::GameObject::create("Bar");
        m_music = bar->addComponent<engine::Toggle>();
        m_sound = engine::GameObject::create("Sound", bar)->addComponent<engine::Toggle>();
        // Both toggles start off, so a later setIsOn(true) is a real change even where nothing is
        // stored.
        m_music->setIsOnWithoutNotify(false);
        m_sound->setIsOnWithoutNotify(false);
    }
    void cleanup() {
        // The engine goes first, while the backend and the store that its components may use are
        // still in place.
        m_engine.reset();
        engine::AudioBackend::install(nullptr);
        engine::PreferenceStore::close();
    }

    void showsTheStoredSettingsWithoutNotifying_data() {
        QTest::addColumn<QString>("music");
        QTest::addColumn<QString>("sound");
        QTest::newRow("both on") << "on"
                                 << "on";
        QTest::newRow("music off") << ""
                                   << "on";
        QTest::newRow("sound off") << "on"
                                   << "";
        // Only the exact text "on" counts: "yes" is another word and "ON" differs in case, so both
        // switches must show off.
        QTest::newRow("unknown text is off") << "yes"
                                             << "ON";
    }
    void showsTheStoredSettingsWithoutNotifying() {
        QFETCH(QString, music);
        QFETCH(QString, sound);
        engine::PreferenceStore::setString("music", music);
        engine::PreferenceStore::setString("sound", sound);
        Screen* screen = makeScreen();
        core::AudioSwitches::listen(m_music, m_sound, screen, &Screen::onMusic, &Screen::onSound);
        // Each toggle is first put in the state opposite to the expected one. With "on" stored it
        // starts off, with "" it starts on, so a show() that did nothing would fail in each row.
        m_music->setIsOnWithoutNotify(music != "on");
        m_sound->setIsOnWithoutNotify(sound != "on");

        core::AudioSwitches::show(m_music, m_sound);
        QCOMPARE(m_music->isOn(), music == "on");
        QCOMPARE(m_sound->isOn(), sound == "on");
        // The handlers were connected before the toggles changed, so empty vectors prove that
        // show() set them silently.
        QVERIFY(screen->music.empty() && screen->sound.empty());
        // Null toggles must be accepted. There is no result to compare; the check is that the call
        // returns.
        core::AudioSwitches::show(nullptr, nullptr);
    }

    // A flip is on disk at once; music follows its switch, sound off stops the effects only.
    void attachedSwitchesStoreAndApplyEveryFlip() {
        engine::PreferenceStore::setString("music", "on");
        engine::PreferenceStore::setString("sound", "on");
        core::AudioManager* audio = makeService();
        audio->playBackgroundAudio();
        audio->playWinSound();
        GameTime::stepFrames(2);
        // init() left both toggles off, so the next check shows that attach() itself brings them
        // in line with the stored "on".
        core::AudioSwitches::attach(m_music, m_sound);
        QVERIFY(m_music->isOn() && m_sound->isOn());

        // Off is stored as empty text, not as "off". The key has to stay in the file, since
        // onDisk() would give "<absent>" for a missing line.
        m_sound->setIsOn(false);
        QCOMPARE(onDisk("sound"), QString());
        QCOMPARE(m_backend.playing(), QStringList{Background});
        m_music->setIsOn(false);
        QCOMPARE(onDisk("music"), QString());
        QVERIFY(m_backend.playing().isEmpty());

        // The test does not call playBackgroundAudio() again: the switch alone has to bring the
        // music back.
        m_music->setIsOn(true);
        GameTime::stepFrames(2);
        QCOMPARE(onDisk("music"), QStringLiteral("on"));
        QCOMPARE(m_backend.playing(), QStringList{Background});
        m_sound->setIsOn(true);
        QCOMPARE(onDisk("sound"), QStringLiteral("on"));
        audio->playWinSound();
        GameTime::stepFrames(2);
        QStringList playing = m_backend.playing();
        // Sorted because the order in which the two clips are reported does not matter here.
        playing.sort();
        QCOMPARE(playing, (QStringList{Background, Win}));
    }

    // Without the sound service a flip is still stored.
    void flipWithoutServiceIsStored() {
        // No AudioManager is created in this test, so the flips have no service to act on.
        core::AudioSwitches::attach(m_music, m_sound);
        m_music->setIsOn(true);
        m_sound->setIsOn(true);
        QCOMPARE(onDisk("music"), QStringLiteral("on"));
        QCOMPARE(onDisk("sound"), QStringLiteral("on"));
    }

    void listenersFollowTheirOwnerOnly() {
        Screen* screen = makeScreen();
        core::AudioSwitches::listen(m_music, m_sound, screen, &Screen::onMusic, &Screen::onSound);
        m_music->setIsOn(true);
        m_sound->setIsOn(true);
        m_sound->setIsOn(false);
        QCOMPARE(screen->music, std::vector<bool>{true});
        QCOMPARE(screen->sound, (std::vector<bool>{true, false}));
        // Listening stores nothing by itself: the owner's handlers do.
        QVERIFY(!engine::PreferenceStore::has("music"));

        // Once the owner is gone a flip reaches nothing (and touches no freed memory).
        engine::Object::destroy(screen->gameObject());
        // The frame lets the destruction take effect before the next flips. From here screen must
        // not be read, so the store is checked instead.
        GameTime::stepFrames(1);
        m_music->setIsOn(false);
        m_sound->setIsOn(true);
        QVERIFY(!engine::PreferenceStore::has("music"));
    }

private:
    Screen* makeScreen() { return engine::GameObject::create("Screen")->addComponent<Screen>(); }

    core::AudioManager* makeService() {
        engine::GameObject* object = engine::GameObject::create("AudioManager");
        auto* source = engine::GameObject::create("Background", object)->addComponent<engine::AudioSource>();
        auto* audio = object->addComponent<core::AudioManager>();
        audio->bgAudioSource = source;
        return audio;
    }

    // The value of key in the store's file as it is on disk; "<absent>" when the file has no such line.
    static QString onDisk(const QString& key) {
        // Reads the file and not the store, so a value held only in memory would not pass. The "="
        // in the prefix keeps a longer key with the same beginning from matching: for "sound" the
        // line "sound=on" gives mid(6), which is "on".
        QFile file(engine::PreferenceStore::filePath());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<no file>");
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (line.startsWith(key + u'='))
                return line.mid(key.size() + 1).trimmed();
        return QStringLiteral("<absent>");
    }

    QTemporaryDir m_dir;
    engine::RecordingAudioBackend m_backend;
    // Declared after the backend, so it is destroyed before it even if cleanup() has not reset it.
    std::unique_ptr<engine::Engine> m_engine;
    engine::Toggle* m_music = nullptr;
    engine::Toggle* m_sound = nullptr;
};

QTEST_GUILESS_MAIN(TestAudioSwitches)
#include "tst_AudioSwitches.moc"
