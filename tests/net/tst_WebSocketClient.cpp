/*
 * Drives the websocket client from the far end of a real loopback connection, with the server's
 * bytes written by hand. init() takes the client to the point where its upgrade request has
 * arrived and works out the matching accept key; the test then answers, mostly through
 * openConnection(), and writes frames built by frame(). Client and server share one thread, so the
 * client makes progress only while a wait runs the event loop. The results are read from the
 * client's signals and, for close codes, from the bytes it sends back.
 */
#include "net/WebSocketClient.h"
#include "support/EventWait.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Builds an unmasked frame, as a server sends it. Lengths below 126 fit the second byte; longer
// ones put 126 there and the length in two bytes, high byte first, so 300 becomes 126, 0x01, 0x2C.
// The 64-bit form is not built, so a payload must stay below 65536 bytes.
QByteArray frame(quint8 opcode, const QByteArray& payload, bool fin = true) {
    QByteArray out;
    // The top bit marks the last fragment: a whole text frame starts with 0x81, a first fragment
    // with 0x01.
    out += char((fin ? 0x80 : 0) | opcode);
    if (payload.size() < 126) {
        out += char(payload.size());
    } else {
        out += char(126);
        out += char(payload.size() >> 8);
        out += char(payload.size() & 0xFF);
    }
    return out + payload;
}

QByteArray closePayload(quint16 code) {
    // Network byte order: 1000 is 0x03E8 and becomes 03 E8. The array has no terminator, so the
    // length is passed on the next line.
    const char bytes[2] = {char(code >> 8), char(code & 0xFF)};
    return QByteArray(bytes, 2);
}

// Reads the client's frames (masked, small) to find the close code it sent.
int closeCodeSent(const QByteArray& bytes) {
    // Walks frame by frame to the first close frame. A result of -1 means none was found, and 0 a
    // close frame without a code.
    qsizetype at = 0;
    while (at + 2 <= bytes.size()) {
        const quint8 opcode = quint8(bytes[at]) & 0x0F;
        // The top bit of this byte is the mask flag, not part of the length: 0x82 means masked, 2
        // bytes.
        qsizetype length = quint8(bytes[at + 1]) & 0x7F;
        qsizetype header = 2;
        if (length == 126) {
            length = (qsizetype(quint8(bytes[at + 2])) << 8) | quint8(bytes[at + 3]);
            header = 4;
        }
        // The 4-byte mask key sits between header and payload, and payload byte i was XORed with
        // key byte i modulo 4. The same XOR restores it.
        const QByteArray key = bytes.mid(at + header, 4);
        QByteArray payload = bytes.mid(at + header + 4, length);
        for (qsizetype i = 0; i < payload.size(); ++i)
            payload[i] = char(payload[i] ^ key[i & 3]);
        if (opcode == 0x8)
            return payload.size() >= 2 ? (quint8(payload[0]) << 8) | quint8(payload[1]) : 0;
        // Skips other frames, such as pongs. One with a 4-byte payload takes 2 + 4 + 4 = 10 bytes.
        at += header + 4 + length;
    }
    return -1;
}

} // namespace

// A minimal websocket server on loopback: answers the upgrade, then writes whatever frames a test gives.
class TestWebSocketClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, so each one gets a fresh connection. The upgrade is left
    // unanswered, because what to reply is up to the test.
    void init() {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        m_client = std::make_unique<net::WebSocketClient>();
        m_client->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket.io/?EIO=4").arg(m_server.serverPort())));
        QVERIFY(m_server.waitForNewConnection(support::EventWaitMs));
        m_peer = m_server.nextPendingConnection();
        // The request may arrive in pieces, so wait for the blank line that ends it. peek() leaves
        // the bytes in place for readAll().
        QTRY_VERIFY_WITH_TIMEOUT(m_peer->bytesAvailable() > 0 && m_peer->peek(64 * 1024).contains("\r\n\r\n"),
                                 support::EventWaitMs);
        const QByteArray request = m_peer->readAll();
        // 19 is the length of the header name with its colon and space.
        const qsizetype keyAt = request.indexOf("Sec-WebSocket-Key: ") + 19;
        const QByteArray key = request.mid(keyAt, request.indexOf("\r\n", keyAt) - keyAt);
        // The accept key defined by RFC 6455: the client's key with this fixed GUID appended,
        // hashed with SHA-1 and written in Base64. The client compares it with the server's reply.
        m_accept =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                .toBase64();
    }

    void cleanup() {
        // The client goes first, while its peer still exists. m_server lives on through all the
        // tests, so the accepted socket is deleted here and the pointer cleared for the next
        // init().
        m_client.reset();
        delete m_peer;
        m_peer = nullptr;
        m_server.close();
    }

    void handshakeIsChecked_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("opens");
        // {accept} is a placeholder, since the right key differs per connection and is not known
        // when the rows are made.
        QTest::newRow("accepted") << QByteArray(
                                         "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                         "Connection: Upgrade\r\nSec-WebSocket-Accept: {accept}\r\n\r\n")
                                  << true;
        QTest::newRow("wrong status")
            << QByteArray("HTTP/1.1 200 OK\r\nUpgrade: websocket\r\n"
                          "Connection: Upgrade\r\nSec-WebSocket-Accept: {accept}\r\n\r\n")
            << false;
        QTest::newRow("wrong accept key")
            << QByteArray("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                          "Connection: Upgrade\r\nSec-WebSocket-Accept: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n")
            << false;
        // No blank line ever ends these headers, so the client has to give up on size and not wait
        // for more.
        QTest::newRow("endless headers")
            << QByteArray("HTTP/1.1 101 Switching Protocols\r\n") + QByteArray(20000, 'x') << false;
    }

    void handshakeIsChecked() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, opens);
        QSignalSpy opened(m_client.get(), &net::WebSocketClient::opened);
        QSignalSpy closed(m_client.get(), &net::WebSocketClient::closed);
        m_peer->write(reply.replace("{accept}", m_accept));
        if (opens) {
            QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, support::EventWaitMs);
            QCOMPARE(closed.size(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, support::EventWaitMs);
            QCOMPARE(opened.size(), 0);
            // The second argument of closed tells an error from an orderly close; the first is the
            // reason.
            QVERIFY(closed.at(0).at(1).toBool());
        }
    }

    void messagesArriveWhole() {
        openConnection();
        QSignalSpy texts(m_client.get(), &net::WebSocketClient::textMessage);
        // Covers a whole message, one split into three fragments with a ping between them, and one
        // of 300 bytes that needs the longer length form. A control frame may stand between
        // fragments and must not end or alter the message, so the pieces still join to 42["b"].
        m_peer->write(frame(0x1, "42[\"a\"]") + frame(0x1, "42[", false) + frame(0x0, "\"b\"", false) +
                      frame(0x9, "ping") + frame(0x0, "]") + frame(0x1, QByteArray(300, 'x')));
        QTRY_COMPARE_WITH_TIMEOUT(texts.size(), 3, support::EventWaitMs);
        QCOMPARE(texts.at(0).at(0).toByteArray(), QByteArray("42[\"a\"]"));
        QCOMPARE(texts.at(1).at(0).toByteArray(), QByteArray("42[\"b\"]"));
        QCOMPARE(texts.at(2).at(0).toByteArray(), QByteArray(300, 'x'));
        QVERIFY(m_client->isOpen());
    }

    // Each fault fails the connection (an error, never an orderly close) with its close code, and its
    // reason reaches the listener.
    void faultsFailTheConnection_data() {
        QTest::addColumn<QByteArray>("frames");
        QTest::addColumn<int>("closeCode");
        QTest::addColumn<QString>("reason");
        const QString protocol = QStringLiteral("websocket protocol error");
        const QString tooLarge = QStringLiteral("websocket message too large");
        // 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte.
        QTest::newRow("text not UTF-8") << frame(0x1, "42[\"\xC3\x28\"]") << 1007 << protocol;
        // The first fragment ends inside a three-byte sequence, which is fine so far. Only the
        // next byte, 0x28, breaks it, so validation has to span fragments.
        QTest::newRow("fragmented text not UTF-8")
            << frame(0x1, "\xE2\x82", false) + frame(0x0, "\x28") << 1007 << protocol;
        // A close payload is either empty or starts with a two-byte code, so a single byte cannot
        // be valid.
        QTest::newRow("one-byte close")
            << frame(0x8, "\x03") << 1002 << QStringLiteral("websocket close frame is malformed");
        // Codes start at 1000.
        QTest::newRow("close code 999") << frame(0x8, closePayload(999)) << 1002 << protocol;
        // 1005 is reserved to mean that no code was received and must not appear in a frame.
        QTest::newRow("close code 1005") << frame(0x8, closePayload(1005)) << 1002 << protocol;
        QTest::newRow("close reason not UTF-8")
            << frame(0x8, closePayload(1000) + "\xFF") << 1007 << protocol;
        // 0xC1 is the final bit, a reserved bit and opcode 1. No extension was agreed, so the
        // reserved bit has to be zero.
        QTest::newRow("reserved bits") << QByteArray("\xC1\x01x", 3) << 1002 << protocol;
        QTest::newRow("unknown opcode") << frame(0x3, "x") << 1002 << protocol;
        // There is no started message for it to continue.
        QTest::newRow("continuation first") << frame(0x0, "x") << 1002 << protocol;
        QTest::newRow("message above the cap") << frame(0x1, QByteArray(2000, 'x')) << 1009 << tooLarge;
        // Each fragment fits the cap of 1024, but together they make 1200, so the cap applies to
        // the joined message.
        QTest::newRow("fragments above the cap")
            << frame(0x1, QByteArray(600, 'x'), false) + frame(0x0, QByteArray(600, 'x')) << 1009 << tooLarge;
    }

    void faultsFailTheConnection() {
        QFETCH(QByteArray, frames);
        QFETCH(int, closeCode);
        QFETCH(QString, reason);
        m_client->setMaxMessageSize(1024);
        openConnection();
        QSignalSpy texts(m_client.get(), &net::WebSocketClient::textMessage);
        QSignalSpy closed(m_client.get(), &net::WebSocketClient::closed);
        m_peer->write(frames);
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, support::EventWaitMs);
        QVERIFY(closed.at(0).at(1).toBool());
        QCOMPARE(closed.at(0).at(0).toString(), reason);
        QCOMPARE(texts.size(), 0);
        QByteArray sent;
        // The close frame can reach the peer after the closed signal and in pieces. The comma
        // expression adds what has come in, then looks for a close frame in all of it.
        QTRY_VERIFY_WITH_TIMEOUT((sent += m_peer->readAll(), closeCodeSent(sent) >= 0), support::EventWaitMs);
        QCOMPARE(closeCodeSent(sent), closeCode);
    }

    void orderlyCloseIsNoError_data() {
        QTest::addColumn<QByteArray>("payload");
        // A close frame may leave out the code.
        QTest::newRow("no code") << QByteArray();
        QTest::newRow("normal") << closePayload(1000);
        QTest::newRow("application code with reason") << closePayload(4000) + "bye";
    }

    void orderlyCloseIsNoError() {
        QFETCH(QByteArray, payload);
        openConnection();
        QSignalSpy closed(m_client.get(), &net::WebSocketClient::closed);
        m_peer->write(frame(0x8, payload));
        // The same signal reports both endings; here the error flag must be false.
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, support::EventWaitMs);
        QVERIFY(!closed.at(0).at(1).toBool());
    }

    // A server that floods pings and never reads: the pongs pile up until the cap fails the connection.
    void pingFloodWithoutReadingHitsTheWriteCap() {
        m_client->setMaxWriteQueue(256 * 1024);
        openConnection();
        // The peer socket now buffers one byte at most, so the system's buffers fill up and the
        // client's pongs stay in its own write queue.
        m_peer->setReadBufferSize(1);
        QSignalSpy closed(m_client.get(), &net::WebSocketClient::closed);
        QByteArray pings;
        for (int i = 0; i < 1000; ++i)
            pings += frame(0x9, QByteArray(125, 'p'));
        QDeadlineTimer deadline(support::EventWaitMs);
        while (!deadline.hasExpired() && closed.isEmpty()) {
            if (m_peer->bytesToWrite() < 4 * pings.size())
                m_peer->write(pings);
            // Lets the event loop run, without which neither end would read or write.
            QTest::qWait(1);
        }
        // Still 0 if the deadline ran out first.
        QCOMPARE(closed.size(), 1);
        QVERIFY(closed.at(0).at(1).toBool());
    }

    // A burst already waiting whole in the socket is handed over in batches, the event loop turning
    // between them; the messages arrive complete and in order, also when the server hangs up right after.
    void burstIsSpreadOverEventLoopTurns_data() {
        QTest::addColumn<bool>("hangUp");
        QTest::newRow("connection kept") << false;
        QTest::newRow("server hangs up after the burst") << true;
    }

    void burstIsSpreadOverEventLoopTurns() {
        QFETCH(bool, hangUp);
        constexpr int Burst = 20000;
        openConnection();
        QByteArray burst;
        for (int i = 0; i < Burst; ++i)
            burst += frame(0x1, QByteArray::number(i % 10));
        // 60 KB: the kernel holds it all before the client reads any.
        m_peer->write(burst);
        // Pushes the bytes out without running the event loop, so the handlers connected below are
        // in place before the client delivers its first message.
        QVERIFY(m_peer->waitForBytesWritten(5000));
        if (hangUp)
            m_peer->disconnectFromHost();
        int turns = 0;
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, [&] { ++turns; });
        turn.start();
        std::vector<int> turnOf;
        bool inOrder = true;
        connect(m_client.get(), &net::WebSocketClient::textMessage, [&](const QByteArray& text) {
            // The number of messages so far gives the digit expected next, so a lost, repeated or
            // swapped message shows up as a mismatch.
            inOrder = inOrder && text == QByteArray::number(int(turnOf.size()) % 10);
            turnOf.push_back(turns);
        });
        QSignalSpy closed(m_client.get(), &net::WebSocketClient::closed);
        QTRY_COMPARE_WITH_TIMEOUT(int(turnOf.size()), Burst, 30000);
        QVERIFY(inOrder);
        int most = 0;
        // Finds the largest number of messages that share one turn, by measuring runs of equal
        // entries. At most 2000 of 20000 are allowed, which forces at least 10 turns.
        for (size_t i = 0; i < turnOf.size();) {
            const size_t start = i;
            while (i < turnOf.size() && turnOf[i] == turnOf[start])
                ++i;
            most = std::max(most, int(i - start));
        }
        QVERIFY2(most <= Burst / 10, qPrintable(QStringLiteral("%1 messages in one turn").arg(most)));
        if (hangUp) {
            // The messages still waiting come before the close. A hang-up without a close frame
            // counts as orderly here.
            QTRY_COMPARE(closed.size(), 1);
            QVERIFY(!closed.at(0).at(1).toBool());
        } else {
            QVERIFY(m_client->isOpen());
            QCOMPARE(closed.size(), 0);
        }
    }

    // Pings, answered by the framing itself, are spread over turns as messages are.
    void pingBurstIsSpreadOverEventLoopTurns() {
        constexpr int Burst = 20000;
        openConnection();
        QByteArray burst;
        for (int i = 0; i < Burst; ++i)
            burst += frame(0x9, QByteArray());
        // The client gives no signal for a ping, so the text frame at the end marks the point
        // where all of them have been handled.
        m_peer->write(burst + frame(0x1, "end"));
        QVERIFY(m_peer->waitForBytesWritten(5000));
        int turns = 0;
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, [&] { ++turns; });
        turn.start();
        // -1 means that "end" has not arrived; 0 would be a real answer, all within the first
        // turn.
        int turnsAtEnd = -1;
        connect(m_client.get(), &net::WebSocketClient::textMessage,
                [&](const QByteArray&) { turnsAtEnd = turns; });
        QTRY_VERIFY_WITH_TIMEOUT(turnsAtEnd >= 0, 30000);
        QVERIFY2(turnsAtEnd >= 10, qPrintable(QStringLiteral("%1 turns").arg(turnsAtEnd)));
        QVERIFY(m_client->isOpen());
    }

private:
    // Answers the upgrade correctly and waits until the client reports it open. Limits such as
    // setMaxMessageSize() are set before this call, and spies on later signals are created after
    // it.
    void openConnection() {
        QSignalSpy opened(m_client.get(), &net::WebSocketClient::opened);
        m_peer->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Accept: " +
                      m_accept + "\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, support::EventWaitMs);
    }

    QTcpServer m_server;
    // Owned by the test from init() to cleanup().
    QTcpSocket* m_peer{nullptr};
    std::unique_ptr<net::WebSocketClient> m_client;
    // Valid only for the connection made by the latest init().
    QByteArray m_accept;
};

QTEST_GUILESS_MAIN(TestWebSocketClient)
#include "tst_WebSocketClient.moc"
