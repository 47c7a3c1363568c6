#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>

// A hostile HTTP server on 127.0.0.1 for client tests: every complete request (head and announced body)
// goes to a script that answers however it likes: well, late, never, in dribbles or in breach of the
// protocol. Keeps connections open between requests, and counts requests by method.
class ScriptedHttpServer {
public:
    // The request's number (from 1, across connections), its method, and the connection to answer on.
    using Script = std::function<void(int number, const QByteArray& method, QTcpSocket* socket)>;

    explicit ScriptedHttpServer(Script script) : m_script(std::move(script)) {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                accept(socket);
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString url(const QString& path = QStringLiteral("/")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int requests(const QByteArray& method) const { return method == "POST" ? m_posts : m_gets; }

    static QByteArray ok(const QByteArray& body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    // Writes the bytes one piece every intervalMs, then calls done (if given).
    static void trickle(QTcpSocket* socket, const QByteArray& bytes, qsizetype piece, int intervalMs) {
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [=] {
            socket->write(bytes.mid(*sent, piece));
            *sent += piece;
            if (*sent >= bytes.size())
                timer->stop();
        });
        timer->start(intervalMs);
    }

private:
    void accept(QTcpSocket* socket) {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            while (true) {
                const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
                if (headEnd < 0)
                    return;
                const QByteArray head = buffer->left(headEnd).toLower();
                qsizetype length = 0;
                if (const qsizetype at = head.indexOf("\r\ncontent-length:"); at >= 0)
                    length = head.mid(at + 17, head.indexOf("\r\n", at + 2) - at - 17).trimmed().toLongLong();
                if (buffer->size() < headEnd + 4 + length)
                    return;
                const QByteArray method = buffer->left(buffer->indexOf(' '));
                buffer->remove(0, headEnd + 4 + length);
                ++(method == "POST" ? m_posts : m_gets);
                m_script(++m_count, method, socket);
            }
        });
    }

    QTcpServer m_server;
    Script m_script;
    int m_count{0};
    int m_posts{0};
    int m_gets{0};
};
