#include "PeerProcess.h"
#include "net/HttpClient.h"
#include "net/SocketIoManager.h"
#include "net/SocketIoSocket.h"
#include "support/EventWait.h"

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// https and wss against the peer with a throwaway certificate: refused while the certificate is not
// trusted or names another host, working once its issuer is.
class TestTls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void untrustedCertificateIsRefused();
    void certificateForAnotherNameIsRefused();
    void trustedCertificateWorks();
    void cleanupTestCase() { QSslConfiguration::setDefaultConfiguration(m_original); }

private:
    // Turns the callback API into a blocking call: qWaitFor runs the event loop until the callback
    // has filled result. With no certificate given, caCertificates stays empty, which is the case
    // that must be refused.
    net::HttpResult post(const QByteArray& trusted = {}) {
        net::HttpClient::Options options;
        options.caCertificates = trusted;
        net::HttpClient client(options);
        net::HttpRequest request;
        request.url = m_peer.baseUrl() + QStringLiteral("//api/Baccarat/place_bet");
        std::optional<net::HttpResult> result;
        client.postMultipart(request, {{"user_id", "5"}}, [&](const net::HttpResult& r) { result = r; });
        // A missing reply is turned into an error result, so the caller gets a value in any case.
        if (!QTest::qWaitFor([&] { return result.has_value(); }, support::EventWaitMs))
            return {{},
                    net::HttpError{net::HttpError::Kind::Transport, 0, {}, QStringLiteral("test timed out")}};
        return *result;
    }

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it, which keeps the certificate files in place
    // for as long as the peer object lives.
    PeerProcess m_peer;
    // Taken when the test object is built, before a test can change the defaults.
    QSslConfiguration m_original{QSslConfiguration::defaultConfiguration()};
};

void TestTls::initTestCase() {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // A skip in initTestCase() skips all the tests of the class.
    if (openssl.isEmpty())
        QSKIP("openssl is needed to make a certificate");
    QVERIFY(m_dir.isValid());
    QProcess make;
    make.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                         "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                         m_dir.filePath("key.pem"), "-out", m_dir.filePath("cert.pem")});
    QVERIFY(make.waitForFinished(support::EventWaitMs));
    QCOMPARE(make.exitCode(), 0);
    QVERIFY2(m_peer.start({"--tls-cert", m_dir.filePath("cert.pem"), "--tls-key", m_dir.filePath("key.pem")}),
             qPrintable(m_peer.lastError()));
    QVERIFY(m_peer.baseUrl().startsWith(QLatin1String("https://")));
    m_peer.setJsonReply("//api/Baccarat/place_bet", {{"code", 200}});
}

void TestTls::untrustedCertificateIsRefused() {
    const net::HttpResult result = post();
    QVERIFY(!result.ok());
    QCOMPARE(result.error->kind, net::HttpError::Kind::Transport);

    net::SocketIoOptions options;
    // Keeps it to a single attempt, so exactly one connectError is expected.
    options.reconnection = false;
    net::SocketIoManager manager(m_peer.baseUrl(), options);
    net::SocketIoSocket* socket = manager.socket("/rummy");
    QSignalSpy errors(socket, &net::SocketIoSocket::connectError);
    socket->open();
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, support::EventWaitMs);
    QVERIFY(!socket->isConnected());
    // The handshake has to fail before any request is sent. This covers the post() above too.
    QCOMPARE(m_peer.httpRecords().size(), size_t(0));
    QCOMPARE(m_peer.socketRecords().size(), size_t(0));
}

void TestTls::certificateForAnotherNameIsRefused() {
    QFile cert(m_dir.filePath("cert.pem"));
    QVERIFY(cert.open(QIODevice::ReadOnly));
    net::HttpClient::Options options;
    // The issuer is trusted here, which leaves the host name as the only thing wrong.
    options.caCertificates = cert.readAll();
    net::HttpClient client(options);
    net::HttpRequest request;
    // The certificate names 127.0.0.1 only.
    request.url = m_peer.baseUrl().replace(QLatin1String("127.0.0.1"), QLatin1String("localhost"));
    std::optional<net::HttpResult> result;
    client.get(request, [&](const net::HttpResult& r) { result = r; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), support::EventWaitMs);
    QVERIFY(!result->ok());
    QCOMPARE(result->error->kind, net::HttpError::Kind::Transport);
    QCOMPARE(m_peer.httpRecords().size(), size_t(0));
}

void TestTls::trustedCertificateWorks() {
    QSslConfiguration trusting = m_original;
    // The certificate is self-signed, so it is its own issuer and can be added as a CA.
    trusting.addCaCertificates(QSslCertificate::fromPath(m_dir.filePath("cert.pem")));
    // The manager below is given no certificate, so its trust has to come from these defaults.
    // They must be set before it connects.
    QSslConfiguration::setDefaultConfiguration(trusting);

    QFile cert(m_dir.filePath("cert.pem"));
    QVERIFY(cert.open(QIODevice::ReadOnly));
    const net::HttpResult result = post(cert.readAll());
    QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message : QString()));
    // Index 0 is this request only because the earlier tests left no record. The double slash at
    // the start of the path must reach the server unchanged.
    QCOMPARE(m_peer.httpRecords().at(0)["path"].get<std::string>(), std::string("//api/Baccarat/place_bet"));

    net::SocketIoManager manager(m_peer.baseUrl());
    net::SocketIoSocket* socket = manager.socket("/rummy");
    socket->open();
    QTRY_VERIFY_WITH_TIMEOUT(socket->isConnected(), support::EventWaitMs);
}

QTEST_GUILESS_MAIN(TestTls)
#include "tst_Tls.moc"
