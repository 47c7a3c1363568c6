/*
 * Drives one net::HttpClient against a peer process and checks both ends of each exchange. A test
 * scripts replies on the peer by path, starts a call through run(), which turns the event loop
 * until the callback has delivered a result, and then compares that result with the requests the
 * peer recorded. The peer is started once and reset before each test, so the record counts begin
 * at zero. The client is not reset: it lives as long as the test object, and a connection it keeps
 * may outlast the test that opened it.
 */
#include "PeerProcess.h"
#include "net/HttpClient.h"
#include "support/EventWait.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <optional>

using Json = PeerProcess::Json;

namespace {

// At 128 bytes the token is compared in full on the peer's side, so a value that was cut or folded
// on the way would show.
const QByteArray ApiToken = QByteArray(128, 'a');

// A string comes back bare, because dump() would put quotes around it; other values come back as
// their JSON text, so a number 5 compares as 5 and a null as the word null.
std::string str(const Json& j) {
    return j.is_string() ? j.get<std::string>() : j.dump();
}

} // namespace

// The HTTP client against the stand-in peer: what arrives on the wire (asserted on the peer's records)
// and how replies and failures come back typed.
class TestHttpClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots, and a failure here keeps them from running at
    // all, with the peer's own error as the message.
    void initTestCase() { QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError())); }
    // Runs before each test and before each data row of a test, so neither scripted replies nor
    // records pass from one row to the next. onlyRecord() depends on that.
    void init() { m_peer.reset(); }

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there. The names of a pair must therefore be changed together.
    void multipartFieldsKeepOrderAndContentType_data();
    void multipartFieldsKeepOrderAndContentType();
    void fieldNamesCannotBreakThePartHeaders();
    void jsonBodyKeepsMemberOrderAsStrings();
    void urlEncodedFieldsSurviveSpecialCharacters_data();
    void urlEncodedFieldsSurviveSpecialCharacters();
    void everyPostCarriesTheCallersHeader_data();
    void everyPostCarriesTheCallersHeader();
    void getCarriesNoHeaders();
    void pathsArriveByteForByte_data();
    void pathsArriveByteForByte();
    void notModifiedIsSuccessWithoutBody();
    void statusErrorKeepsTheBody();
    void invalidJsonIsBadBodyOnlyWhenJsonWasAsked();
    void refusedConnectionIsTransportError();
    void truncatedBodyIsTransportError();
    void invalidAddressOrHeaderFailsLater_data();
    void invalidAddressOrHeaderFailsLater();
    void sequentialCallsShareOneConnection();
    void connectionClosedByTheServerWhileIdleIsReplaced();
    void postAfterTheServerClosedTheKeptConnectionGoesOutOnceOnANewOne();
    void progressReachesTheAnnouncedTotal();
    void cancelledCallNeverCallsBack();
    void silentServerTimesOut();
    void chunkedReplyIsReassembled();
    void getFollowsRedirectsAndKeepsHeadersOnTheSameHost();
    void postDoesNotFollowRedirects();

private:
    // Base address and path are joined as plain text and nothing is normalised here, which
    // pathsArriveByteForByte needs for paths such as //api/baccarat/get_result. Without the token
    // the request gets no headers from this helper.
    net::HttpRequest request(const QString& path, bool withToken = true) const {
        net::HttpRequest r;
        r.url = m_peer.baseUrl() + path;
        if (withToken)
            r.headers = {{"Token", ApiToken}};
        return r;
    }

    // Makes an asynchronous call look synchronous. The caller's lambda receives the callback as
    // done and passes it to the client; the callback copies the result into the optional, and that
    // ends the wait.
    template <typename Start> net::HttpResult run(Start start) {
        std::optional<net::HttpResult> result;
        start([&](const net::HttpResult& r) { result = r; });
        // qWaitFor processes events while it polls, and the client needs those events to make
        // progress. If the wait runs out, the caller gets a Transport error with the text "test
        // timed out", so an empty optional is not dereferenced.
        if (!QTest::qWaitFor([&] { return result.has_value(); }, support::EventWaitMs))
            return {{},
                    net::HttpError{net::HttpError::Kind::Transport, 0, {}, QStringLiteral("test timed out")}};
        return *result;
    }

    // Null unless the peer holds exactly one record, so a request that went out twice is not taken
    // for one that went out once.
    Json onlyRecord() {
        const Json http = m_peer.httpRecords();
        return http.size() == 1 ? http[0] : Json();
    }

    // Declared before the client and so destroyed after it: the peer is still there while the
    // client shuts down.
    PeerProcess m_peer;
    // Shared by all tests, with default options. Tests about connection reuse therefore compare
    // ports only among their own records.
    net::HttpClient m_client;
};

// The two columns are parallel lists: values[i] belongs to names[i], so both lists in a row need
// the same length.
void TestHttpClient::multipartFieldsKeepOrderAndContentType_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("two fields") << QStringList{"user_id", "token"} << QStringList{"5", "abc"};
    QTest::newRow("no fields") << QStringList{} << QStringList{};
    // A container that sorts its keys would send these as a, m, z and fail the comparison by
    // index.
    QTest::newRow("reverse alphabetical") << QStringList{"z", "m", "a"} << QStringList{"1", "2", "3"};
    // The second value holds a line break followed by two dashes, which is how a boundary line
    // begins; it has to arrive as plain data.
    QTest::newRow("non-ASCII and dashes")
        << QStringList{"name", "note"} << QStringList{QString::fromUtf8("Ré ₹ 名"), "--x\r\n--"};
    // An empty value must still produce a part, and the plus must stay a plus, since multipart
    // values are not URL-decoded.
    QTest::newRow("empty value") << QStringList{"a", "b"} << QStringList{"", "+"};
}

void TestHttpClient::multipartFieldsKeepOrderAndContentType() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    m_peer.setJsonReply("/api/User/login", {{"code", 200}});
    net::FormFields fields;
    for (int i = 0; i < names.size(); ++i)
        fields.emplace_back(names[i], values[i]);

    const net::HttpResult result =
        run([&](auto done) { m_client.postMultipart(request("/api/User/login"), fields, done); });
    QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message : QString()));

    const Json rec = onlyRecord();
    QCOMPARE(str(rec["method"]), std::string("POST"));
    // With a start position of 0, rfind() tries only the beginning of the string, so this is a
    // "starts with" check.
    QVERIFY(str(rec["contentType"]).rfind("multipart/form-data; boundary=", 0) == 0);
    QVERIFY2(str(rec["contentType"]).find('"') == std::string::npos, "boundary must not be quoted");
    const Json& parts = rec["multipart"];
    // For the row without fields this is the whole check of the parts, because the loop below does
    // not run.
    QCOMPARE(parts.size(), size_t(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(QString::fromStdString(str(parts[i]["name"])), names[i]);
        QCOMPARE(QString::fromStdString(str(parts[i]["value"])), values[i]);
        QCOMPARE(str(parts[i]["contentType"]), std::string("text/plain; charset=utf-8"));
    }
}

// The field name holds a quote, which would end the quoted name in the part header, and a line
// break, which would begin a header of its own. The quote must arrive as %22 and the break as
// %0D%0A, leaving one part whose content type is still the client's.
void TestHttpClient::fieldNamesCannotBreakThePartHeaders() {
    m_peer.setJsonReply("/f", {{"code", 200}});
    const net::FormFields fields{{"a\"b\r\nContent-Type: text/html", "v"}};
    QVERIFY(run([&](auto done) { m_client.postMultipart(request("/f"), fields, done); }).ok());
    const Json parts = onlyRecord()["multipart"];
    QCOMPARE(parts.size(), size_t(1));
    QCOMPARE(str(parts[0]["name"]), std::string("a%22b%0D%0AContent-Type: text/html"));
    QCOMPARE(str(parts[0]["contentType"]), std::string("text/plain; charset=utf-8"));
}

// The fields are not in alphabetical order: a sorted object would begin with amount, not user_id.
// The numbers are given as strings and must stay quoted.
void TestHttpClient::jsonBodyKeepsMemberOrderAsStrings() {
    m_peer.setJsonReply("/api/aviator/place_bet", {{"code", 200}});
    const net::FormFields fields{{"user_id", "5"}, {"amount", "10"}, {"bet", "1"}, {"game_id", "77"}};
    const net::HttpResult result = run([&](auto done) {
        m_client.postJson(request("/api/aviator/place_bet"), net::HttpForm::jsonObject(fields), done);
    });
    QVERIFY(result.ok());
    const Json rec = onlyRecord();
    QCOMPARE(str(rec["contentType"]), std::string("application/json"));
    // Comparing the raw text checks member order, quoting and the absence of spaces in one go.
    QCOMPARE(str(rec["jsonText"]), std::string(R"({"user_id":"5","amount":"10","bet":"1","game_id":"77"})"));
}

// Each value holds something that form encoding treats specially: a bare plus decodes to a space,
// while & and = separate fields and names.
void TestHttpClient::urlEncodedFieldsSurviveSpecialCharacters_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("plus") << "a+b";
    QTest::newRow("ampersand and equals") << "x&y=z";
    QTest::newRow("spaces") << "  two  spaces ";
    QTest::newRow("non-ASCII") << QString::fromUtf8("₹100 — ok");
    // The text already looks escaped. It must arrive as 100%25 and not as 100%, so the percent
    // sign itself has to be escaped, giving 100%2525 on the wire.
    QTest::newRow("percent") << "100%25";
    QTest::newRow("empty") << "";
}

void TestHttpClient::urlEncodedFieldsSurviveSpecialCharacters() {
    QFETCH(QString, value);
    m_peer.setJsonReply("/api/User/wallet", {{"code", 200}});
    // The name of the middle field needs escaping as much as its value does. The plain fields on
    // either side show whether anything spilled over into a neighbour.
    const net::FormFields fields{{"user_id", "5"}, {"odd name+&=", value}, {"token", "t"}};
    const net::HttpResult result =
        run([&](auto done) { m_client.postUrlEncoded(request("/api/User/wallet"), fields, done); });
    QVERIFY(result.ok());
    const Json rec = onlyRecord();
    QCOMPARE(str(rec["contentType"]), std::string("application/x-www-form-urlencoded"));
    const Json& got = rec["urlencoded"];
    QCOMPARE(got.size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        QCOMPARE(QString::fromStdString(str(got[i]["name"])), fields[i].first);
        QCOMPARE(QString::fromStdString(str(got[i]["value"])), fields[i].second);
    }
}

// The number picks the posting method in the test below; a new kind needs a branch there, or it
// falls through to the URL-encoded one.
void TestHttpClient::everyPostCarriesTheCallersHeader_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("multipart") << 0;
    QTest::newRow("json") << 1;
    QTest::newRow("url-encoded") << 2;
}

void TestHttpClient::everyPostCarriesTheCallersHeader() {
    QFETCH(int, kind);
    m_peer.setJsonReply("/p", {{"code", 200}});
    const net::FormFields fields{{"a", "1"}};
    net::HttpRequest r = request("/p");
    // Added next to the token from request(), so the test covers a list of headers and not just a
    // single one.
    r.headers.emplace_back("X-Extra", "yes");
    const net::HttpResult result = run([&](auto done) {
        if (kind == 0)
            m_client.postMultipart(r, fields, done);
        else if (kind == 1)
            m_client.postJson(r, net::HttpForm::jsonObject(fields), done);
        else
            m_client.postUrlEncoded(r, fields, done);
    });
    QVERIFY(result.ok());
    const Json rec = onlyRecord();
    // The peer's records hold header names in lower case, hence token and x-extra here.
    QCOMPARE(str(rec["headers"]["token"]), ApiToken.toStdString());
    QCOMPARE(str(rec["headers"]["x-extra"]), std::string("yes"));
}

void TestHttpClient::getCarriesNoHeaders() {
    // The byte 0x89 on its own is not valid UTF-8 and cannot stand in a JSON string, so the body
    // is given to the peer in base64.
    m_peer.setReply("GET", "/data/post/a.png", {{"base64", QByteArray("\x89PNG").toBase64().toStdString()}});
    const net::HttpResult result =
        run([&](auto done) { m_client.get(request("/data/post/a.png", false), done); });
    QVERIFY(result.ok());
    QCOMPARE(result.response.body, QByteArray("\x89PNG"));
    const Json rec = onlyRecord();
    QCOMPARE(str(rec["method"]), std::string("GET"));
    std::vector<std::string> names;
    for (const auto& [name, value] : rec["headers"].items())
        names.push_back(name);
    // Host is the one header allowed. Any header added by default, such as a user agent or an
    // accepted encoding, makes this fail.
    QCOMPARE(names, std::vector<std::string>{"host"});
}

// Normalising a URL would alter several of these paths: /a/./b/../c, for one, would shrink to
// /a/c, and a leading double slash can be mistaken for the start of a host.
void TestHttpClient::pathsArriveByteForByte_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("leading double slash") << "//api/Baccarat/place_bet";
    QTest::newRow("inner double slash") << "/api//User/aviatorHistory";
    QTest::newRow("case kept") << "//api/baccarat/get_result";
    QTest::newRow("dot segments") << "/a/./b/../c";
    QTest::newRow("query") << "/api/rummy-tournament/winners/12?x=1";
    QTest::newRow("trailing slash") << "/api/rummy-tournament/winners/";
}

void TestHttpClient::pathsArriveByteForByte() {
    QFETCH(QString, path);
    m_peer.setJsonReply(path, {{"code", 200}});
    const net::HttpResult result = run([&](auto done) {
        m_client.postMultipart(request(path), {{"a", "1"}}, done);
    });
    QVERIFY(result.ok());
    // The recorded path includes the query, so the row with ?x=1 is compared whole as well.
    QCOMPARE(QString::fromStdString(str(onlyRecord()["path"])), path);
}

// HTTP gives a 304 no body; one sent anyway is not delivered, and the call is still a success.
void TestHttpClient::notModifiedIsSuccessWithoutBody() {
    m_peer.setReply("POST", "/api/User/profile",
                    {{"status", 304}, {"json", {{"code", 200}, {"message", "kept"}}}});
    net::HttpRequest r = request("/api/User/profile");
    // JSON is asked for on purpose: the missing body must not be parsed and reported as BadBody.
    r.expectJson = true;
    const net::HttpResult result = run([&](auto done) { m_client.postMultipart(r, {{"id", "1"}}, done); });
    QVERIFY(result.ok());
    QCOMPARE(result.response.status, 304);
    QVERIFY(result.response.body.isEmpty());
    QVERIFY(result.response.json.is_null());
}

// The server's status decides the outcome even though the body is valid JSON and JSON was asked
// for. The body then travels in the error as raw bytes, so the caller can still read the server's
// message.
void TestHttpClient::statusErrorKeepsTheBody() {
    m_peer.setJsonReply("/api/rummy/status", {{"code", 403}, {"message", "not at table"}}, 403);
    net::HttpRequest r = request("/api/rummy/status");
    r.expectJson = true;
    const net::HttpResult result = run([&](auto done) { m_client.postMultipart(r, {{"id", "1"}}, done); });
    QVERIFY(!result.ok());
    QCOMPARE(result.error->kind, net::HttpError::Kind::Status);
    QCOMPARE(result.error->status, 403);
    QCOMPARE(Json::parse(result.error->body.toStdString())["message"].get<std::string>(),
             std::string("not at table"));
}

// The same reply is fetched twice and only expectJson differs, so the flag alone turns a success
// into BadBody.
void TestHttpClient::invalidJsonIsBadBodyOnlyWhenJsonWasAsked() {
    m_peer.setReply("POST", "/j", {{"text", "<html>oops</html>"}});
    net::HttpRequest r = request("/j");
    r.expectJson = true;
    net::HttpResult result = run([&](auto done) { m_client.postMultipart(r, {}, done); });
    QVERIFY(!result.ok());
    QCOMPARE(result.error->kind, net::HttpError::Kind::BadBody);

    // The scripted reply stays in place until the next reset, so it answers this second call too.
    r.expectJson = false;
    result = run([&](auto done) { m_client.postMultipart(r, {}, done); });
    QVERIFY(result.ok());
    QCOMPARE(result.response.body, QByteArray("<html>oops</html>"));
}

// A refused connection needs a port on which nothing listens. The probe lets the system choose a
// free one, notes its number and closes again before the client connects.
void TestHttpClient::refusedConnectionIsTransportError() {
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    net::HttpRequest r;
    r.url = QStringLiteral("http://127.0.0.1:%1/api/User/login").arg(port);
    const net::HttpResult result = run([&](auto done) { m_client.postMultipart(r, {{"a", "1"}}, done); });
    QVERIFY(!result.ok());
    QCOMPARE(result.error->kind, net::HttpError::Kind::Transport);
}

// A body that ends early must count as a failed transfer, not as a success with a short body and
// not as BadBody.
void TestHttpClient::truncatedBodyIsTransportError() {
    m_peer.setReply("POST", "/t", {{"json", {{"code", 200}}}, {"truncate", true}});
    const net::HttpResult result = run([&](auto done) { m_client.postMultipart(request("/t"), {}, done); });
    QVERIFY(!result.ok());
    QCOMPARE(result.error->kind, net::HttpError::Kind::Transport);
}

void TestHttpClient::invalidAddressOrHeaderFailsLater_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("headerValue");
    QTest::newRow("no scheme") << "127.0.0.1/x" << QByteArray("v");
    QTest::newRow("ftp") << "ftp://127.0.0.1/x" << QByteArray("v");
    QTest::newRow("no host") << "http:///x" << QByteArray("v");
    // An empty url means that the peer's valid address is kept, so the line break in the header
    // value is the only thing wrong in this row.
    QTest::newRow("header injection") << "" << QByteArray("v\r\nX-Evil: 1");
}

// Bad input is reported through the callback like any other failure, but only after
// postMultipart() has returned. run() would hide that order, so the call is made directly here.
void TestHttpClient::invalidAddressOrHeaderFailsLater() {
    QFETCH(QString, url);
    QFETCH(QByteArray, headerValue);
    net::HttpRequest r = request("/x");
    if (!url.isEmpty())
        r.url = url;
    r.headers = {{"Token", headerValue}};
    bool calledBack = false;
    std::optional<net::HttpResult> result;
    m_client.postMultipart(r, {}, [&](const net::HttpResult& res) {
        calledBack = true;
        result = res;
    });
    // No event has been processed since the call, so a callback seen at this point must have run
    // inside it.
    QVERIFY2(!calledBack, "the callback must not run inside the call");
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), support::EventWaitMs);
    QCOMPARE(result->error->kind, net::HttpError::Kind::Transport);
    // The header row is addressed to the peer itself, so an empty record list shows that the call
    // was stopped before a request reached it.
    QCOMPARE(m_peer.httpRecords().size(), size_t(0));
}

// remotePort is the client's port as the peer sees it. Equal ports in all three records mean that
// one TCP connection carried the three calls.
void TestHttpClient::sequentialCallsShareOneConnection() {
    m_peer.setJsonReply("/k", {{"code", 200}});
    for (int i = 0; i < 3; ++i)
        QVERIFY(run([&](auto done) { m_client.postMultipart(request("/k"), {}, done); }).ok());
    const Json http = m_peer.httpRecords();
    QCOMPARE(http.size(), size_t(3));
    QCOMPARE(http[1]["remotePort"], http[0]["remotePort"]);
    QCOMPARE(http[2]["remotePort"], http[0]["remotePort"]);
}

// The peer drops its idle connections between two calls. The second must still succeed, and its
// different port shows that it used a new connection.
void TestHttpClient::connectionClosedByTheServerWhileIdleIsReplaced() {
    m_peer.setJsonReply("/k", {{"code", 200}});
    QVERIFY(run([&](auto done) { m_client.postMultipart(request("/k"), {}, done); }).ok());
    m_peer.control("/close-idle", Json::object());
    QVERIFY(run([&](auto done) { m_client.postMultipart(request("/k"), {}, done); }).ok());
    const Json http = m_peer.httpRecords();
    QCOMPARE(http.size(), size_t(2));
    QVERIFY(http[0]["remotePort"] != http[1]["remotePort"]);
}

void TestHttpClient::postAfterTheServerClosedTheKeptConnectionGoesOutOnceOnANewOne() {
    m_peer.setJsonReply("/k", {{"code", 200}});
    QVERIFY(run([&](auto done) { m_client.postMultipart(request("/k"), {}, done); }).ok());
    // Closed behind the client's back: the control call bypasses the event loop, so the client has not
    // seen the close when its next request goes out on that connection.
    QTcpSocket control;
    // The blocking waitFor functions of this socket do not run the event loop, so the client's own
    // socket gets no chance to notice the close meanwhile.
    control.connectToHost(QStringLiteral("127.0.0.1"), m_peer.port());
    QVERIFY(control.waitForConnected(support::EventWaitMs));
    // Written by hand as raw HTTP: the length of 2 covers the body {}, and Connection: close asks
    // the peer to end this socket, which is what finishes the read loop below.
    control.write("POST /__peer/close-idle HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                  "Content-Length: 2\r\nConnection: close\r\n\r\n{}");
    // Drains the answer until the socket closes, or until EventWaitMs passes with no new data.
    while (control.waitForReadyRead(support::EventWaitMs))
        control.readAll();
    // A plain sleep gives the close time to reach this machine's side of the kept connection
    // while, with no event loop running, the client object stays unaware of it.
    QThread::msleep(50);
    const net::HttpResult result = run([&](auto done) {
        m_client.postMultipart(request("/k"), {{"n", "2"}}, done);
    });
    QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message : QString()));
    const Json http = m_peer.httpRecords();
    // One record from the first call and one from the second: the POST was neither lost nor
    // recorded twice.
    QCOMPARE(http.size(), size_t(2));
    QVERIFY(http[0]["remotePort"] != http[1]["remotePort"]);
}

void TestHttpClient::progressReachesTheAnnouncedTotal() {
    const QByteArray bundle(300 * 1024, 'b');
    m_peer.setReply("GET", "/content/home.rcc", {{"base64", bundle.toBase64().toStdString()}});
    net::HttpRequest r = request("/content/home.rcc", false);
    // Starting at -1 lets a first report of 0 pass the order check, and makes the final
    // comparisons fail if progress is never reported.
    qint64 lastReceived = -1;
    qint64 lastTotal = -1;
    r.onProgress = [&](qint64 received, qint64 total) {
        // A failing QVERIFY inside the lambda returns from the lambda only, but the test is still
        // marked as failed.
        QVERIFY(received >= lastReceived);
        lastReceived = received;
        lastTotal = total;
    };
    const net::HttpResult result = run([&](auto done) { m_client.get(r, done); });
    QVERIFY(result.ok());
    QCOMPARE(result.response.body.size(), bundle.size());
    QCOMPARE(lastReceived, qint64(bundle.size()));
    QCOMPARE(lastTotal, qint64(bundle.size()));
}

void TestHttpClient::cancelledCallNeverCallsBack() {
    // Slow enough that the cancel comes first however loaded the machine.
    m_peer.setReply("POST", "/slow", {{"json", {{"code", 200}}}, {"delayMs", 3000}});
    m_peer.setJsonReply("/fast", {{"code", 200}});
    bool called = false;
    const auto id =
        m_client.postMultipart(request("/slow"), {}, [&](const net::HttpResult&) { called = true; });
    // Waits until the peer has the request, so that the cancel hits a call in flight and not one
    // still waiting to be sent.
    QTRY_COMPARE_WITH_TIMEOUT(m_peer.httpRecords().size(), size_t(1), support::EventWaitMs);
    m_client.cancel(id);
    // A later call completes after the slow reply would have arrived.
    m_peer.setReply("POST", "/after", {{"json", {{"code", 200}}}, {"delayMs", 3500}});
    // run() also keeps the event loop turning past the 3000 ms at which the slow reply is due, so
    // a callback that survived the cancel would have its chance to fire.
    QVERIFY(run([&](auto done) { m_client.postMultipart(request("/after"), {}, done); }).ok());
    QVERIFY(!called);
}

void TestHttpClient::silentServerTimesOut() {
    m_peer.setReply("POST", "/hang", {{"json", {{"code", 200}}}, {"delayMs", 5000}});
    net::HttpRequest r = request("/hang");
    // The reply is due after 5000 ms, so a limit of 100 ms has to end the call well before it.
    r.idleTimeoutMs = 100;
    const net::HttpResult result = run([&](auto done) { m_client.postMultipart(r, {}, done); });
    QVERIFY(!result.ok());
    QCOMPARE(result.error->kind, net::HttpError::Kind::Transport);
}

// The body is the text 0,1,2, and so on up to 4999, which makes 18890 digits and 5000 commas,
// 23890 bytes in all. Since the numbers run on, a lost, repeated or swapped chunk changes the
// text.
void TestHttpClient::chunkedReplyIsReassembled() {
    QByteArray body;
    for (int i = 0; i < 5000; ++i)
        body += QByteArray::number(i) + ',';
    m_peer.setReply("GET", "/chunked", {{"base64", body.toBase64().toStdString()}, {"chunked", true}});
    const net::HttpResult result = run([&](auto done) { m_client.get(request("/chunked", false), done); });
    QVERIFY(result.ok());
    // Proves that the reply really came chunked; otherwise the body check could pass without the
    // chunk reader being used.
    QCOMPARE(result.response.header("Transfer-Encoding"), QByteArray("chunked"));
    QCOMPARE(result.response.body, body);
}

void TestHttpClient::getFollowsRedirectsAndKeepsHeadersOnTheSameHost() {
    // Same peer and same port under another host name, so the redirect counts as leaving the host
    // although one process records both requests.
    const QString elsewhere = QStringLiteral("http://localhost:%1/landing").arg(m_peer.port());
    // This Location is only a path, so the client has to resolve it against the address it asked
    // for.
    m_peer.setReply("GET", "/old", {{"status", 302}, {"headers", {{"Location", "/data/post/new.png"}}}});
    m_peer.setReply("GET", "/data/post/new.png", {{"text", "png"}});
    m_peer.setReply("GET", "/away", {{"status", 301}, {"headers", {{"Location", elsewhere.toStdString()}}}});
    m_peer.setReply("GET", "/landing", {{"text", "landed"}});

    net::HttpResult result = run([&](auto done) { m_client.get(request("/old"), done); });
    QVERIFY(result.ok());
    QCOMPARE(result.response.body, QByteArray("png"));
    result = run([&](auto done) { m_client.get(request("/away"), done); });
    QVERIFY(result.ok());
    QCOMPARE(result.response.body, QByteArray("landed"));

    const Json http = m_peer.httpRecords();
    // Each GET leaves two records, in the order /old, new.png, /away, /landing, so indexes 1 and 3
    // are the requests made by following a redirect.
    QCOMPARE(http.size(), size_t(4));
    QCOMPARE(str(http[1]["path"]), std::string("/data/post/new.png"));
    QCOMPARE(str(http[1]["headers"]["token"]), ApiToken.toStdString());
    QCOMPARE(str(http[3]["path"]), std::string("/landing"));
    QVERIFY2(!http[3]["headers"].contains("token"), "a header must not follow a redirect to another host");
}

// A redirected POST ends as a Status error carrying the 302, which leaves the decision to the
// caller. The single record shows that /elsewhere was not requested.
void TestHttpClient::postDoesNotFollowRedirects() {
    m_peer.setReply("POST", "/moved", {{"status", 302}, {"headers", {{"Location", "/elsewhere"}}}});
    const net::HttpResult result =
        run([&](auto done) { m_client.postMultipart(request("/moved"), {}, done); });
    QVERIFY(!result.ok());
    QCOMPARE(result.error->kind, net::HttpError::Kind::Status);
    QCOMPARE(result.error->status, 302);
    QCOMPARE(m_peer.httpRecords().size(), size_t(1));
}

// Supplies main() with a QCoreApplication, whose event loop the waits need, and no GUI. The moc
// include after it is required because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_HttpClient.moc"
