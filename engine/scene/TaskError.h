#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace engine {

// Thrown at the co_await of a Task that failed; carries the message given to TaskSource::setError().
class TaskError : public std::exception {
public:
    explicit TaskError(const QString& message) : m_message(message), m_utf8(message.toUtf8()) {}

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace engine
