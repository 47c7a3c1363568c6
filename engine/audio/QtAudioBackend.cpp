/*
 * Checks sound files and makes the voices that play them. load() looks only at the file itself:
 * that it exists and opens, then its header or its type, without decoding any sound.
 * createPlayer() asks hasOutput(), which looks for an audio device once and keeps the answer, and
 * returns either a Qt voice or a SilentAudioPlayer.
 */
#include "engine/audio/QtAudioBackend.h"

#include "engine/Log.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/QtAudioPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

namespace engine {

namespace {

// A voice with nowhere to go: it keeps the state a source reads back, and a clip that does not loop ends
// at once.
class SilentAudioPlayer : public AudioPlayer {
public:
    void setSource(const QString& path) override {
        m_hasClip = !path.isEmpty();
        m_playing = false;
    }
    // Only stored: a change of loop takes effect at the next play().
    void setLoop(bool loop) override { m_loop = loop; }
    void setVolume(float) override {}
    // A clip that does not loop is over at once, so isPlaying() is false right after play(). A
    // looping one reads as playing until stop() or setSource().
    void play() override { m_playing = m_hasClip && m_loop; }
    void stop() override { m_playing = false; }
    bool isPlaying() const override { return m_playing; }

private:
    bool m_hasClip = false;
    bool m_loop = false;
    bool m_playing = false;
};

} // namespace

QtAudioBackend::QtAudioBackend() {
#ifdef Q_OS_LINUX
    // A value already in the environment wins. It is set in the constructor, before this backend
    // makes a voice or looks for devices, because Qt Multimedia reads it when it loads its media
    // backend.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
#endif
}

bool QtAudioBackend::hasOutput() {
    // -1 means not looked up yet, 0 no device and 1 at least one. The answer stays, so a device
    // connected later is not noticed.
    if (m_hasOutput < 0) {
        m_hasOutput = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
        if (!m_hasOutput)
            qCInfo(lcEngine) << "no audio output device: sounds are silent";
    }
    return m_hasOutput == 1;
}

QString QtAudioBackend::load(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return QStringLiteral("file not found");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the file");
    const QString type = info.suffix().toLower();
    if (type == QLatin1String("wav")) {
        // A WAV file opens with "RIFF", four bytes of length and then "WAVE" at offset 8, so 12
        // bytes are enough to tell.
        const QByteArray header = file.read(12);
        if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
            return QStringLiteral("not a WAV file");
        return {};
    }
    // These types are judged by suffix alone, in lower case, so "win.MP3" passes and damaged
    // contents are not noticed here.
    static const QStringList streamed{QStringLiteral("mp3"), QStringLiteral("ogg"), QStringLiteral("m4a"),
                                      QStringLiteral("aac")};
    if (!streamed.contains(type))
        return QStringLiteral("unsupported audio type \"%1\"").arg(type);
    return {};
}

std::unique_ptr<AudioPlayer> QtAudioBackend::createPlayer() {
    if (!hasOutput())
        return std::make_unique<SilentAudioPlayer>();
    return std::make_unique<QtAudioPlayer>();
}

} // namespace engine
