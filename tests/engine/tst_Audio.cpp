/*
 * Checks what audio sources, clips and listeners ask of the audio backend, with a recording
 * backend installed so that calls can be compared as text. init() puts in a fresh recorder and
 * cleanup() takes it out again; the tests of sources then create an Engine, load clips through
 * loaded(), act on the sources and read the recorder's lines or its playing list. A load delivers
 * its result only when a frame is stepped, so the frame steps belong to the sequences tested here.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include "support/GameTime.h"

#include <QtTest>

namespace {

// Loads a clip the way game code does and steps the frame its result arrives in.
engine::AudioClip loaded(const QString& path) {
    // The callback writes to this local through a reference, so the frame has to be stepped before
    // the function returns. Callers create their Engine first. After a failed load the clip stays
    // as default-constructed.
    engine::AudioClip clip;
    engine::AudioClip::load(path).then([&clip](const engine::AudioClip& result) { clip = result; });
    GameTime::stepFrames(1);
    return clip;
}

} // namespace

class AudioTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void loadArrivesInALaterFrame();
    void pathsResolveUnderThePackagedRoot_data();
    void pathsResolveUnderThePackagedRoot();
    void recordsPlayStopLoopAndVolume();
    void failedLoadPlaysNothingAndReports();
    void effectEndsMusicLoops();
    void disabledSourceStopsAndRefusesToPlay();
    void copiesTakeSettingsNotPlayback();
    void aSceneIsHeardOnlyWhileItsListenerIsOn();
    void aListenerLeavingWithItsSceneSilencesNothing();

private:
    // Owned by this class: made in init(), deleted in cleanup(), and only lent to the backend's
    // install().
    engine::RecordingAudioBackend* m_audio = nullptr;
};

// Qt Test runs this before each test function and each data row, so the calls recorded by one test
// don't show up in the next.
void AudioTest::init() {
    m_audio = new engine::RecordingAudioBackend;
    engine::AudioBackend::install(m_audio);
}

// The recorder is uninstalled before it is deleted, so that the engine isn't left with a pointer
// to freed memory.
void AudioTest::cleanup() {
    engine::AudioBackend::install(nullptr);
    delete m_audio;
    m_audio = nullptr;
}

// The backend is asked for the resolved path at once, but the task stays open until the next
// frame, so callers can attach callbacks after load() returns. The clip's name is the file name
// without folder and extension.
void AudioTest::loadArrivesInALaterFrame() {
    engine::Engine engine;
    engine::Task<engine::AudioClip> task = engine::AudioClip::load("Audio/button-click.wav");
    QCOMPARE(m_audio->lines(), QStringList({"load :/Audio/button-click.wav"}));
    QVERIFY(!task.isDone());
    GameTime::stepFrames(1);
    QVERIFY(task.isDone());
    QVERIFY(!task.isFailed());
    QCOMPARE(task.result().path(), QString(":/Audio/button-click.wav"));
    QCOMPARE(task.result().name(), QString("button-click"));
}

// Only the relative path gains the ":/" prefix, and the resource URL loses its "qrc"; a resource
// path and an absolute file path come back unchanged.
void AudioTest::pathsResolveUnderThePackagedRoot_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resolved");
    QTest::newRow("relative") << "Audio/win.mp3"
                              << ":/Audio/win.mp3";
    QTest::newRow("resource") << ":/bundles/ludo/Audio/dice.wav"
                              << ":/bundles/ludo/Audio/dice.wav";
    QTest::newRow("resource url") << "qrc:/Audio/win.mp3"
                                  << ":/Audio/win.mp3";
    QTest::newRow("file") << "/opt/client/Audio/win.mp3"
                          << "/opt/client/Audio/win.mp3";
}

void AudioTest::pathsResolveUnderThePackagedRoot() {
    QFETCH(QString, path);
    QFETCH(QString, resolved);
    QCOMPARE(engine::AudioClip::resolve(path), resolved);
}

// Source, loop and volume are set before play(), yet the expected lines list them directly ahead
// of "play": a source that isn't playing keeps its settings and hands them over when it starts.
void AudioTest::recordsPlayStopLoopAndVolume() {
    engine::Engine engine;
    auto* music = engine::GameObject::create("AudioManager")->addComponent<engine::AudioSource>();
    music->setClip(loaded("Audio/background.mp3"));
    music->setLoop(true);
    music->setVolume(0.4f);
    // Drops the "load" line that loaded() caused, so the comparison below begins with what the
    // source itself does.
    m_audio->clearCalls();
    QVERIFY(!music->isPlaying());

    music->play();
    QVERIFY(music->isPlaying());
    // A volume above 1 is clamped to 1. As the source is playing, the new value must reach the
    // backend right away, which gives the "setVolume 1" line between "play" and "stop".
    music->setVolume(1.5f);
    QCOMPARE(music->volume(), 1.0f);
    music->stop();
    QVERIFY(!music->isPlaying());
    QCOMPARE(m_audio->lines(),
             QStringList({"setSource :/Audio/background.mp3", "setLoop true :/Audio/background.mp3",
                          "setVolume 0.4 :/Audio/background.mp3", "play :/Audio/background.mp3",
                          "setVolume 1 :/Audio/background.mp3", "stop :/Audio/background.mp3"}));
    QCOMPARE(m_audio->callsNamed("play").first().player, 1);
}

void AudioTest::failedLoadPlaysNothingAndReports() {
    engine::Engine engine;
    // The failure is registered under the resolved path, since that is what the backend receives,
    // and before load() is called.
    m_audio->failLoad(":/Audio/lost.mp3", "file not found");
    auto* source = engine::GameObject::create("Effects")->addComponent<engine::AudioSource>();
    QString reported;
    engine::AudioClip::load("Audio/lost.mp3")
        .then(
            [source](const engine::AudioClip& clip) {
                source->setClip(clip);
                source->play();
            },
            [&reported](const QString& error) { reported = error; });
    // Both callbacks wait for this frame. Only the error one may run: the other would set a clip,
    // which the check for an invalid clip would catch.
    GameTime::stepFrames(1);
    QCOMPARE(reported, QString("file not found"));
    QVERIFY(!source->clip().isValid());
    // A source without a clip stays silent.
    source->play();
    QVERIFY(!source->isPlaying());
    QVERIFY(m_audio->callsNamed("play").isEmpty());
    QCOMPARE(m_audio->playing(), QStringList());
}

void AudioTest::effectEndsMusicLoops() {
    engine::Engine engine;
    engine::GameObject* manager = engine::GameObject::create("AudioManager");
    auto* effect = manager->addComponent<engine::AudioSource>();
    auto* music = manager->addComponent<engine::AudioSource>();
    effect->setClip(loaded("Audio/coin-drop-sound.mp3"));
    music->setClip(loaded("Audio/background.mp3"));
    music->setLoop(true);
    effect->play();
    music->play();
    QCOMPARE(m_audio->playing(), QStringList({":/Audio/coin-drop-sound.mp3", ":/Audio/background.mp3"}));
    // The recorder ends the effect and reports 1; for the looping music it reports 0, and the
    // music goes on playing.
    QCOMPARE(m_audio->finish(":/Audio/coin-drop-sound.mp3"), 1);
    QCOMPARE(m_audio->finish(":/Audio/background.mp3"), 0);
    QVERIFY(!effect->isPlaying());
    QVERIFY(music->isPlaying());
    // Playing again starts the clip over; another clip stops the one playing.
    effect->play();
    effect->play();
    // Four in all: one for the effect and one for the music above, then two restarts of the
    // effect. A play() on a source already playing therefore still reaches the backend.
    QCOMPARE(m_audio->callsNamed("play").size(), 4);
    effect->setClip(loaded("Audio/win.mp3"));
    QVERIFY(!effect->isPlaying());
}

void AudioTest::disabledSourceStopsAndRefusesToPlay() {
    engine::Engine engine;
    engine::GameObject* table = engine::GameObject::create("Table");
    auto* source = table->addComponent<engine::AudioSource>();
    source->setClip(loaded("Audio/ticking.wav"));
    source->setLoop(true);
    source->play();
    table->setActive(false);
    QVERIFY(!source->isPlaying());
    // Has to be set up before the play() that logs it. Qt Test also fails the test if the
    // announced warning doesn't come.
    QTest::ignoreMessage(QtWarningMsg, "cannot play the disabled audio source of Table");
    source->play();
    QVERIFY(!source->isPlaying());
    // Activating the object lifts the refusal; the test then calls play() itself and doesn't
    // expect the earlier playback to resume.
    table->setActive(true);
    source->play();
    QVERIFY(source->isPlaying());
    // Destroyed: silent from the end of the frame on, and its voice is gone.
    engine::Object::destroy(table);
    GameTime::stepFrames(1);
    QVERIFY(m_audio->playing().isEmpty());
}

void AudioTest::copiesTakeSettingsNotPlayback() {
    engine::Engine engine;
    engine::GameObject* original = engine::GameObject::create("Source");
    auto* source = original->addComponent<engine::AudioSource>();
    source->setClip(loaded("Audio/card-flip.mp3"));
    source->setVolume(0.25f);
    source->setLoop(true);
    source->play();
    // Copied while the original is playing, to show that clip, volume and loop carry over but the
    // running playback doesn't.
    auto* copy = engine::Object::instantiate(*source);
    QCOMPARE(copy->clip(), source->clip());
    QCOMPARE(copy->volume(), 0.25f);
    QVERIFY(copy->loop());
    QVERIFY(!copy->isPlaying());
    copy->play();
    // Original and copy play the same clip and count separately, so each has a voice of its own.
    QCOMPARE(m_audio->playing().size(), 2);
}

// Sources elsewhere (the kept audio manager's) go quiet with the screen's listener and sound again once it
// is back on.
void AudioTest::aSceneIsHeardOnlyWhileItsListenerIsOn() {
    engine::Engine engine;
    auto* effects = engine::GameObject::create("AudioManager")->addComponent<engine::AudioSource>();
    effects->setClip(loaded("Audio/plane-crash.wav"));
    effects->setLoop(true);
    effects->play();
    auto* listener = engine::GameObject::create("Canvas")->addComponent<engine::AudioListener>();
    QVERIFY(engine::AudioListener::hearing());
    QVERIFY(effects->isPlaying());

    // Switching off the only listener stops a source that is already playing, and the play() below
    // is refused until some listener is on.
    listener->setEnabled(false);
    QVERIFY(!engine::AudioListener::hearing());
    QVERIFY(!effects->isPlaying());
    effects->play();
    QVERIFY(!effects->isPlaying());
    // A second listener switched on is enough to hear.
    auto* other = engine::GameObject::create("Other")->addComponent<engine::AudioListener>();
    QVERIFY(engine::AudioListener::hearing());
    // Deactivating the object counts like disabling the component: with both listeners off,
    // nothing is heard again.
    other->gameObject()->setActive(false);
    QVERIFY(!engine::AudioListener::hearing());

    listener->setEnabled(true);
    effects->play();
    QVERIFY(effects->isPlaying());
    QCOMPARE(m_audio->playing(), QStringList({":/Audio/plane-crash.wav"}));
}

void AudioTest::aListenerLeavingWithItsSceneSilencesNothing() {
    engine::Engine engine;
    auto* music = engine::GameObject::create("AudioManager")->addComponent<engine::AudioSource>();
    music->setClip(loaded("Audio/background.mp3"));
    music->setLoop(true);
    engine::GameObject* scene = engine::GameObject::create("Canvas");
    scene->addComponent<engine::AudioListener>();
    music->play();
    engine::Object::destroy(scene);
    GameTime::stepFrames(1);
    // No listener is left at this point, and that counts as hearing. Silence needs a listener that
    // is present but off, so music outlives the change from one scene to the next.
    QVERIFY(engine::AudioListener::hearing());
    QVERIFY(music->isPlaying());
    music->play();
    QVERIFY(music->isPlaying());
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(AudioTest)
#include "tst_Audio.moc"
