#pragma once

#include "engine/audio/AudioBackend.h"

#include <QHash>
#include <QList>
#include <QVariant>

#include <memory>

namespace engine {

// The audio backend of tests: nothing sounds, every call is recorded with the clip's path, and loads
// succeed unless the test has made a path fail. A clip that does not loop plays until the test ends it
// with finish(). Players keep working (and recording) if they outlive the backend.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Call {
        // "load", "setSource", "setLoop", "setVolume", "play", "stop".
        QString name;
        // The clip's path: the loaded one, or the player's clip at the time of the call.
        QString path;
        // setLoop: bool; setVolume: float; otherwise invalid.
        QVariant value;
        // The voice that made the call, counted from 1 in the order voices were made; 0 for loads.
        int player = 0;
    };

    RecordingAudioBackend();

    const QList<Call>& calls() const;
    QList<Call> callsNamed(const QString& name) const;
    // "play :/Audio/win.mp3", "setVolume 0.5 :/Audio/background.mp3", "load :/Audio/x.wav": one line per
    // call, for short comparisons.
    QStringList lines() const;
    void clearCalls();

    // Loads of path fail with reason from now on.
    void failLoad(const QString& path, const QString& reason);
    // The paths playing now, once per voice.
    QStringList playing() const;
    // Ends the playing clips of path that do not loop, as if they had played to their end; returns how many.
    int finish(const QString& path);

    QString load(const QString& path) override;
    std::unique_ptr<AudioPlayer> createPlayer() override;

private:
    // What the backend and its voices share, so either may go first.
    struct Voice;
    struct Record;
    class Player;

    std::shared_ptr<Record> m_record;
    QHash<QString, QString> m_loadErrors;
};

} // namespace engine
