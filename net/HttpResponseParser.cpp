/*
 * Turns response bytes, cut at arbitrary points, into a status, headers and a body. feed() appends
 * to m_buffer, lets parseHead() take the head and parseBody() whatever body bytes are there, and
 * leaves an incomplete piece for the next call. parseHead() also picks the framing that
 * parseBody() and closed() go by. Done and Failed are final until reset(), which has to come
 * before the next response on the same connection.
 */
#include "HttpResponseParser.h"

namespace net {

namespace {

constexpr qsizetype MaxHeadSize = 64 * 1024;
constexpr qsizetype MaxChunkLine = 1024;

bool contains_token(const QByteArray& value, QByteArrayView token) {
    for (const QByteArray& part : value.split(','))
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

void HttpResponseParser::reset() {
    *this = HttpResponseParser();
}

QByteArray HttpResponseParser::header(QByteArrayView name) const {
    for (const Header& h : m_headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

void HttpResponseParser::fail(const QString& why) {
    m_state = State::Failed;
    m_error = why;
}

void HttpResponseParser::feed(const char* data, qint64 size) {
    if (size <= 0)
        return;
    // Bytes after the end are not kept for a later response; the flag they set makes keepAlive()
    // false.
    if (m_state == State::Done) {
        m_trailing = true;
        return;
    }
    if (m_state == State::Failed)
        return;
    m_started = true;
    m_buffer.append(data, size);
    // parseHead() returns true only for a 1xx reply, so a 100 and the 200 behind it can both be
    // read from one buffer. False means the head is unfinished, has failed or has been accepted,
    // which the state tells apart.
    while (m_state == State::Head && parseHead()) {
    }
    if (m_state == State::Body)
        parseBody();
    if (m_state == State::Done && !m_buffer.isEmpty())
        m_trailing = true;
}

bool HttpResponseParser::parseHead() {
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() > MaxHeadSize)
            fail(QStringLiteral("response headers too large"));
        return false;
    }
    const QList<QByteArray> lines = m_buffer.left(end).split('\n');
    m_buffer.remove(0, end + 4);

    const QByteArray statusLine = lines.first().trimmed();
    const QList<QByteArray> words = statusLine.split(' ');
    bool ok = false;
    const int status = words.size() >= 2 ? words[1].toInt(&ok) : 0;
    if (!statusLine.startsWith("HTTP/1.") || !ok || status < 100 || status > 999) {
        fail(QStringLiteral("malformed status line"));
        return false;
    }
    const bool http10 = statusLine.startsWith("HTTP/1.0");
    QList<Header> headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            fail(QStringLiteral("malformed header line"));
            return false;
        }
        headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    if (status < 200) // an interim reply; the real one follows
        return true;

    m_status = status;
    // For "HTTP/1.1 404 Not Found" this skips 8 + 3 + 2 characters and keeps "Not Found"; without
    // a reason phrase the position lies past the end and the result is empty.
    m_reason = statusLine.mid(words[0].size() + words[1].size() + 2);
    m_headers = headers;
    const QByteArray connection = header("Connection");
    // HTTP/1.1 connections persist unless told to close, HTTP/1.0 ones close unless told to
    // persist.
    m_keepAlive = http10 ? contains_token(connection, "keep-alive") : !contains_token(connection, "close");

    const QByteArray length = header("Content-Length");
    // Chunked coding takes precedence over Content-Length, and m_expected then stays -1.
    if (contains_token(header("Transfer-Encoding"), "chunked")) {
        m_framing = Framing::Chunked;
    } else if (!length.isEmpty()) {
        m_expected = length.toLongLong(&ok);
        if (!ok || m_expected < 0) {
            fail(QStringLiteral("malformed Content-Length"));
            return false;
        }
        m_framing = Framing::Length;
        m_remaining = m_expected;
    } else if (status == 204 || status == 304) {
        m_framing = Framing::None;
    } else {
        m_framing = Framing::UntilClose;
        m_keepAlive = false;
    }
    // A response without body bytes, such as one with Content-Length: 0, also passes through Body;
    // feed() calls parseBody() next, which completes it without further input.
    m_state = State::Body;
    return false;
}

void HttpResponseParser::parseBody() {
    switch (m_framing) {
    case Framing::None:
        m_state = State::Done;
        return;
    case Framing::UntilClose:
        m_body += m_buffer;
        m_buffer.clear();
        return;
    case Framing::Length: {
        const qint64 take = std::min<qint64>(m_remaining, m_buffer.size());
        m_body += m_buffer.left(take);
        m_buffer.remove(0, take);
        m_remaining -= take;
        if (m_remaining == 0)
            m_state = State::Done;
        return;
    }
    case Framing::Chunked:
        break;
    }
    // Each pass handles one line, after any chunk data. "4\r\nabcd\r\n0\r\n\r\n" goes through Size
    // (4), Data, DataEnd (the empty line), Size (0) and Trailer to Done. m_chunkStep and
    // m_remaining carry the position over to the next feed().
    for (;;) {
        if (m_chunkStep == ChunkStep::Data) {
            const qint64 take = std::min<qint64>(m_remaining, m_buffer.size());
            m_body += m_buffer.left(take);
            m_buffer.remove(0, take);
            m_remaining -= take;
            if (m_remaining > 0)
                return;
            m_chunkStep = ChunkStep::DataEnd;
        }
        const qsizetype eol = m_buffer.indexOf("\r\n");
        if (eol < 0) {
            if (m_buffer.size() > MaxChunkLine)
                fail(QStringLiteral("malformed chunk"));
            return;
        }
        const QByteArray line = m_buffer.left(eol);
        m_buffer.remove(0, eol + 2);
        switch (m_chunkStep) {
        case ChunkStep::Size: {
            bool ok = false;
            // The size is hexadecimal and an extension after ';' is dropped: "1a;x=y" gives 26.
            const qint64 size = line.split(';').first().trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0) {
                fail(QStringLiteral("malformed chunk size"));
                return;
            }
            m_remaining = size;
            m_chunkStep = size == 0 ? ChunkStep::Trailer : ChunkStep::Data;
            break;
        }
        case ChunkStep::DataEnd:
            if (!line.isEmpty()) {
                fail(QStringLiteral("malformed chunk end"));
                return;
            }
            m_chunkStep = ChunkStep::Size;
            break;
        case ChunkStep::Trailer:
            if (line.isEmpty()) {
                m_state = State::Done;
                return;
            }
            break;
        case ChunkStep::Data:
            break;
        }
    }
}

void HttpResponseParser::closed() {
    // With this framing the close is the normal end of the body. Length and Chunked bodies reach
    // Done by themselves, so a close in Body means they were cut short.
    if (m_state == State::Body && m_framing == Framing::UntilClose) {
        m_state = State::Done;
        return;
    }
    if (m_state == State::Head || m_state == State::Body)
        fail(m_started ? QStringLiteral("connection closed before the response was complete")
                       : QStringLiteral("connection closed without a response"));
}

} // namespace net
