#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the built client binary headless, as CI and a person at a terminal do.
class ClientTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scriptRunsAndExitsCleanly();
    void failingCommandExitsNonZero();
    void badCommandLineIsRefused();

private:
    // Runs the client with arguments; returns its exit code and what it printed.
    int run(const QStringList& arguments, QString& printed, const QByteArray& input = {});

    QString m_binary;
    QTemporaryDir m_folder;
};

void ClientTest::initTestCase() {
    m_binary = qEnvironmentVariable("CLIENT_BINARY_DIR") + "/app/client";
    QVERIFY2(QFile::exists(m_binary), qPrintable("no client binary at " + m_binary));
    QVERIFY(m_folder.isValid());
}

int ClientTest::run(const QStringList& arguments, QString& printed, const QByteArray& input) {
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    client.setProcessEnvironment(environment);
    client.start(m_binary, arguments);
    if (!client.waitForStarted(10000))
        return -1;
    client.write(input);
    client.closeWriteChannel();
    if (!client.waitForFinished(60000))
        return -2;
    printed = QString::fromUtf8(client.readAllStandardOutput());
    return client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -3;
}

void ClientTest::scriptRunsAndExitsCleanly() {
    const QString settings = m_folder.filePath("deploy.ini");
    QFile ini(settings);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[deployment]\nadmin_host=http://127.0.0.1:9/\nlocal_content=true\n");
    ini.close();
    const QString shot = m_folder.filePath("start.png");
    const QString script = m_folder.filePath("script.txt");
    QFile commands(script);
    QVERIFY(commands.open(QIODevice::WriteOnly));
    commands.write(
        QString("dump\ntap Canvas/Title\nadvance 0.5\nscreenshot \"%1\"\nquit\ndump\n").arg(shot).toUtf8());
    commands.close();
    const QString data = m_folder.filePath("data");

    QString printed;
    QCOMPARE(run({"--headless", "--script", script, "--settings", settings, "--data", data}, printed), 0);
    const QStringList lines = printed.trimmed().split('\n');
    QCOMPARE(lines.size(), 5);
    for (const QString& line : lines)
        QVERIFY2(line.startsWith("ok "), qPrintable(line));
    QVERIFY(lines[0].contains("\"name\":\"Title\""));
    QCOMPARE(QImage(shot).size(), QSize(1280, 720));
    QVERIFY(QFile::exists(QDir(data).filePath("prefs.ini")));
}

void ClientTest::failingCommandExitsNonZero() {
    QString printed;
    QCOMPARE(run({"--headless", "--data", m_folder.filePath("data2")}, printed,
                 "advance 0.1\ntap Canvas/Nothing\ndump\n"),
             1);
    QCOMPARE(printed.trimmed().split('\n'),
             (QStringList{"ok advance 0.1", "error tap no object Canvas/Nothing"}));
}

void ClientTest::badCommandLineIsRefused() {
    QString printed;
    QCOMPARE(run({"--headless", "--no-such-option"}, printed), 2);
    QCOMPARE(run({"--script", m_folder.filePath("x.txt")}, printed), 2);
}

QTEST_GUILESS_MAIN(ClientTest)
#include "tst_client.moc"
