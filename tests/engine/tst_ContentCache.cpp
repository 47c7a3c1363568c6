/*
 * Runs the content cache against a real HTTP server on the loopback interface and a fresh
 * temporary folder, then judges it by what operations report, what lands on disk and what the
 * server was asked for. Small resource bundles are built once, described in a catalogue with their
 * size and SHA-256, and served under paths that individual tests replace with broken or newer
 * replies. Queries return shared operations that complete while the event loop runs, so a test
 * starts one, waits for it to be done, then checks success and result separately. Mounting answers
 * directly and makes a bundle's files readable through resource paths.
 */
#include "LoopbackHttpServer.h"
#include "ResourceFiles.h"
#include "support/EventWait.h"

#include "engine/content/ContentCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// One catalogue entry together with the bytes it describes. Size and hash are not stored here:
// catalogJson derives them from bytes, so a test that wants a mismatch has to serve other bytes
// than it lists.
struct TestBundle {
    QString name;
    QByteArray bytes;
    QStringList keys;
    QStringList labels;
};

// toHex writes two lower-case digits per byte, so the 32-byte digest becomes 64 characters, the
// length and case that catalogueEntriesAreChecked expects of a stored hash.
QByteArray sha256Hex(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Builds the catalogue a host would serve. Nothing is validated, so tests can also use it for
// lists that must be refused, such as one with the same bundle twice.
QByteArray catalogJson(const QList<TestBundle>& bundles) {
    QJsonArray list;
    for (const TestBundle& b : bundles) {
        list.append(QJsonObject{{"name", b.name},
                                {"size", b.bytes.size()},
                                {"sha256", QString::fromLatin1(sha256Hex(b.bytes))},
                                {"keys", QJsonArray::fromStringList(b.keys)},
                                {"labels", QJsonArray::fromStringList(b.labels)}});
    }
    return QJsonDocument(QJsonObject{{"bundles", list}}).toJson();
}

// Bytes that no compressor shrinks, so that a bundle has a known, sizeable length.
QByteArray noise(int size, quint32 seed) {
    // Uninitialized skips a fill that the loop below would overwrite anyway; each of the size
    // bytes is assigned before the array is returned.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes) {
        // The sequence depends only on the seed, with unsigned arithmetic wrapping at 32 bits.
        // Equal size and seed therefore give equal bytes, which brokenDownloadsLeaveNothing relies
        // on when its two functions each build the same bundle. The top byte is taken because the
        // low bits of such a generator repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    return bytes;
}

// Gives bare file names and leaves out subfolders. A folder that does not exist also yields an
// empty list, so an empty result means no files are there, not that the folder is.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

// Does not create parent folders, so callers run mkpath first. A short write counts as failure,
// and the file is closed when the local object goes out of scope.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Keeps the permission bits plus set-user, set-group and sticky. A path that cannot be examined
// gives 0, which makes a comparison with 0700 or 0600 fail instead of passing unnoticed.
mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// The server and the two standard bundles live for the whole run, while the cache folder is
// replaced before each test function and each data row.
class TestContentCache : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_server.isListening());
        // Both bundles carry the label Login-Home but have a key each, so a test can ask for one
        // or for both. The key is also the folder inside the bundle that resourcePath looks in.
        m_login = {"login",
                   packResources({{"LoginRegister/scene.json", R"({"scene":"login"})"}}),
                   {"LoginRegister"},
                   {"Login-Home"}};
        // The 96 KiB of noise keeps this bundle large even after packing, so its transfer can be
        // watched, shared or interrupted midway.
        m_home = {"home",
                  packResources({{"HomePage/scene.json", R"({"scene":"home"})"},
                                 {"HomePage/banner.png", noise(96 * 1024, 7)}}),
                  {"HomePage"},
                  {"Login-Home"}};
        QVERIFY2(!m_login.bytes.isEmpty() && !m_home.bytes.isEmpty(), "rcc failed");
    }

    void init() {
        // Assigning a new folder destroys the previous QTemporaryDir, which removes its files, so
        // no cached catalogue or bundle reaches the next test.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Puts back the standard replies, since an earlier test may have replaced or removed them
        // on the shared server. The request log is cleared afterwards so that counts start from
        // zero.
        serveAll({m_login, m_home});
        m_server.clearRequests();
    }

    void downloadReportsRisingProgressThenIsCached() {
        m_server.serve("/home.rcc", LoopbackHttpServer::Reply{m_home.bytes, 200, -1, 8 * 1024, 2});
        engine::ContentCache cache(m_server.url(), m_dir->path());

        auto size = cache.downloadSize("Login-Home");
        // The operation must still be pending when the call returns. Otherwise a caller could not
        // connect to its signals before they are sent, as the download below does.
        QVERIFY(!size->isDone());
        QVERIFY(finishes(size));
        QCOMPARE(size->result(), qint64(m_login.bytes.size() + m_home.bytes.size()));

        auto download = cache.download("Login-Home");
        QList<double> progress;
        connect(download.get(), &engine::ContentOperation::progressChanged, this,
                [&](double p) { progress.append(p); });
        QVERIFY(finishes(download));
        QVERIFY2(download->succeeded(), qPrintable(download->error()));
        // At least three reports are required, and each must be strictly greater than the one
        // before, so a repeated value fails as well. The first has to lie between 0 and 1, which
        // rules out a single jump to the end.
        QVERIFY(progress.size() >= 3);
        for (qsizetype i = 1; i < progress.size(); ++i)
            QVERIFY(progress[i] > progress[i - 1]);
        QVERIFY(progress.first() > 0 && progress.first() < 1);
        QCOMPARE(progress.last(), 1.0);

        // Size means what is still to be fetched: the sum of both bundles before the download, 0
        // after it.
        auto again = cache.downloadSize("Login-Home");
        QVERIFY(finishes(again));
        QCOMPARE(again->result(), qint64(0));
        QVERIFY(filesIn(m_dir->filePath("partial")).isEmpty());

        QVERIFY(cache.mount("HomePage"));
        QFile scene(engine::ContentCache::resourcePath("HomePage", "scene.json"));
        QVERIFY(scene.open(QIODevice::ReadOnly));
        QCOMPARE(scene.readAll(), QByteArray(R"({"scene":"home"})"));
    }

    void cacheSurvivesARestartWithoutFetching() {
        {
            // The inner block destroys this cache before the next one opens the same folder, which
            // stands for a restart of the program.
            engine::ContentCache cache(m_server.url(), m_dir->path());
            QVERIFY(finishes(cache.download("Login-Home")));
        }
        // Taken after the first download, so the later comparison shows that neither the catalogue
        // nor a bundle was requested again by the second cache.
        const qsizetype requests = m_server.requests().size();
        engine::ContentCache cache(m_server.url(), m_dir->path());
        auto size = cache.downloadSize("Login-Home");
        QVERIFY(finishes(size));
        QVERIFY(size->succeeded());
        QCOMPARE(size->result(), qint64(0));
        auto download = cache.download("LoginRegister");
        QVERIFY(finishes(download));
        QVERIFY(download->succeeded());
        QCOMPARE(m_server.requests().size(), requests);
        QVERIFY(cache.mount("LoginRegister"));
        // Mounts with no earlier query or download on this object, so the stored catalogue and
        // bundle must be enough for the very first call.
        engine::ContentCache straightToMount(m_server.url(), m_dir->path());
        QVERIFY(straightToMount.mount("HomePage"));
        QVERIFY(QFile::exists(engine::ContentCache::resourcePath("LoginRegister", "scene.json")));
    }

    void keysAndLabelsChooseTheirBundles_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("known");
        // Used as a bit mask: bit 1 adds the login bundle and bit 2 the home bundle, so 3 expects
        // the sum of both sizes and 0 expects nothing.
        QTest::addColumn<int>("bundles"); // 1 login, 2 home, 3 both
        QTest::newRow("label") << "Login-Home" << true << 3;
        QTest::newRow("login key") << "LoginRegister" << true << 1;
        QTest::newRow("home key") << "HomePage" << true << 2;
        QTest::newRow("unknown") << "PointTable" << false << 0;
        QTest::newRow("bundle name is no key") << "home" << false << 0;
    }
    void keysAndLabelsChooseTheirBundles() {
        QFETCH(QString, key);
        QFETCH(bool, known);
        QFETCH(int, bundles);
        engine::ContentCache cache(m_server.url(), m_dir->path());
        auto size = cache.downloadSize(key);
        QVERIFY(finishes(size));
        QCOMPARE(size->succeeded(), known);
        const qint64 expected =
            ((bundles & 1) ? m_login.bytes.size() : 0) + ((bundles & 2) ? m_home.bytes.size() : 0);
        // Holds for failed lookups too: an unknown key gives an error and a result of 0, so the
        // result alone cannot tell "nothing to fetch" from "no such key".
        QCOMPARE(size->result(), expected);
        if (!known) {
            QVERIFY(!size->error().isEmpty());
            auto download = cache.download(key);
            QVERIFY(finishes(download));
            QVERIFY(!download->succeeded());
            QVERIFY(!cache.mount(key));
        }
    }

    void brokenDownloadsLeaveNothing_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("announced");
        // The same size and seed as the bundle that the test function lists, so these are exactly
        // the bytes the catalogue promises.
        const QByteArray good = noise(64 * 1024, 3);
        QByteArray flipped = good;
        // Changes one byte and keeps the length, leaving the hash as the only way to notice it.
        flipped[100] = char(flipped[100] ^ 0x55);
        QTest::newRow("hash mismatch") << flipped << 200 << qint64(-1);
        // Sends 32768 bytes while announcing 65536, as when a connection ends early.
        QTest::newRow("truncated") << good.left(good.size() / 2) << 200 << qint64(good.size());
        // The first 65536 bytes are right and five more follow, so the surplus itself has to cause
        // the refusal.
        QTest::newRow("longer than listed") << good + "extra" << 200 << qint64(-1);
        QTest::newRow("empty") << QByteArray() << 200 << qint64(-1);
        QTest::newRow("not found") << QByteArray("missing") << 404 << qint64(-1);
        // The body is correct here, so only the status can make the download fail.
        QTest::newRow("server error") << good << 500 << qint64(-1);
    }
    void brokenDownloadsLeaveNothing() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(qint64, announced);
        const TestBundle listed{"game", noise(64 * 1024, 3), {"PointTable"}, {}};
        m_server.serve("/catalog.json", catalogJson({listed}));
        m_server.serve("/game.rcc", LoopbackHttpServer::Reply{body, status, announced, 16 * 1024, 1});
        engine::ContentCache cache(m_server.url(), m_dir->path());

        // Has to be registered before the call that logs. QTest also fails the test if the
        // expected warning never arrives, so this line checks the logging as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Content:"));
        auto download = cache.download("PointTable");
        QVERIFY(finishes(download));
        QVERIFY(!download->succeeded());
        QVERIFY(!download->error().isEmpty());
        QVERIFY(filesIn(m_dir->filePath("bundles")).isEmpty());
        QVERIFY(filesIn(m_dir->filePath("partial")).isEmpty());

        // The full size must still be reported as outstanding, which shows that no part of the
        // broken reply was counted as cached.
        auto size = cache.downloadSize("PointTable");
        QVERIFY(finishes(size));
        QCOMPARE(size->result(), qint64(listed.bytes.size()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("missing or damaged"));
        QVERIFY(!cache.mount("PointTable"));
    }

    // A host that lists the very bytes it serves: the hash matches, the structure is bent.
    void malformedBundlesAreRefusedAndLeaveNothing_data() {
        QTest::addColumn<QByteArray>("bundle");
        const QByteArray login = m_login.bytes;
        // The rows overwrite single big-endian fields. Offset 8 of the header holds where the tree
        // starts. Ten bytes into a tree entry, a folder keeps the index of its first child and a
        // file keeps its data offset, so writing 2 into entry 2 makes LoginRegister its own child,
        // and 0x7fff0000 sends scene.json far beyond the end.
        const ResourceLayout layout(login);
        // root, content, LoginRegister, scene.json
        QTest::newRow("tree past the end") << patched(login, 8, bigEndian32(quint32(login.size())));
        QTest::newRow("folder in itself") << patched(login, layout.node(2) + 10, bigEndian32(2));
        QTest::newRow("data past the end") << patched(login, layout.node(3) + 10, bigEndian32(0x7fff0000));
        // Five thousand equal bytes compress well, so this file is stored as a zstd frame, unlike
        // a file too small to gain from it.
        const QByteArray packed = packResources({{"PointTable/strip.txt", QByteArray(5000, 'x')}});
        // Start of the data section plus the file's own data offset. A stored block opens with a
        // 4-byte length and the 4-byte zstd magic, so block + 8 is where the frame header begins.
        // The replacement is given an explicit length of 9 because it contains zero bytes.
        const qint64 block =
            ResourceLayout(packed).data + ResourceLayout::read32(packed, ResourceLayout(packed).node(3) + 10);
        // Its zstd frame claims 9 EB: the resource system would allocate that on the first read.
        QTest::newRow("file claims too much unpacked")
            << patched(packed, block + 8, QByteArray("\xe0\0\0\0\0\0\0\0\x7f", 9));
    }
    void malformedBundlesAreRefusedAndLeaveNothing() {
        QFETCH(QByteArray, bundle);
        const TestBundle listed{"game", bundle, {"PointTable"}, {}};
        m_server.serve("/catalog.json", catalogJson({listed}));
        m_server.serve("/game.rcc", bundle);
        engine::ContentCache cache(m_server.url(), m_dir->path());

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Content: bundle game is no sound resource file: "));
        auto download = cache.download("PointTable");
        QVERIFY(finishes(download));
        QVERIFY(!download->succeeded());
        // The reason must reach the caller through the operation, not only the log, since code
        // that waits on a download sees just its error text.
        QVERIFY2(download->error().contains("no sound resource file"), qPrintable(download->error()));
        QVERIFY(filesIn(m_dir->filePath("bundles")).isEmpty());
        QVERIFY(filesIn(m_dir->filePath("partial")).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("missing or damaged"));
        QVERIFY(!cache.mount("PointTable"));
    }

    // As a client that checked only the hash left it: cached, and listed in the cached catalogue. It is
    // checked before its first use at every start, deleted, and downloaded again once the host has a
    // sound one.
    void malformedCachedBundleIsDeletedBeforeUse_data() {
        QTest::addColumn<bool>("mountFirst");
        QTest::newRow("boot mounts it") << true;
        QTest::newRow("boot asks its size") << false;
    }
    void malformedCachedBundleIsDeletedBeforeUse() {
        QFETCH(bool, mountFirst);
        // Entry 2 is the HomePage folder, made to name itself as its first child. The length stays
        // the same, and the entry below lists the size and hash of these bent bytes, so neither of
        // those gives the damage away.
        const QByteArray bent =
            patched(m_home.bytes, ResourceLayout(m_home.bytes).node(2) + 10, bigEndian32(2));
        const TestBundle listed{"home", bent, m_home.keys, m_home.labels};
        // Catalogue and bundle are put in place before the cache object exists, so it finds them
        // as it would find its own files from an earlier run.
        QVERIFY(QDir().mkpath(m_dir->filePath("bundles")));
        QVERIFY(writeFile(m_dir->filePath("catalog.json"), catalogJson({m_login, listed})));
        QVERIFY(writeFile(m_dir->filePath("bundles/home.rcc"), bent));

        engine::ContentCache cache(m_server.url(), m_dir->path());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Content: bundle home is no sound resource file "
                                                "\\(.+\\) and was deleted$"));
        // Mounting logs two warnings, one for the deletion and one for the refused mount, while
        // asking the size logs only the first. Whichever call comes first has to trigger the
        // check.
        if (mountFirst) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Content not mounted, bundle home is no sound"));
            QVERIFY(!cache.mount("HomePage"));
        } else {
            auto size = cache.downloadSize("HomePage");
            QVERIFY(finishes(size));
            QCOMPARE(size->result(), qint64(bent.size()));
        }
        QVERIFY(!QFile::exists(m_dir->filePath("bundles/home.rcc")));
        QVERIFY(!QFile::exists(engine::ContentCache::resourcePath("HomePage", "scene.json")));

        // The stored catalogue still carries the hash of the bent bytes, which the host's sound
        // bundle cannot match. The update replaces that entry, and since login is unchanged the
        // count is 1.
        auto update = cache.checkForUpdates();
        QVERIFY(finishes(update));
        QCOMPARE(update->result(), qint64(1));
        QVERIFY(finishes(cache.download("HomePage")));
        QVERIFY(cache.mount("HomePage"));
        QFile scene(engine::ContentCache::resourcePath("HomePage", "scene.json"));
        QVERIFY(scene.open(QIODevice::ReadOnly));
        QCOMPARE(scene.readAll(), QByteArray(R"({"scene":"home"})"));
    }

    void foldersAndFilesAreOwnerOnlyUnderAnOpenUmask() {
        const QString folder = m_dir->filePath("data/content");
        // A umask of 0 removes nothing from requested modes, so tight permissions can only come
        // from the cache itself. The umask belongs to the whole process and has to be put back.
        const mode_t previous = ::umask(0);
        // The outcome is kept in a variable because a failing QVERIFY returns from the function at
        // once, which would skip restoring the umask and affect later tests.
        bool downloaded = false;
        {
            engine::ContentCache cache(m_server.url(), folder);
            auto download = cache.download("Login-Home");
            downloaded = finishes(download) && download->succeeded();
        }
        ::umask(previous);
        QVERIFY(downloaded);
        // Neither data nor data/content existed before, so the parent folder that the cache had to
        // create is held to the same rule as its own folders.
        for (const QString& made :
             {m_dir->filePath("data"), folder, folder + "/bundles", folder + "/partial"})
            QCOMPARE(modeOf(made), mode_t(0700));
        for (const QString& made :
             {folder + "/catalog.json", folder + "/bundles/login.rcc", folder + "/bundles/home.rcc"})
            QCOMPARE(modeOf(made), mode_t(0600));
    }

    void foldersAnOlderClientLeftOpenAreClosed() {
        QVERIFY(QDir().mkpath(m_dir->filePath("bundles")));
        // QTemporaryDir creates its folder for the owner only, so it must be opened up first. In
        // Qt's flags 0x7777 grants read, write and execute to owner, user, group and others.
        for (const QString& folder : {m_dir->path(), m_dir->filePath("bundles")})
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
        // Constructing the cache is enough to close the folders; no query or download follows
        // before the modes are checked.
        engine::ContentCache cache(m_server.url(), m_dir->path());
        QCOMPARE(modeOf(m_dir->path()), mode_t(0700));
        QCOMPARE(modeOf(m_dir->filePath("bundles")), mode_t(0700));
    }

    void damagedCachedBundleIsNotUsed() {
        {
            engine::ContentCache cache(m_server.url(), m_dir->path());
            QVERIFY(finishes(cache.download("HomePage")));
        }
        QFile file(m_dir->filePath("bundles/home.rcc"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Overwrites four bytes in the middle without changing the length, so comparing sizes
        // would not reveal it. The file is closed before the cache opens, which flushes the change
        // to disk.
        file.seek(file.size() / 2);
        file.write("XXXX");
        file.close();

        engine::ContentCache cache(m_server.url(), m_dir->path());
        auto size = cache.downloadSize("HomePage");
        QVERIFY(finishes(size));
        QCOMPARE(size->result(), qint64(m_home.bytes.size()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("missing or damaged"));
        QVERIFY(!cache.mount("HomePage"));
        // Without a new catalogue, a plain download must replace the damaged file, and the same
        // cache object can then mount what it refused a moment ago.
        QVERIFY(finishes(cache.download("HomePage")));
        QVERIFY(cache.mount("HomePage"));
    }

    void concurrentDownloadsShareOneFetch() {
        m_server.serve("/home.rcc", LoopbackHttpServer::Reply{m_home.bytes, 200, -1, 16 * 1024, 2});
        engine::ContentCache cache(m_server.url(), m_dir->path());
        // Both calls are made before the event loop runs again, so they overlap from the start.
        // The label needs home as well as login, yet home and the catalogue may each be requested
        // only once.
        auto first = cache.download("HomePage");
        auto second = cache.download("Login-Home");
        QVERIFY(finishes(first));
        QVERIFY(finishes(second));
        QVERIFY(first->succeeded());
        QVERIFY(second->succeeded());
        QCOMPARE(m_server.requestCount("/home.rcc"), 1);
        QCOMPARE(m_server.requestCount("/catalog.json"), 1);
    }

    void catalogueUpdateReplacesChangedBundles() {
        {
            engine::ContentCache cache(m_server.url(), m_dir->path());
            QVERIFY(finishes(cache.download("Login-Home")));
        }
        engine::ContentCache cache(m_server.url(), m_dir->path());
        auto same = cache.checkForUpdates();
        QVERIFY(finishes(same));
        QVERIFY(same->succeeded());
        QCOMPARE(same->result(), qint64(0));

        // Keeps the name, key and label and changes only the bytes, so the new hash and size are
        // what mark the bundle as changed.
        TestBundle newHome = m_home;
        newHome.bytes = packResources({{"HomePage/scene.json", R"({"scene":"home v2"})"}});
        serveAll({m_login, newHome});
        auto update = cache.checkForUpdates();
        QVERIFY(finishes(update));
        QVERIFY(update->succeeded());
        QCOMPARE(update->result(), qint64(1));

        auto homeSize = cache.downloadSize("HomePage");
        auto loginSize = cache.downloadSize("LoginRegister");
        QVERIFY(finishes(homeSize));
        QVERIFY(finishes(loginSize));
        // After the update the old home file no longer counts as cached and its new size is due,
        // while the untouched login bundle stays at 0.
        QCOMPARE(homeSize->result(), qint64(newHome.bytes.size()));
        QCOMPARE(loginSize->result(), qint64(0));

        QVERIFY(finishes(cache.download("HomePage")));
        QVERIFY(cache.mount("HomePage"));
        QFile scene(engine::ContentCache::resourcePath("HomePage", "scene.json"));
        QVERIFY(scene.open(QIODevice::ReadOnly));
        QCOMPARE(scene.readAll(), QByteArray(R"({"scene":"home v2"})"));

        // The next start reads the updated catalogue from the cache.
        engine::ContentCache restarted(m_server.url(), m_dir->path());
        // A total of 0 for the label means both bundles on disk match the stored catalogue; had
        // the old one been kept, the new home file would not fit its hash.
        auto size = restarted.downloadSize("Login-Home");
        QVERIFY(finishes(size));
        QCOMPARE(size->result(), qint64(0));
    }

    void unreadableHostCatalogueChangesNothing_data() {
        QTest::addColumn<QByteArray>("catalog");
        QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>");
        // Valid JSON whose member is called bundle instead of bundles, so the list is absent
        // rather than empty.
        QTest::newRow("no list") << QByteArray(R"({"bundle": []})");
        QTest::newRow("path in name") << QByteArray(
            R"({"bundles": [{"name": "../evil", "size": 1, "sha256": ")" + QByteArray(64, 'a') + R"("}]})");
        // Valid JSON, but past the size any catalogue may have: cut off while it arrives.
        QTest::newRow("too large") << catalogJson({m_login, m_home}) + QByteArray(5 << 20, ' ');
    }
    void unreadableHostCatalogueChangesNothing() {
        QFETCH(QByteArray, catalog);
        engine::ContentCache cache(m_server.url(), m_dir->path());
        // Stores a good catalogue and bundle first, so that the checks after the failed update can
        // show that both are still in use.
        QVERIFY(finishes(cache.download("HomePage")));
        m_server.serve("/catalog.json", catalog);

        auto update = cache.checkForUpdates();
        QVERIFY(finishes(update));
        QVERIFY(!update->succeeded());
        auto size = cache.downloadSize("HomePage");
        QVERIFY(finishes(size));
        QCOMPARE(size->result(), qint64(0));
        QVERIFY(cache.mount("HomePage"));
    }

    void missingCatalogueFailsEveryQuery() {
        // The folder is new as well, so there is no stored catalogue to fall back on. The next
        // init serves the file again.
        m_server.remove("/catalog.json");
        engine::ContentCache cache(m_server.url(), m_dir->path());
        // Both operations start before the loop runs, so each has to be told of the failed
        // catalogue request rather than only the first.
        auto load = cache.loadCatalog();
        auto size = cache.downloadSize("HomePage");
        QVERIFY(finishes(load));
        QVERIFY(finishes(size));
        QVERIFY(!load->succeeded());
        QVERIFY(!size->succeeded());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no catalogue"));
        QVERIFY(!cache.mount("HomePage"));
    }

    void localContentSkipsEverything() {
        const qsizetype requests = m_server.requests().size();
        engine::ContentCache cache(QUrl("http://127.0.0.1:9"), m_dir->path());
        // Set before any query. AnyScene is in no catalogue and the cache is not pointed at
        // m_server, so success can only come from local mode. The operations must still complete
        // later, not inside the call.
        cache.setLocalContent(true);
        auto size = cache.downloadSize("AnyScene");
        auto download = cache.download("AnyScene");
        auto update = cache.checkForUpdates();
        QVERIFY(!size->isDone());
        QVERIFY(finishes(size));
        QVERIFY(finishes(download));
        QVERIFY(finishes(update));
        QVERIFY(size->succeeded() && download->succeeded() && update->succeeded());
        QCOMPARE(size->result(), qint64(0));
        QVERIFY(cache.mount("AnyScene"));
        QCOMPARE(m_server.requests().size(), requests);
        QVERIFY(!QFile::exists(m_dir->filePath("catalog.json")));
    }

    void closingTheCacheEndsItsDownloads() {
        m_server.serve("/home.rcc", LoopbackHttpServer::Reply{m_home.bytes, 200, -1, 1024, 20});
        // Declared outside the block so that the operation outlives its cache and can be examined
        // afterwards.
        std::shared_ptr<engine::ContentOperation> download;
        {
            engine::ContentCache cache(m_server.url(), m_dir->path());
            download = cache.download("HomePage");
            // Waits until some data has arrived, so that the cache is closed in the middle of a
            // transfer and not before it began.
            QVERIFY(QTest::qWaitFor([&] { return download->progress() > 0; }, support::EventWaitMs));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("content cache closed"));
        }
        // The event loop does not run between the end of the block and this check, so destroying
        // the cache must itself finish the operation and remove the partial file.
        QVERIFY(download->isDone());
        QVERIFY(!download->succeeded());
        QVERIFY(filesIn(m_dir->filePath("partial")).isEmpty());
        QVERIFY(filesIn(m_dir->filePath("bundles")).isEmpty());
    }

    void leftoverPartialFilesAreCleared() {
        QVERIFY(QDir().mkpath(m_dir->filePath("partial")));
        QFile leftover(m_dir->filePath("partial/home.rcc"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("half");
        leftover.close();
        // The constructor alone must clear the leftover, as no operation is started.
        engine::ContentCache cache(m_server.url(), m_dir->path());
        QVERIFY(!QFile::exists(leftover.fileName()));
    }

    void catalogueEntriesAreChecked_data() {
        QTest::addColumn<QString>("name");
        // A JSON value rather than a number, so that a row can pass text as the size.
        QTest::addColumn<QJsonValue>("size");
        QTest::addColumn<QString>("sha");
        QTest::addColumn<bool>("valid");
        const QString sha(64, u'a');
        // Dots, hyphens, underscores and digits are allowed inside a name. The rows below refuse a
        // leading dot, two dots in a row and either kind of slash, because the name becomes part
        // of a file path.
        QTest::newRow("valid") << "home-v2.1_x" << QJsonValue(10) << sha << true;
        QTest::newRow("upper-case hash") << "home" << QJsonValue(10) << QString(64, u'A') << true;
        QTest::newRow("parent folder") << ".." << QJsonValue(10) << sha << false;
        QTest::newRow("path") << "a/b" << QJsonValue(10) << sha << false;
        QTest::newRow("backslash") << "a\\b" << QJsonValue(10) << sha << false;
        QTest::newRow("hidden") << ".home" << QJsonValue(10) << sha << false;
        QTest::newRow("double dot inside") << "a..b" << QJsonValue(10) << sha << false;
        QTest::newRow("empty name") << "" << QJsonValue(10) << sha << false;
        QTest::newRow("negative size") << "home" << QJsonValue(-1) << sha << false;
        QTest::newRow("fractional size") << "home" << QJsonValue(1.5) << sha << false;
        QTest::newRow("text size") << "home" << QJsonValue("10") << sha << false;
        QTest::newRow("short hash") << "home" << QJsonValue(10) << QString(63, u'a') << false;
        QTest::newRow("not hex") << "home" << QJsonValue(10) << QString(64, u'g') << false;
    }
    void catalogueEntriesAreChecked() {
        QFETCH(QString, name);
        QFETCH(QJsonValue, size);
        QFETCH(QString, sha);
        QFETCH(bool, valid);
        // There is no labels member, and the valid rows still have to parse, so labels are
        // optional.
        const QJsonObject entry{{"name", name}, {"size", size}, {"sha256", sha}, {"keys", QJsonArray{"K"}}};
        const QByteArray json = QJsonDocument(QJsonObject{{"bundles", QJsonArray{entry}}}).toJson();
        QString error;
        const auto catalog = engine::ContentCatalog::parse(json, &error);
        QCOMPARE(catalog.has_value(), valid);
        QCOMPARE(error.isEmpty(), valid);
        if (valid) {
            // A hash given in capitals is stored in lower case, the form sha256Hex produces, so
            // that the two can be compared byte for byte.
            QCOMPARE(catalog->bundles().value(0).sha256, sha.toLower().toLatin1());
            QCOMPARE(catalog->bundlesFor("K").size(), 1);
        }
    }

    void duplicateBundleNamesAreRefused() {
        // The two entries are identical in every field, so the repeated name is refused even when
        // there is no conflict between them.
        const TestBundle b{"home", "x", {"HomePage"}, {}};
        QString error;
        QVERIFY(!engine::ContentCatalog::parse(catalogJson({b, b}), &error));
        QVERIFY(error.contains("twice"));
    }

private:
    // Each bundle is served at its name plus .rcc, for example /home.rcc. Paths served earlier are
    // not withdrawn, only replaced when the name is the same.
    void serveAll(const QList<TestBundle>& bundles) {
        m_server.serve("/catalog.json", catalogJson(bundles));
        for (const TestBundle& b : bundles)
            m_server.serve("/" + b.name + ".rcc", b.bytes);
    }

    // Network I/O is real: wait for the operation while the event loop runs.
    static bool finishes(const std::shared_ptr<engine::ContentOperation>& op) {
        // Returns false when the time runs out. True means done, not successful, so callers that
        // care also check succeeded.
        return QTest::qWaitFor([&] { return op->isDone(); }, support::EventWaitMs);
    }

    LoopbackHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    TestBundle m_login;
    TestBundle m_home;
};

// Gives the tests an event loop without needing a display.
QTEST_GUILESS_MAIN(TestContentCache)
#include "tst_ContentCache.moc"
