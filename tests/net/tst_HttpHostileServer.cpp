/*
 * Feeds net::HttpClient raw reply bytes from a ScriptedHttpServer, whose handler gets the
 * request's number and its socket and may answer, stall or hang up. Most data rows pair such a
 * reply with whether the call should succeed; run() sends one request and turns the event loop
 * until the result is in. Each test builds its own server and then its own client, so no kept
 * connection or option passes from row to row, and the client is destroyed first. Refusals arrive
 * as errors, and where the kind alone says too little, a word in the message tells the causes
 * apart.
 */
#include "ScriptedHttpServer.h"
#include "net/HttpClient.h"
#include "support/EventWait.h"

#include <QtTest>

#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The HTTP client against servers that misbehave on purpose: what it sends again, how long it waits, how
// much it holds, and which replies it refuses.
class TestHttpHostileServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requestOnAKeptConnectionThatDiesUnansweredGoesOutOnceUnlessGet_data();
    void requestOnAKeptConnectionThatDiesUnansweredGoesOutOnceUnlessGet();
    void stalledServerFailsByTheDeadline_data();
    void stalledServerFailsByTheDeadline();
    void bodyBeyondTheCapIsRefused_data();
    void bodyBeyondTheCapIsRefused();
    void contentLengthHeadersMustAgree_data();
    void contentLengthHeadersMustAgree();
    void headerLimitHoldsHoweverTheBytesArrive_data();
    void headerLimitHoldsHoweverTheBytesArrive();
    void framingsAreReadAndMalformedRepliesRefused_data();
    void framingsAreReadAndMalformedRepliesRefused();
    void bigJsonReplyLeavesNoParserBuffersBehind();

private:
    // Takes the client as an argument because the tests differ in its options and some send twice
    // on one client. The same form body goes out with each method, GET included.
    static net::HttpResult run(net::HttpClient& client, const QByteArray& method, const QString& url) {
        std::optional<net::HttpResult> result;
        net::HttpRequest request;
        request.url = url;
        client.send(method, request, net::HttpForm::urlEncoded({{"bet", "10"}}),
                    [&](const net::HttpResult& r) { result = r; });
        // The fallback message contains "timed out" as well, which is why
        // stalledServerFailsByTheDeadline also looks at the clock.
        if (!QTest::qWaitFor([&] { return result.has_value(); }, support::EventWaitMs))
            return {{},
                    net::HttpError{net::HttpError::Kind::Transport, 0, {}, QStringLiteral("test timed out")}};
        return *result;
    }
};

// timesSeen counts how often the second request reaches the server. A POST may already have taken
// effect when the connection dies, so repeating it could place the same bet twice; a GET can be
// repeated without that risk.
void TestHttpHostileServer::requestOnAKeptConnectionThatDiesUnansweredGoesOutOnceUnlessGet_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("timesSeen");
    QTest::newRow("POST fails, seen once") << QByteArray("POST") << false << 1;
    QTest::newRow("GET is sent again on a new connection") << QByteArray("GET") << true << 2;
}

void TestHttpHostileServer::requestOnAKeptConnectionThatDiesUnansweredGoesOutOnceUnlessGet() {
    QFETCH(QByteArray, method);
    QFETCH(bool, succeeds);
    QFETCH(int, timesSeen);
    // The first request is answered and the connection kept; the second is read and the connection closed
    // without a reply byte, as a server that crashed while acting on it would.
    ScriptedHttpServer server([](int number, const QByteArray&, QTcpSocket* socket) {
        // Only request 2 is dropped. A repeat of it arrives under another number and is answered,
        // which is how the GET row succeeds.
        if (number == 2)
            socket->disconnectFromHost();
        else
            socket->write(ScriptedHttpServer::ok("{}"));
    });
    net::HttpClient client;
    QVERIFY(run(client, method, server.url()).ok());
    const net::HttpResult second = run(client, method, server.url());
    QCOMPARE(second.ok(), succeeds);
    if (!succeeds)
        QCOMPARE(second.error->kind, net::HttpError::Kind::Transport);
    // The 1 is the first, answered request: the POST row expects 1 + 1 = 2 requests in total, the
    // GET row 1 + 2 = 3.
    QCOMPARE(server.requests(method), 1 + timesSeen);
}

void TestHttpHostileServer::stalledServerFailsByTheDeadline_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("accepts and never answers") << QByteArray();
    // Each byte is fresh activity, so a limit on silence alone would not end this call; only a
    // limit on its total time does.
    QTest::newRow("trickles a byte at a time") << ScriptedHttpServer::ok(QByteArray(1000, 'x'));
}

void TestHttpHostileServer::stalledServerFailsByTheDeadline() {
    QFETCH(QByteArray, reply);
    ScriptedHttpServer server([reply](int, const QByteArray&, QTcpSocket* socket) {
        // An empty reply writes nothing and leaves the connection open, which gives the silent
        // server of the first row.
        if (!reply.isEmpty())
            ScriptedHttpServer::trickle(socket, reply, 1, 20);
    });
    net::HttpClient::Options options;
    options.totalTimeoutMs = 300;
    net::HttpClient client(options);
    QElapsedTimer clock;
    clock.start();
    const net::HttpResult result = run(client, "POST", server.url());
    QVERIFY(!result.ok());
    QCOMPARE(result.error->kind, net::HttpError::Kind::Transport);
    // A closed connection would be a Transport error too, so the message has to name the timeout.
    QVERIFY2(result.error->message.contains(QLatin1String("timed out")), qPrintable(result.error->message));
    // The call's own deadline ended it, not the test's wait for the result.
    QVERIFY(clock.elapsed() < support::EventWaitMs / 2);
}

// head is sent first and is followed by bodyBytes filler bytes. The cap set in the test is 65536
// bytes.
void TestHttpHostileServer::bodyBeyondTheCapIsRefused_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("bodyBytes");
    QTest::addColumn<bool>("succeeds");
    // Only 10 bytes follow and the connection stays open, so the refusal has to come from the
    // announced length and not from counting what arrives.
    QTest::newRow("announced far beyond")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1000000000000000\r\n\r\n") << 10 << false;
    QTest::newRow("announced one byte over")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 65537\r\n\r\n") << 65537 << false;
    // The cap is inclusive: 65536 bytes pass, while the row above, with 65537, fails.
    QTest::newRow("exactly the cap") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 65536\r\n\r\n")
                                     << 65536 << true;
    // The chunk size is the largest signed 64-bit number, so adding to it would overflow. The call
    // must be refused even though the chunk never ends.
    QTest::newRow("endless chunk")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7fffffffffffffff\r\n") << 200000
        << false;
    // Nothing announces a size here, so only the count of received bytes can reveal that 200000 is
    // more than 65536.
    QTest::newRow("unannounced until close")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") << 200000 << false;
}

void TestHttpHostileServer::bodyBeyondTheCapIsRefused() {
    QFETCH(QByteArray, head);
    QFETCH(int, bodyBytes);
    QFETCH(bool, succeeds);
    ScriptedHttpServer server([&](int, const QByteArray&, QTcpSocket* socket) {
        socket->write(head + QByteArray(bodyBytes, 'b'));
        // Matches only the last row, whose head says Connection: close; there the end of the
        // connection is the end of the body. The other rows leave the connection open.
        if (head.contains("close"))
            socket->disconnectFromHost();
    });
    net::HttpClient::Options options;
    options.maxBodyBytes = 64 * 1024;
    net::HttpClient client(options);
    const net::HttpResult result = run(client, "GET", server.url());
    QCOMPARE(result.ok(), succeeds);
    if (succeeds) {
        QCOMPARE(result.response.body.size(), bodyBytes);
    } else {
        QCOMPARE(result.error->kind, net::HttpError::Kind::Transport);
        // A body cut short is a Transport error as well, so the word "limit" shows that the cap
        // was the cause.
        QVERIFY2(result.error->message.contains(QLatin1String("limit")), qPrintable(result.error->message));
    }
}

// The server sends the 7 bytes hello12, enough for either length. A client that simply picked one
// of two conflicting values would get a complete body and report success.
void TestHttpHostileServer::contentLengthHeadersMustAgree_data() {
    QTest::addColumn<QByteArray>("lengths");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("conflicting") << QByteArray("Content-Length: 5\r\nContent-Length: 7\r\n") << false;
    // The reverse order catches a client that gets the row above right only because of which value
    // comes first.
    QTest::newRow("conflicting, larger first")
        << QByteArray("Content-Length: 7\r\nContent-Length: 5\r\n") << false;
    QTest::newRow("repeated alike") << QByteArray("Content-Length: 5\r\nContent-Length: 5\r\n") << true;
    // A parser that stops at the first character that is no digit would read this as 5 and accept
    // it.
    QTest::newRow("not a number") << QByteArray("Content-Length: 5x\r\n") << false;
    QTest::newRow("negative") << QByteArray("Content-Length: -5\r\n") << false;
}

void TestHttpHostileServer::contentLengthHeadersMustAgree() {
    QFETCH(QByteArray, lengths);
    QFETCH(bool, succeeds);
    ScriptedHttpServer server([&](int, const QByteArray&, QTcpSocket* socket) {
        // Each length line ends its own line, so the line break before hello12 is the blank line
        // that closes the head. With a length of 5, the trailing 12 must stay out of the body.
        socket->write("HTTP/1.1 200 OK\r\n" + lengths + "\r\nhello12");
    });
    net::HttpClient client;
    const net::HttpResult result = run(client, "GET", server.url());
    QCOMPARE(result.ok(), succeeds);
    if (succeeds)
        QCOMPARE(result.response.body, QByteArray("hello"));
    else
        QCOMPARE(result.error->kind, net::HttpError::Kind::Transport);
}

namespace {

// Header lines of about 1 KB each, `bytes` in all.
QByteArray filler(int bytes) {
    QByteArray lines;
    // Stops after the first line that reaches the goal, so the result may run over by up to one
    // line: 24 * 1024 = 24576 bytes asked for gives 25 lines, 25365 bytes. The counter keeps the
    // header names distinct.
    for (int i = 0; lines.size() < bytes; ++i)
        lines += "X-Filler-" + QByteArray::number(i) + ": " + QByteArray(1000, 'f') + "\r\n";
    return lines;
}

} // namespace

// The expected results place the limit between the 60 KB that pass and the 70 KB that fail.
void TestHttpHostileServer::headerLimitHoldsHoweverTheBytesArrive_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("trickled");
    QTest::addColumn<bool>("succeeds");
    const QByteArray final = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n";
    const QByteArray interim = "HTTP/1.1 100 Continue\r\n" + filler(24 * 1024) + "\r\n";
    // Both sizes are sent whole and in pieces, so the verdict cannot depend on how the bytes
    // happen to be split between reads.
    for (const bool trickled : {false, true}) {
        const char* how = trickled ? "trickled" : "in one write";
        QTest::addRow("60 KB %s", how) << final + filler(60 * 1024) + "\r\nok" << trickled << true;
        QTest::addRow("70 KB in many headers %s", how)
            << final + filler(70 * 1024) + "\r\nok" << trickled << false;
    }
    // Each of the three heads is about 25 KB and would pass alone; together they are over 70 KB,
    // so the count has to run on across interim replies.
    QTest::newRow("72 KB over two interim replies and the final one")
        << interim + interim + final + filler(24 * 1024) + "\r\nok" << false << false;
    // A client that began its count anew at anything resembling a status line would see two blocks
    // of about 35 KB and accept both.
    QTest::newRow("70 KB with a header line that looks like a status line")
        << final + filler(35 * 1024) + "HTTP/1.1 200 OK: x\r\n" + filler(35 * 1024) + "\r\nok" << false
        << false;
}

void TestHttpHostileServer::headerLimitHoldsHoweverTheBytesArrive() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, trickled);
    QFETCH(bool, succeeds);
    ScriptedHttpServer server([&](int, const QByteArray&, QTcpSocket* socket) {
        // Pieces of 700 bytes are shorter than a filler line of about 1015, so header lines arrive
        // cut in the middle.
        if (trickled)
            ScriptedHttpServer::trickle(socket, reply, 700, 1);
        else
            socket->write(reply);
    });
    net::HttpClient client;
    const net::HttpResult result = run(client, "GET", server.url());
    QCOMPARE(result.ok(), succeeds);
    if (succeeds)
        QCOMPARE(result.response.body, QByteArray("ok"));
    else
        QVERIFY2(result.error->message.contains(QLatin1String("headers")), qPrintable(result.error->message));
}

void TestHttpHostileServer::framingsAreReadAndMalformedRepliesRefused_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QByteArray>("body");
    // Chunk sizes are hexadecimal: 3 covers abc and A covers the ten digits. The extension after
    // the semicolon and the trailer after the zero chunk must not end up in the body.
    QTest::newRow("chunked with extension and trailer")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "3;x=y\r\nabc\r\nA\r\n0123456789\r\n0\r\nX-T: 1\r\n\r\n")
        << true << QByteArray("abc0123456789");
    // With neither a length nor chunks, the close is what ends the body, so here it means success,
    // unlike in the row that is cut short.
    QTest::newRow("until close") << QByteArray("HTTP/1.1 200 OK\r\n\r\nall of it") << true
                                 << QByteArray("all of it");
    QTest::newRow("interim 100 skipped")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok")
        << true << QByteArray("ok");
    QTest::newRow("HTTP/1.0") << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx") << true
                              << QByteArray("x");
    QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << false << QByteArray();
    QTest::newRow("status not a number") << QByteArray("HTTP/1.1 abc OK\r\n\r\n") << false << QByteArray();
    QTest::newRow("bad chunk size") << QByteArray(
                                           "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n")
                                    << false << QByteArray();
    // Only 3 of the 10 announced bytes come before the close, so the call must fail and not
    // deliver abc.
    QTest::newRow("cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc") << false
                               << QByteArray();
    QTest::newRow("nothing") << QByteArray() << false << QByteArray();
}

void TestHttpHostileServer::framingsAreReadAndMalformedRepliesRefused() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, succeeds);
    QFETCH(QByteArray, body);
    ScriptedHttpServer server([&](int, const QByteArray&, QTcpSocket* socket) {
        socket->write(reply);
        // Qt sends the bytes still waiting to be written before it closes, so the client receives
        // the whole reply first and then the end of the connection.
        socket->disconnectFromHost();
    });
    net::HttpClient client;
    const net::HttpResult result = run(client, "GET", server.url());
    QCOMPARE(result.ok(), succeeds);
    if (succeeds)
        QCOMPARE(result.response.body, body);
    else
        QCOMPARE(result.error->kind, net::HttpError::Kind::Transport);
}

// A reply far larger than usual is read with parser buffers of its own (about ten times the reply), freed
// once it has been read; kept per thread, they would stay for the life of the client.
void TestHttpHostileServer::bigJsonReplyLeavesNoParserBuffersBehind() {
#ifndef __GLIBC__
    QSKIP("the heap figures come from glibc");
#else
    constexpr qsizetype Text = 12 * 1000 * 1000;
    const QByteArray small = R"({"rows":"x"})";
    // The three pieces form one JSON object of 12000011 bytes: 9 before the text, 12000000 of text
    // and 2 after it.
    const QByteArray big = R"({"rows":")" + QByteArray(Text, 'x') + R"("})";
    ScriptedHttpServer server([&](int number, const QByteArray&, QTcpSocket* socket) {
        socket->write(ScriptedHttpServer::ok(number == 1 ? small : big));
    });
    net::HttpClient client;
    net::HttpRequest request;
    request.url = server.url();
    request.expectJson = true;
    // A local helper because run() does not set expectJson, and without that the reply would not
    // be parsed. It also has a longer wait of its own, 30 seconds.
    const auto fetch = [&] {
        std::optional<net::HttpResult> result;
        client.get(request, [&](const net::HttpResult& r) { result = r; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 30000))
            return net::HttpResult{{},
                                   net::HttpError{net::HttpError::Kind::Transport, 0, {}, "test timed out"}};
        return *result;
    };
    // The small reply comes first so that whatever is allocated once and then held is already part
    // of the figure taken as before.
    QVERIFY(fetch().ok());
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks are usually mapped directly and are counted in hblkhd, not in uordblks, so
        // the sum is needed to see buffers of this size.
        return qint64(heap.uordblks + heap.hblkhd);
    };
    const qint64 before = heapInUse();
    {
        // The inner scope destroys the result, with its 12 MB string, before the heap is measured
        // again; otherwise the reply itself would count as kept.
        const net::HttpResult result = fetch();
        QVERIFY(result.ok());
        // get_ref() gives access to the string in place, without making another copy of 12 MB.
        QCOMPARE(qsizetype(result.response.json["rows"].get_ref<const std::string&>().size()), Text);
    }
    const qint64 kept = heapInUse() - before;
    // A quarter of the text is 3000000 bytes: room for ordinary changes in the heap, yet too
    // little to hide even one kept copy of the reply.
    QVERIFY2(kept < Text / 4, qPrintable(QStringLiteral("%1 bytes kept").arg(kept)));
#endif
}

QTEST_GUILESS_MAIN(TestHttpHostileServer)
#include "tst_HttpHostileServer.moc"
