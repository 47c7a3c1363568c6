/*
 * Turns a path into a checked clip: load() resolves the path, asks the audio backend at once and
 * posts the outcome to the engine, so even a failure arrives later, through the task.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Engine.h"

#include <QFileInfo>

namespace engine {

QString AudioClip::resolve(const QString& path) {
    // Dropping three characters removes "qrc" but keeps the colon: "qrc:/Audio/win.mp3" becomes
    // ":/Audio/win.mp3".
    if (path.startsWith(QLatin1String("qrc:/")))
        return path.mid(3);
    if (path.startsWith(QLatin1String(":/")) || QFileInfo(path).isAbsolute())
        return path;
    return QLatin1String(":/") + path;
}

Task<AudioClip> AudioClip::load(const QString& path) {
    const QString resolved = resolve(path);
    const QString error = AudioBackend::instance().load(resolved);
    TaskSource<AudioClip> source;
    Engine::instance().post([source, resolved, error] {
        if (error.isEmpty())
            source.setResult(AudioClip(resolved));
        else
            source.setError(error);
    });
    return source.task();
}

QString AudioClip::name() const {
    return QFileInfo(m_path).completeBaseName();
}

} // namespace engine
