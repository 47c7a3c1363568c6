/*
 * Runs the Qt audio backend on small files generated at start-up: which ones load, which paths
 * count as effects, and whether playing and stopping leave a consistent state. initTestCase()
 * writes the files and installs the one backend object the tests share; cleanupTestCase()
 * uninstalls it before that member is destroyed. Clip loading answers through callbacks, so the
 * tests that load clips create an Engine and step a frame before they look at the result. The last
 * test drives QtAudioPlayer directly, without a scene.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/QtAudioBackend.h"
#include "engine/audio/QtAudioPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include "support/EventWait.h"
#include "support/GameTime.h"

#include <QtTest>

#include <cmath>

namespace {

// A tenth of a second of a 440 Hz tone, 16-bit mono at 22050 Hz.
QByteArray toneWav() {
    const int rate = 22050;
    const int samples = rate / 10;
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        // The peak of 8000 stays well inside the 16-bit range. Samples go out low byte first, as
        // WAV requires: 8000 is 0x1F40 and is stored as 40 1F.
        const auto value = qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
        data.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    }
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining header plus
    // 2205 samples of 2 bytes give 4446.
    out << quint32(36 + data.size());
    out.writeRawData("WAVEfmt ", 8);
    // Format chunk: 16 bytes long, PCM, one channel, sample rate, bytes per second, bytes per
    // frame, bits per sample. The casts matter because QDataStream writes as many bytes as the
    // type has.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(data.size());
    out.writeRawData(data.constData(), int(data.size()));
    return wav;
}

} // namespace

// The app's backend on this machine, whatever its sound hardware (often none on a build machine): it checks
// clips and never crashes; what sounds is not asserted.
class QtAudioBackendTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void checksFilesOnLoad_data();
    void checksFilesOnLoad();
    void wavPlaysAsAnEffect();
    void sourcesPlayAndStopWithoutCrashing();
    void undecodableMusicStopsAndIsReportedOnce();

private:
    QString write(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_dir;
    engine::QtAudioBackend m_backend;
};

// Returns the full path, or an empty string when the file cannot be opened, which initTestCase()
// turns into a failure. The file is flushed and closed as it goes out of scope.
QString QtAudioBackendTest::write(const QString& name, const QByteArray& bytes) {
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return file.fileName();
}

void QtAudioBackendTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY(!write("tone.wav", toneWav()).isEmpty());
    QVERIFY(!write("broken.wav", "not a wave file at all").isEmpty());
    // Holds no decodable audio, which undecodableMusicStopsAndIsReportedOnce() depends on.
    QVERIFY(!write("music.mp3", QByteArray(64, '\0')).isEmpty());
    QVERIFY(!write("notes.txt", "la la").isEmpty());
    engine::AudioBackend::install(&m_backend);
}

void QtAudioBackendTest::cleanupTestCase() {
    engine::AudioBackend::install(nullptr);
}

void QtAudioBackendTest::checksFilesOnLoad_data() {
    QTest::addColumn<QString>("name");
    // An empty error stands for a successful load. The mp3 row expects one although its content is
    // no music, so loading must not judge mp3 data.
    QTest::addColumn<QString>("error");
    QTest::newRow("wav") << "tone.wav"
                         << "";
    QTest::newRow("mp3 is left to the media backend") << "music.mp3"
                                                      << "";
    QTest::newRow("missing") << "missing.wav"
                             << "file not found";
    // Resolves to the temporary folder itself, which exists but is not a file, and so gets the
    // same error as a missing one.
    QTest::newRow("folder") << "."
                            << "file not found";
    QTest::newRow("not a wav") << "broken.wav"
                               << "not a WAV file";
    QTest::newRow("other type") << "notes.txt"
                                << "unsupported audio type \"txt\"";
}

void QtAudioBackendTest::checksFilesOnLoad() {
    QFETCH(QString, name);
    QFETCH(QString, error);
    engine::Engine engine;
    // Success clears this text and failure replaces it, so a load that never answers leaves
    // "none", which matches no row.
    QString reported = "none";
    engine::AudioClip::load(m_dir.filePath(name))
        .then([&reported](const engine::AudioClip&) { reported.clear(); },
              [&reported](const QString& e) { reported = e; });
    GameTime::stepFrames(1);
    QCOMPARE(reported, error);
}

void QtAudioBackendTest::wavPlaysAsAnEffect() {
    // The suffix decides, whatever its case.
    QVERIFY(engine::QtAudioPlayer::isEffect(":/Audio/button-click.wav"));
    QVERIFY(engine::QtAudioPlayer::isEffect("/tmp/LOUD.WAV"));
    QVERIFY(!engine::QtAudioPlayer::isEffect(":/Audio/background.mp3"));
}

void QtAudioBackendTest::sourcesPlayAndStopWithoutCrashing() {
    engine::Engine engine;
    engine::GameObject* manager = engine::GameObject::create("AudioManager");
    auto* effect = manager->addComponent<engine::AudioSource>();
    auto* music = manager->addComponent<engine::AudioSource>();
    engine::AudioClip::load(m_dir.filePath("tone.wav")).then([effect](const engine::AudioClip& clip) {
        effect->setClip(clip);
    });
    engine::AudioClip::load(m_dir.filePath("music.mp3")).then([music](const engine::AudioClip& clip) {
        music->setClip(clip);
    });
    GameTime::stepFrames(1);
    QVERIFY(effect->clip().isValid());
    music->setLoop(true);
    music->setVolume(0.5f);
    effect->play();
    music->play();
    QCoreApplication::processEvents();
    GameTime::stepFrames(3);
    effect->stop();
    music->stop();
    QVERIFY(!effect->isPlaying());
    QVERIFY(!music->isPlaying());
    // Started again so that the source is destroyed while it is in use. The frame and the event
    // run that follow deal with whatever is still pending at that point.
    music->play();
    engine::Object::destroy(manager);
    GameTime::stepFrames(1);
    QCoreApplication::processEvents();
}

// The voice itself, whether or not an output device exists: a file the media backend cannot decode ends
// playback, with one warning for the file however often it is played.
void QtAudioBackendTest::undecodableMusicStopsAndIsReportedOnce() {
    const QString path = m_dir.filePath("music.mp3");
    // Has to be set before play(). QtTest also fails the test if the expected warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot play .*music.mp3"));
    engine::QtAudioPlayer player;
    player.setSource(path);
    // With looping on, a failed decode must still end playback and not start the file over.
    player.setLoop(true);
    player.play();
    // The decoding error can arrive through the event loop, so the state is polled while events
    // run.
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), support::EventWaitMs);
    engine::QtAudioPlayer again;
    again.setSource(path);
    again.play();
    QTRY_VERIFY_WITH_TIMEOUT(!again.isPlaying(), support::EventWaitMs);
    // A player that has failed must accept another source. Whether the tone actually sounds
    // depends on the machine, so only the state after stop() is checked.
    player.setSource(m_dir.filePath("tone.wav"));
    player.play();
    player.stop();
    QVERIFY(!player.isPlaying());
}

QTEST_GUILESS_MAIN(QtAudioBackendTest)
#include "tst_QtAudioBackend.moc"
