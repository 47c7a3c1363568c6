#pragma once

#include <QObject>
#include <QString>

namespace engine {

// The handle of one content request (catalogue load or update, size query, download). Poll it once a
// frame or connect to its signals; it never finishes inside the call that started it.
class ContentOperation : public QObject {
    Q_OBJECT

public:
    bool isDone() const { return m_done; }
    bool succeeded() const { return m_done && m_error.isEmpty(); }
    // Why it failed; empty while it runs and after success.
    QString error() const { return m_error; }
    // The completed fraction, 0 to 1; it never falls and reads 1 after success.
    double progress() const { return m_progress; }
    // The size query's byte count; 1 when a catalogue update replaced the catalogue, else 0.
    qint64 result() const { return m_result; }

Q_SIGNALS:
    void progressChanged(double progress);
    void finished();

private:
    friend class ContentCache;

    void setProgress(double progress);
    void finish(const QString& error, qint64 result = 0);

    bool m_done{false};
    QString m_error;
    double m_progress{0};
    qint64 m_result{0};
};

} // namespace engine
