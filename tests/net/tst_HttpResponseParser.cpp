/*
 * Data-driven tests that feed raw response bytes to net::HttpResponseParser and check what it
 * makes of them. The accepting table runs on a fresh parser for each way of feeding, the rejecting
 * table expects a failure with an error text, and two single tests cover a head that grows too
 * large and bytes left over after a complete response. feed() takes the bytes and closed() reports
 * the end of the connection, so closed() comes after the last feed().
 */
#include "net/HttpResponseParser.h"

#include <QtTest>

// Response framing, fed whole and one byte at a time (as a slow network delivers it).
class TestHttpResponseParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parses_data() {
        QTest::addColumn<QByteArray>("wire");
        // True only for the row whose body has neither a length nor chunks, so that the end of the
        // connection is what completes it.
        QTest::addColumn<bool>("closeAfter");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("keepAlive");

        QTest::newRow("length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << false
                                << 200 << QByteArray("hello") << true;
        // Chunk sizes are hexadecimal: 3 takes abc and A takes the ten digits, 13 body bytes in
        // all. The x=y extension and the X-T trailer must not end up in the body.
        QTest::newRow("chunked with extension and trailer")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                          "3;x=y\r\nabc\r\nA\r\n0123456789\r\n0\r\nX-T: 1\r\n\r\n")
            << false << 200 << QByteArray("abc0123456789") << true;
        QTest::newRow("304 keeps a framed body")
            << QByteArray("HTTP/1.1 304 Not Modified\r\nContent-Length: 11\r\n\r\n{\"code\":1}\n") << false
            << 304 << QByteArray("{\"code\":1}\n") << true;
        QTest::newRow("304 without framing has no body")
            << QByteArray("HTTP/1.1 304 Not Modified\r\n\r\n") << false << 304 << QByteArray() << true;
        QTest::newRow("until close") << QByteArray("HTTP/1.1 200 OK\r\n\r\nall of it") << true << 200
                                     << QByteArray("all of it") << false;
        // Both heads are in one buffer, so after the 100 the parser must start over on the
        // remaining bytes and report 201.
        QTest::newRow("interim 100 skipped")
            << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok")
            << false << 201 << QByteArray("ok") << true;
        QTest::newRow("connection close")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 0\r\n\r\n") << false << 200
            << QByteArray() << false;
        QTest::newRow("HTTP/1.0 without keep-alive")
            << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx") << false << 200 << QByteArray("x")
            << false;
    }

    void parses() {
        QFETCH(QByteArray, wire);
        QFETCH(bool, closeAfter);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, keepAlive);
        for (const bool byteByByte : {false, true}) {
            net::HttpResponseParser parser;
            if (byteByByte) {
                for (const char c : wire)
                    parser.feed(&c, 1);
            } else {
                parser.feed(wire.constData(), wire.size());
            }
            if (closeAfter)
                parser.closed();
            QVERIFY2(parser.done(), qPrintable(parser.error()));
            QCOMPARE(parser.status(), status);
            QCOMPARE(parser.body(), body);
            QCOMPARE(parser.keepAlive(), keepAlive);
        }
    }

    void rejects_data() {
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n");
        QTest::newRow("status not a number") << QByteArray("HTTP/1.1 abc OK\r\n\r\n");
        QTest::newRow("header without colon") << QByteArray("HTTP/1.1 200 OK\r\nbroken\r\n\r\n");
        QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -4\r\n\r\n");
        QTest::newRow("bad chunk size")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n");
        // Three of the ten promised bytes arrive, so only closed() can turn this into a failure.
        QTest::newRow("cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc");
        QTest::newRow("nothing") << QByteArray();
    }

    void rejects() {
        QFETCH(QByteArray, wire);
        net::HttpResponseParser parser;
        parser.feed(wire.constData(), wire.size());
        parser.closed();
        QVERIFY(parser.failed());
        QVERIFY(!parser.error().isEmpty());
    }

    void oversizedHeadFails() {
        net::HttpResponseParser parser;
        // 71680 filler bytes with no line end: the head never finishes, and the parser has to give
        // up by itself because closed() is not called.
        const QByteArray junk = "HTTP/1.1 200 OK\r\nX: " + QByteArray(70 * 1024, 'x');
        parser.feed(junk.constData(), junk.size());
        QVERIFY(parser.failed());
    }

    void bytesAfterTheResponseEndKeepAlive() {
        net::HttpResponseParser parser;
        const QByteArray wire = "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nxGARBAGE";
        parser.feed(wire.constData(), wire.size());
        QVERIFY(parser.done());
        // The response still counts as done after its one body byte; the seven bytes of GARBAGE
        // only rule out reusing the connection, which HTTP/1.1 would otherwise keep alive.
        QVERIFY(parser.hasTrailingBytes());
        QVERIFY(!parser.keepAlive());
    }
};

QTEST_GUILESS_MAIN(TestHttpResponseParser)
#include "tst_HttpResponseParser.moc"
