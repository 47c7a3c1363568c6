#include "PeerProcess.h"
#include "net/HttpClient.h"
#include "net/SocketIoManager.h"
#include "net/SocketIoSocket.h"

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// https and wss against the peer with a throwaway certificate: refused while the certificate is not
// trusted, working once its issuer is.
class TestTls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void untrustedCertificateIsRefused();
    void trustedCertificateWorks();
    void cleanupTestCase() { QSslConfiguration::setDefaultConfiguration(m_original); }

private:
    net::HttpResult post() {
        net::HttpClient client;
        net::HttpRequest request;
        request.url = m_peer.baseUrl() + QStringLiteral("//api/Baccarat/place_bet");
        std::optional<net::HttpResult> result;
        client.postMultipart(request, {{"user_id", "5"}}, [&](const net::HttpResult& r) { result = r; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
            return {{},
                    net::HttpError{net::HttpError::Kind::Transport, 0, {}, QStringLiteral("test timed out")}};
        return *result;
    }

    QTemporaryDir m_dir;
    PeerProcess m_peer;
    QSslConfiguration m_original{QSslConfiguration::defaultConfiguration()};
};

void TestTls::initTestCase() {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        QSKIP("openssl is needed to make a certificate");
    QVERIFY(m_dir.isValid());
    QProcess make;
    make.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                         "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                         m_dir.filePath("key.pem"), "-out", m_dir.filePath("cert.pem")});
    QVERIFY(make.waitForFinished(30000));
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
    options.reconnection = false;
    net::SocketIoManager manager(m_peer.baseUrl(), options);
    net::SocketIoSocket* socket = manager.socket("/rummy");
    QSignalSpy errors(socket, &net::SocketIoSocket::connectError);
    socket->open();
    QTRY_COMPARE(errors.size(), 1);
    QVERIFY(!socket->isConnected());
    QCOMPARE(m_peer.httpRecords().size(), size_t(0));
    QCOMPARE(m_peer.socketRecords().size(), size_t(0));
}

void TestTls::trustedCertificateWorks() {
    QSslConfiguration trusting = m_original;
    trusting.addCaCertificates(QSslCertificate::fromPath(m_dir.filePath("cert.pem")));
    QSslConfiguration::setDefaultConfiguration(trusting);

    const net::HttpResult result = post();
    QVERIFY2(result.ok(), qPrintable(result.error ? result.error->message : QString()));
    QCOMPARE(m_peer.httpRecords().at(0)["path"].get<std::string>(), std::string("//api/Baccarat/place_bet"));

    net::SocketIoManager manager(m_peer.baseUrl());
    net::SocketIoSocket* socket = manager.socket("/rummy");
    socket->open();
    QTRY_VERIFY(socket->isConnected());
}

QTEST_GUILESS_MAIN(TestTls)
#include "tst_Tls.moc"
