#pragma once

#include "engine/scene/Task.h"

#include <QString>

namespace engine {

// A sound file that has been checked and can be given to an AudioSource. Clips are loaded with load(),
// whose result arrives in a later frame, as a download's would.
//
// The app's sounds are packaged as Qt resources under ":/Audio" (so they ship inside the app on every
// platform, and a downloaded content bundle can add more under its own prefix); this resource root is what
// game code calls its streaming-assets folder. A relative path names a file under it: "Audio/win.mp3" is
// ":/Audio/win.mp3". Paths starting with ":/", "qrc:/" or "/" are taken as they are.
class AudioClip {
public:
    // An empty clip: a source given it plays nothing.
    AudioClip() = default;

    // Checks path through the audio backend; the task completes at the start of the next frame with the
    // clip, or fails with the reason. Needs an Engine.
    static Task<AudioClip> load(const QString& path);
    // The path load() would use for path.
    static QString resolve(const QString& path);

    bool isValid() const { return !m_path.isEmpty(); }
    // The resolved path, ":/Audio/win.mp3".
    const QString& path() const { return m_path; }
    // The file name without its folder and type, "win".
    QString name() const;

    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.m_path == b.m_path; }

private:
    explicit AudioClip(QString path) : m_path(std::move(path)) {}

    QString m_path;
};

} // namespace engine
