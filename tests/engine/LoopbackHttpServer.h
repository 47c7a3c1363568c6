#pragma once

#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

// A small HTTP server for tests, on 127.0.0.1 and a free port only. It answers GET requests with the
// bytes given for a path (404 otherwise), one request per connection, and records the paths asked for.
// A reply can be sent in chunks (to watch progress rise) or cut short: it then announces more bytes than
// it sends and closes the connection.
class LoopbackHttpServer {
public:
    struct Reply {
        QByteArray body;
        int status = 200;
        qint64 announcedLength = -1; // -1: the body's own length
        int chunkSize = 0;           // 0: all at once
        int chunkIntervalMs = 0;
    };

    LoopbackHttpServer() {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                accept(socket);
        });
        m_listening = m_server.listen(QHostAddress::LocalHost, 0);
    }

    bool isListening() const { return m_listening; }
    QUrl url(const QString& path = {}) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    void serve(const QString& path, const Reply& reply) { m_replies.insert(path, reply); }
    void serve(const QString& path, const QByteArray& body) { serve(path, Reply{body}); }
    void remove(const QString& path) { m_replies.remove(path); }
    const QStringList& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    int requestCount(const QString& path) const { return int(m_requests.count(path)); }

private:
    void accept(QTcpSocket* socket) {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            const QString path = QString::fromLatin1(requestLine.value(1));
            m_requests.append(path);
            respond(socket, m_replies.value(path, Reply{"not found", 404}));
        });
    }

    static void respond(QTcpSocket* socket, const Reply& reply) {
        const qint64 length = reply.announcedLength >= 0 ? reply.announcedLength : reply.body.size();
        socket->write(QByteArray("HTTP/1.1 ") + QByteArray::number(reply.status) +
                      " X\r\nContent-Length: " + QByteArray::number(length) +
                      "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
        if (reply.chunkSize <= 0) {
            socket->write(reply.body);
            socket->disconnectFromHost();
            return;
        }
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, reply] {
            socket->write(reply.body.mid(*sent, reply.chunkSize));
            *sent += reply.chunkSize;
            if (*sent >= reply.body.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        });
        timer->start(reply.chunkIntervalMs);
    }

    QTcpServer m_server;
    bool m_listening{false};
    QHash<QString, Reply> m_replies;
    QStringList m_requests;
};
