#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace net {

// Incremental HTTP/1.1 response parser: status line, headers and a body framed by Content-Length, chunked
// transfer coding or the end of the connection. A 304 or 204 whose headers frame a body keeps that body:
// the servers this client talks to put reply envelopes there.
class HttpResponseParser {
public:
    enum class State { Head, Body, Done, Failed };
    using Header = QPair<QByteArray, QByteArray>;

    // Starts over for the next response on the connection.
    void reset();
    // Consumes bytes as they arrive; bytes after a complete response are reported by hasTrailingBytes().
    void feed(const char* data, qint64 size);
    // The peer closed the connection: completes a body that runs to the end, fails anything else unfinished.
    void closed();

    State state() const { return m_state; }
    bool done() const { return m_state == State::Done; }
    bool failed() const { return m_state == State::Failed; }
    QString error() const { return m_error; }
    // True once any byte of the response has arrived.
    bool started() const { return m_started; }

    int status() const { return m_status; }
    QByteArray reason() const { return m_reason; }
    const QList<Header>& headers() const { return m_headers; }
    // First value of a header, matched without regard to case; empty when absent.
    QByteArray header(QByteArrayView name) const;
    const QByteArray& body() const { return m_body; }
    // The announced body size, or -1 when the framing does not tell it.
    qint64 expectedSize() const { return m_expected; }
    // Whether the connection may carry another request after this response.
    bool keepAlive() const { return m_keepAlive && !m_trailing; }
    bool hasTrailingBytes() const { return m_trailing; }

private:
    enum class Framing { None, Length, Chunked, UntilClose };
    enum class ChunkStep { Size, Data, DataEnd, Trailer };

    bool parseHead();
    void parseBody();
    void fail(const QString& why);

    State m_state{State::Head};
    Framing m_framing{Framing::None};
    ChunkStep m_chunkStep{ChunkStep::Size};
    QByteArray m_buffer;
    QString m_error;
    int m_status{0};
    QByteArray m_reason;
    QList<Header> m_headers;
    QByteArray m_body;
    qint64 m_expected{-1};
    qint64 m_remaining{0};
    bool m_keepAlive{true};
    bool m_started{false};
    bool m_trailing{false};
};

} // namespace net
