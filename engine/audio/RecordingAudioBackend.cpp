/*
 * Simulates playback with flags and logs the calls in a Record that the backend shares with its
 * players. A player owns its Voice and the Record refers to it weakly, so a destroyed player drops
 * out of playing() and finish() while its logged calls remain. No time passes here: a voice
 * changes only through its player's calls or finish().
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioPlayer.h"

namespace engine {

struct RecordingAudioBackend::Voice {
    int id = 0;
    QString path;
    bool loop = false;
    bool playing = false;
};

struct RecordingAudioBackend::Record {
    QList<Call> calls;
    QList<std::weak_ptr<Voice>> voices;
    // Numbers are not reused, and clearCalls() does not restart them, so an id means the same
    // voice throughout.
    int nextVoice = 1;
};

class RecordingAudioBackend::Player : public AudioPlayer {
public:
    explicit Player(std::shared_ptr<Record> record)
        : m_record(std::move(record)), m_voice(std::make_shared<Voice>()) {
        m_voice->id = m_record->nextVoice++;
        m_record->voices.append(m_voice);
    }

    void setSource(const QString& path) override {
        // A new source ends playback, so the voice needs another play() to count as playing.
        m_voice->playing = false;
        m_voice->path = path;
        write("setSource");
    }
    void setLoop(bool loop) override {
        m_voice->loop = loop;
        write("setLoop", loop);
    }
    void setVolume(float volume) override { write("setVolume", volume); }
    void play() override {
        // Without a clip the call is still logged but nothing starts.
        m_voice->playing = !m_voice->path.isEmpty();
        write("play");
    }
    void stop() override {
        m_voice->playing = false;
        write("stop");
    }
    bool isPlaying() const override { return m_voice->playing; }

private:
    void write(const char* name, const QVariant& value = {}) {
        // The path is read at this moment; setSource() stores its new path before it writes, so
        // its entry names the new clip.
        m_record->calls.append({QString::fromLatin1(name), m_voice->path, value, m_voice->id});
    }

    std::shared_ptr<Record> m_record;
    std::shared_ptr<Voice> m_voice;
};

RecordingAudioBackend::RecordingAudioBackend() : m_record(std::make_shared<Record>()) {}

// Refers to the live log: later calls appear in it and clearCalls() empties it.
const QList<RecordingAudioBackend::Call>& RecordingAudioBackend::calls() const {
    return m_record->calls;
}

QList<RecordingAudioBackend::Call> RecordingAudioBackend::callsNamed(const QString& name) const {
    QList<Call> found;
    for (const Call& call : m_record->calls)
        if (call.name == name)
            found.append(call);
    return found;
}

QStringList RecordingAudioBackend::lines() const {
    QStringList lines;
    for (const Call& call : m_record->calls) {
        QString line = call.name;
        // Floats are formatted apart to get short text: a volume of 0.1f prints as "0.1". A loop
        // call gives "setLoop true" and the path.
        if (call.value.typeId() == QMetaType::Float)
            line += QLatin1Char(' ') + QString::number(call.value.toFloat());
        else if (call.value.isValid())
            line += QLatin1Char(' ') + call.value.toString();
        lines.append(line + QLatin1Char(' ') + call.path);
    }
    return lines;
}

void RecordingAudioBackend::clearCalls() {
    m_record->calls.clear();
}

void RecordingAudioBackend::failLoad(const QString& path, const QString& reason) {
    m_loadErrors.insert(path, reason);
}

QStringList RecordingAudioBackend::playing() const {
    QStringList paths;
    for (const auto& weak : m_record->voices)
        if (const auto voice = weak.lock(); voice && voice->playing)
            paths.append(voice->path);
    return paths;
}

int RecordingAudioBackend::finish(const QString& path) {
    int ended = 0;
    for (const auto& weak : m_record->voices) {
        const auto voice = weak.lock();
        // Two playing voices of the same clip both end and count as 2; looping ones go on.
        if (voice && voice->playing && !voice->loop && voice->path == path) {
            voice->playing = false;
            ++ended;
        }
    }
    return ended;
}

QString RecordingAudioBackend::load(const QString& path) {
    m_record->calls.append({QStringLiteral("load"), path, {}, 0});
    // A path without a registered failure gives an empty string, which means success.
    return m_loadErrors.value(path);
}

std::unique_ptr<AudioPlayer> RecordingAudioBackend::createPlayer() {
    // Voices of destroyed players are dropped here, so the list does not grow with each player
    // ever made.
    m_record->voices.removeIf([](const std::weak_ptr<Voice>& voice) { return voice.expired(); });
    return std::make_unique<Player>(m_record);
}

} // namespace engine
