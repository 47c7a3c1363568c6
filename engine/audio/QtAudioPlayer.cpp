/*
 * Plays one clip at a time through the Qt object that suits its path. setSource() throws away the
 * old objects and builds new ones, so at most one of m_effect and m_media exists, and the other
 * methods test which it is. Loop and volume are kept in members, so they may be set before there
 * is a source and carry over to the next one.
 */
#include "engine/audio/QtAudioPlayer.h"

#include "engine/Log.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSet>
#include <QSoundEffect>
#include <QUrl>

namespace engine {

namespace {

QUrl urlOf(const QString& path) {
    // The path already has its colon, so ":/Audio/win.mp3" becomes "qrc:/Audio/win.mp3".
    if (path.startsWith(QLatin1String(":/")))
        return QUrl(QLatin1String("qrc") + path);
    return QUrl::fromLocalFile(path);
}

// Each file that cannot be played is reported once per run.
void reportOnce(const QString& path, const QString& reason) {
    // Shared by all players and keyed by path alone: a second failure of a file is dropped even if
    // its reason differs.
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    reported.insert(path);
    qCWarning(lcEngine).noquote() << "cannot play" << path << ":" << reason;
}

} // namespace

QtAudioPlayer::QtAudioPlayer() = default;

QtAudioPlayer::~QtAudioPlayer() {
    release();
}

bool QtAudioPlayer::isEffect(const QString& path) {
    return path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
}

void QtAudioPlayer::release() {
    if (m_media) {
        // Cut off first, so that stopping cannot call the error handler, which would set m_failed
        // and report a file being let go.
        m_media->disconnect();
        m_media->stop();
    }
    m_media.reset();
    m_output.reset();
    m_effect.reset();
    m_failed = false;
}

void QtAudioPlayer::setSource(const QString& path) {
    release();
    m_path = path;
    if (path.isEmpty())
        return;
    if (isEffect(path)) {
        m_effect = std::make_unique<QSoundEffect>();
        m_effect->setSource(urlOf(path));
        QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, m_effect.get(), [this] {
            if (m_effect->status() == QSoundEffect::Error)
                reportOnce(m_path, QStringLiteral("the sound effect could not be loaded"));
        });
    } else {
        m_output = std::make_unique<QAudioOutput>();
        m_media = std::make_unique<QMediaPlayer>();
        m_media->setAudioOutput(m_output.get());
        QObject::connect(m_media.get(), &QMediaPlayer::errorOccurred, m_media.get(),
                         [this](QMediaPlayer::Error, const QString& message) {
                             // Stays set until the next setSource(); until then play() leaves the
                             // media player alone and isPlaying() is false.
                             m_failed = true;
                             reportOnce(m_path, message);
                         });
        // Set after the error handler is connected, so an error raised at once is heard too.
        m_media->setSource(urlOf(path));
    }
    applySettings();
}

void QtAudioPlayer::applySettings() {
    if (m_effect) {
        m_effect->setLoopCount(m_loop ? QSoundEffect::Infinite : 1);
        m_effect->setVolume(m_volume);
    }
    if (m_media) {
        m_media->setLoops(m_loop ? QMediaPlayer::Infinite : 1);
        m_output->setVolume(m_volume);
    }
}

void QtAudioPlayer::setLoop(bool loop) {
    m_loop = loop;
    applySettings();
}

void QtAudioPlayer::setVolume(float volume) {
    m_volume = volume;
    applySettings();
}

void QtAudioPlayer::play() {
    if (m_effect) {
        m_effect->stop();
        m_effect->play();
    } else if (m_media && !m_failed) {
        // Starts from the beginning even if the clip is under way, as stop() before play() does
        // for an effect.
        m_media->setPosition(0);
        m_media->play();
    }
}

void QtAudioPlayer::stop() {
    if (m_effect)
        m_effect->stop();
    if (m_media)
        m_media->stop();
}

bool QtAudioPlayer::isPlaying() const {
    if (m_effect)
        return m_effect->isPlaying();
    return m_media && !m_failed && m_media->playbackState() == QMediaPlayer::PlayingState;
}

} // namespace engine
