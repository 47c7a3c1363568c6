/*
 * Exercises the peer process over a plain TCP socket, so that status lines and bodies can be
 * compared exactly as sent. One process serves the whole run and is reset before each test, so
 * scripted replies and records do not carry over. A test scripts replies through PeerProcess,
 * sends a complete request text with exchange(), then checks the answer or the peer's records.
 */
#include "PeerProcess.h"
#include "support/EventWait.h"

#include <QTcpSocket>
#include <QtTest>

// The stand-in server itself, spoken to in raw HTTP so nothing between the test and the peer rewrites the
// request: paths are recorded byte for byte and replies come as scripted.
class TestPeer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A failure here makes QtTest skip the test functions, so none of them runs against port 0.
    void initTestCase() { QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError())); }
    void init() { m_peer.reset(); }

    void recordsRawPathAndBody() {
        m_peer.setJsonReply(QStringLiteral("//api/Baccarat/place_bet"), {{"code", 200}});
        // Content-Length must follow the body: a=%2B1&b=x+y is 12 bytes. Form decoding turns %2B
        // into + and a bare + into a space.
        const QByteArray reply = exchange("POST //api/Baccarat/place_bet HTTP/1.1\r\nHost: x\r\nToken: t\r\n"
                                          "Content-Type: application/x-www-form-urlencoded\r\n"
                                          "Content-Length: 12\r\nConnection: close\r\n\r\na=%2B1&b=x+y");
        QVERIFY(reply.startsWith("HTTP/1.1 200"));
        QVERIFY(reply.endsWith("{\"code\":200}"));
        const auto http = m_peer.httpRecords();
        QCOMPARE(http.size(), size_t(1));
        QCOMPARE(http[0]["path"].get<std::string>(), std::string("//api/Baccarat/place_bet"));
        QCOMPARE(http[0]["headers"]["token"].get<std::string>(), std::string("t"));
        QCOMPARE(http[0]["urlencoded"][0]["value"].get<std::string>(), std::string("+1"));
        QCOMPARE(http[0]["urlencoded"][1]["value"].get<std::string>(), std::string("x y"));
    }

    void onceRepliesQueueAheadOfStandingReply() {
        m_peer.setJsonReply(QStringLiteral("/r"), {{"code", 200}});
        m_peer.setReply(QStringLiteral("ANY"), QStringLiteral("/r"), {{"once", true}, {"status", 503}});
        QVERIFY(
            exchange("GET /r HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").startsWith("HTTP/1.1 503"));
        QVERIFY(
            exchange("GET /r HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").startsWith("HTTP/1.1 200"));
    }

    void notModifiedKeepsItsBody() {
        m_peer.setReply(QStringLiteral("POST"), QStringLiteral("/n"), {{"status", 304}, {"text", "kept"}});
        // HTTP gives a 304 no body, so an ordinary client could drop this text; the raw socket
        // shows it.
        const QByteArray reply = exchange("POST /n HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
        QVERIFY(reply.startsWith("HTTP/1.1 304"));
        QVERIFY(reply.endsWith("\r\n\r\nkept"));
    }

    void unscriptedPathIsNotFound() {
        QVERIFY(exchange("GET /nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                    .startsWith("HTTP/1.1 404"));
    }

private:
    // An empty result means no connection or no answer, which fails the callers' startsWith
    // checks.
    QByteArray exchange(const QByteArray& request) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), m_peer.port());
        if (!socket.waitForConnected(support::EventWaitMs))
            return {};
        socket.write(request);
        QByteArray answer;
        // The wait ends when the peer closes or when EventWaitMs passes without data. The limit
        // applies to each wait, not to the whole exchange.
        while (socket.waitForReadyRead(support::EventWaitMs))
            answer += socket.readAll();
        return answer + socket.readAll();
    }

    PeerProcess m_peer;
};

QTEST_GUILESS_MAIN(TestPeer)
#include "tst_peer.moc"
