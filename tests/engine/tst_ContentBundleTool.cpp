/*
 * Runs the CMake packing script as a separate process and follows its output to the end. A folder
 * is packed into a bundle and an entry, entries are joined into a catalogue, and a loopback server
 * offers both to a ContentCache, which downloads and mounts them. All files live under one
 * temporary directory, with a subfolder for each step.
 */
#include "LoopbackHttpServer.h"
#include "support/EventWait.h"

#include "engine/content/ContentCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The bundle tool (cmake/ContentBundle.cmake run as a script) packs a folder into a bundle whose
// catalogue entry the content cache accepts, and whose files read back once mounted.
class TestContentBundleTool : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A skip or failure here keeps the tests below from running, so they can rely on the script,
    // cmake, the directory and the server being there.
    void initTestCase() {
        const QString source = qEnvironmentVariable("CLIENT_SOURCE_DIR");
        if (source.isEmpty())
            QSKIP("CLIENT_SOURCE_DIR is set when run by CTest");
        m_script = source + "/cmake/ContentBundle.cmake";
        m_cmake = QStandardPaths::findExecutable("cmake");
        QVERIFY(QFile::exists(m_script));
        QVERIFY(!m_cmake.isEmpty());
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.isListening());
    }

    void packsAFolderIntoAMountableBundle() {
        writeFile("in/HomePage/scene.json", R"({"scene":"home"})");
        // The characters & < > have a meaning in XML, which rcc's input file is written in, so
        // this name only survives if the script escapes it.
        writeFile("in/HomePage/odd & <name>.json", "odd");
        writeFile("in/LoginRegister/scene.json", R"({"scene":"login"})");
        QCOMPARE(runScript({"-DACTION=pack", "-DNAME=login-home", "-DDIRECTORY=" + m_dir.filePath("in"),
                            "-DOUTPUT_DIRECTORY=" + m_dir.filePath("out"), "-DRCC=" + rccTool(),
                            "-DKEYS=LoginRegister|HomePage", "-DLABELS=Login-Home"}),
                 0);

        const QByteArray rcc = readFile("out/login-home.rcc");
        const QJsonObject entry = QJsonDocument::fromJson(readFile("out/login-home.json")).object();
        QCOMPARE(entry.value("name").toString(), QString("login-home"));
        // Size and hash are compared with the bundle's real bytes. The keys passed with "|"
        // between them must come out as an array in the same order.
        QCOMPARE(entry.value("size").toInteger(), rcc.size());
        QCOMPARE(entry.value("sha256").toString().toLatin1(),
                 QCryptographicHash::hash(rcc, QCryptographicHash::Sha256).toHex());
        QCOMPARE(entry.value("keys").toArray(), QJsonArray({"LoginRegister", "HomePage"}));
        QCOMPARE(entry.value("labels").toArray(), QJsonArray({"Login-Home"}));

        QCOMPARE(runScript({"-DACTION=catalog", "-DOUTPUT=" + m_dir.filePath("out/catalog.json"),
                            "-DENTRIES=" + m_dir.filePath("out/login-home.json")}),
                 0);
        // The cache gets only the server's base URL, so catalogue and bundle have to be served
        // directly under it, by these names.
        m_server.serve("/catalog.json", readFile("out/catalog.json"));
        m_server.serve("/login-home.rcc", rcc);

        engine::ContentCache cache(m_server.url(), m_dir.filePath("cache"));
        auto download = cache.download("Login-Home");
        // Server and cache share this thread, so the wait has to run the event loop for the
        // requests to be answered.
        QVERIFY(QTest::qWaitFor([&] { return download->isDone(); }, support::EventWaitMs));
        QVERIFY2(download->succeeded(), qPrintable(download->error()));
        // The download goes by label, mounting by key. Mounting HomePage also makes
        // LoginRegister's files readable, as both are in the one bundle.
        QVERIFY(cache.mount("HomePage"));
        QFile scene(engine::ContentCache::resourcePath("HomePage", "scene.json"));
        QVERIFY(scene.open(QIODevice::ReadOnly));
        QCOMPARE(scene.readAll(), QByteArray(R"({"scene":"home"})"));
        QVERIFY(QFile::exists(engine::ContentCache::resourcePath("HomePage", "odd & <name>.json")));
        QVERIFY(QFile::exists(engine::ContentCache::resourcePath("LoginRegister", "scene.json")));
    }

    void refusesANameThatIsAPath() {
        writeFile("in2/HomePage/scene.json", "{}");
        QVERIFY(runScript({"-DACTION=pack", "-DNAME=../evil", "-DDIRECTORY=" + m_dir.filePath("in2"),
                           "-DOUTPUT_DIRECTORY=" + m_dir.filePath("out2"), "-DRCC=" + rccTool()}) != 0);
        // From out2, the name "../evil" would lead to evil.rcc right in the temporary directory,
        // so that is where to look.
        QVERIFY(!QFile::exists(m_dir.filePath("evil.rcc")));
    }

private:
    static QString rccTool() { return QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc"; }

    // Gives the script's exit code, or -1 when cmake doesn't start, crashes or takes over a
    // minute. The definitions go before -P because cmake only passes on those that precede it.
    int runScript(QStringList definitions) {
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        cmake.start(m_cmake, definitions << "-P" << m_script);
        if (!cmake.waitForFinished(60000))
            return -1;
        if (cmake.exitCode() != 0)
            qInfo().noquote() << cmake.readAll();
        return cmake.exitStatus() == QProcess::NormalExit ? cmake.exitCode() : -1;
    }

    void writeFile(const QString& path, const QByteArray& bytes) {
        const QString full = m_dir.filePath(path);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing file reads as empty, which then fails the comparisons in the calling test.
    QByteArray readFile(const QString& path) {
        QFile file(m_dir.filePath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    LoopbackHttpServer m_server;
    QString m_script;
    QString m_cmake;
};

QTEST_GUILESS_MAIN(TestContentBundleTool)
#include "tst_ContentBundleTool.moc"
