/*
 * Drives the static preference store against an ini file in a temporary folder and checks what
 * survives a kill, how odd keys and values come back, and which modes the file gets. The binary
 * has two roles: main() runs the tests or, when started with --child, becomes a writer process.
 * That writer prints "saved" once its save has returned and then blocks; the parent waits for the
 * word and kills it, so the values can reach the parent through the file alone. The store is
 * shared by the whole process, so cleanup() closes it and removes the file before the next test.
 */
#include "engine/platform/PreferenceStore.h"
#include "support/EventWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

namespace {

// Keeps the permission, setuid, setgid and sticky bits and drops the file type, so a regular
// file's 0100600 becomes 0600. A failed stat gives 0, which matches none of the expected modes, so
// a missing file fails the comparison.
mode_t modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// Child mode: store the given pairs, save, report, then wait to be killed.
int runChild(const QStringList& args) {
    const QString path = args.value(0);
    if (!engine::PreferenceStore::open(path))
        return 2;
    // Index 0 is the path, so pairs start at 1. The bound needs a value after each key: a path and
    // two pairs make five entries and i takes 1 and 3, while a key left without a value is
    // skipped.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2)
        engine::PreferenceStore::setString(args[i], args[i + 1]);
    if (!engine::PreferenceStore::save())
        return 3;
    std::puts("saved");
    // Stdout is a pipe here and therefore buffered in blocks. Without the flush the word would
    // stay in this process while getchar() blocks, and the parent would time out.
    std::fflush(stdout);
    // Keeps the store open and the process alive until the kill, so neither close() nor a normal
    // exit gets a chance to write what save() left out.
    std::getchar();
    return 0;
}

} // namespace

class TestPreferenceStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QVERIFY(m_dir.isValid());
        // The prefs folder is not created here, so the first open() has to make it. cleanup()
        // removes the file but leaves the folder.
        m_path = m_dir.filePath("prefs/settings.ini");
    }
    void cleanup() {
        engine::PreferenceStore::close();
        QFile::remove(m_path);
    }

    // The rows first vary the value under a plain key, then the key with a plain value. They pick
    // text that an ini file could take for its own syntax: separators, quotes, line breaks,
    // section headers and escapes.
    void survivesKillRightAfterSave_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "wallet"
                               << "1250.50";
        QTest::newRow("empty value") << "music"
                                     << "";
        QTest::newRow("unicode") << "name" << QString::fromUtf8("Ravi \u20b9 \u0930\u0935\u093f");
        QTest::newRow("commas and quotes") << "share_text"
                                           << "Join, \"now\", and win";
        QTest::newRow("line breaks") << "msg"
                                     << "one\ntwo\r\nthree";
        // QSettings uses a leading @Variant( to mark a serialized value, so this text must come
        // back as the plain string it was.
        QTest::newRow("variant-looking text") << "token"
                                              << "@Variant(\\0\\0\\0\\x7f)";
        QTest::newRow("ini syntax in value") << "x"
                                             << "[General]\nkey=value;";
        QTest::newRow("slash in key") << "a/b//c"
                                      << "1";
        QTest::newRow("backslash in key") << "a\\b"
                                          << "2";
        // The percent sequence must not be decoded on the way back, or this key would turn into
        // "a/b".
        QTest::newRow("escape-looking key") << "a%2Fb"
                                            << "3";
        QTest::newRow("scene-like key") << "Join_Table(Pool)"
                                        << "4";
        QTest::newRow("key with spaces and equals") << " k = v "
                                                    << "5";
        QTest::newRow("ini words as keys") << "General"
                                           << "6";
        QTest::newRow("ini syntax in key") << "[x];#y"
                                           << "7";
    }
    void survivesKillRightAfterSave() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The second pair shows that an awkward key or value does not damage its neighbour in the
        // file.
        runChildAndKill({key, value, "other", "kept"});

        QVERIFY(engine::PreferenceStore::open(m_path));
        // Checked apart from the value because a missing key also reads as empty text, so the
        // "empty value" row would pass without it.
        QVERIFY(engine::PreferenceStore::has(key));
        QCOMPARE(engine::PreferenceStore::getString(key), value);
        QCOMPARE(engine::PreferenceStore::getString("other"), QString("kept"));
    }

    void missingOrNullReadsTheEmptyText_data() {
        QTest::addColumn<bool>("onFile");
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("reopened");
        QTest::newRow("never written") << true << false << QString() << false;
        QTest::newRow("never written, memory only") << false << false << QString() << false;
        QTest::newRow("written empty") << true << true << QString("") << false;
        QTest::newRow("written null") << true << true << QString() << false;
        QTest::newRow("written null, read back from the file") << true << true << QString() << true;
    }
    // QString's == does not tell null from empty; a null text goes out as null in a payload, so the
    // check is on isNull itself.
    void missingOrNullReadsTheEmptyText() {
        QFETCH(bool, onFile);
        QFETCH(bool, write);
        QFETCH(QString, written);
        QFETCH(bool, reopened);
        if (onFile)
            QVERIFY(engine::PreferenceStore::open(m_path));
        if (write)
            engine::PreferenceStore::setString("id", written);
        // No save() comes before this, so in the read-back row the value has to reach the file
        // through setString() or close() alone.
        if (reopened)
            reopen();
        // The write flag doubles as the expected answer: a key set to null or empty text still
        // exists.
        QCOMPARE(engine::PreferenceStore::has("id"), write);
        const QString value = engine::PreferenceStore::getString("id");
        QVERIFY(value.isEmpty());
        QVERIFY(!value.isNull());
    }

    void keysAreCaseSensitive() {
        QVERIFY(engine::PreferenceStore::open(m_path));
        engine::PreferenceStore::setString("wallet", "1");
        engine::PreferenceStore::setString("Wallet", "2");
        QVERIFY(engine::PreferenceStore::save());
        reopen();
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QString("1"));
        QCOMPARE(engine::PreferenceStore::getString("Wallet"), QString("2"));
    }

    void emptyKeyNeverTouchesOtherValues() {
        QVERIFY(engine::PreferenceStore::open(m_path));
        engine::PreferenceStore::setString("id", "7");
        // In QSettings, removing the empty key clears the whole current group. The check on "id"
        // after the reopen would catch such a spill.
        engine::PreferenceStore::setString("", "x");
        engine::PreferenceStore::deleteKey("");
        QVERIFY(engine::PreferenceStore::save());
        QVERIFY(!engine::PreferenceStore::has(""));
        reopen();
        QCOMPARE(engine::PreferenceStore::getString("id"), QString("7"));
    }

    void deleteKeyRemovesOnlyThatKey() {
        QVERIFY(engine::PreferenceStore::open(m_path));
        engine::PreferenceStore::setString("id", "7");
        engine::PreferenceStore::setString("token", "abc");
        QVERIFY(engine::PreferenceStore::save());
        // The first save has already put the token in the file, so the second one must take it out
        // again, not merely leave out a value that was never written.
        engine::PreferenceStore::deleteKey("token");
        QVERIFY(!engine::PreferenceStore::has("token"));
        QVERIFY(engine::PreferenceStore::save());
        reopen();
        QVERIFY(!engine::PreferenceStore::has("token"));
        QCOMPARE(engine::PreferenceStore::getString("id"), QString("7"));
    }

    void deleteAllEmptiesTheFile() {
        // Another process writes the values, so deleteAll() has to clear keys that were loaded
        // from the file, including one with a slash.
        runChildAndKill({"id", "7", "token", "abc", "a/b", "c"});
        QVERIFY(engine::PreferenceStore::open(m_path));
        engine::PreferenceStore::deleteAll();
        QVERIFY(!engine::PreferenceStore::has("id"));
        QVERIFY(engine::PreferenceStore::save());
        reopen();
        QVERIFY(!engine::PreferenceStore::has("id"));
        QVERIFY(!engine::PreferenceStore::has("token"));
        QVERIFY(!engine::PreferenceStore::has("a/b"));
        engine::PreferenceStore::setString("id", "8");
        QVERIFY(engine::PreferenceStore::save());
        reopen();
        QCOMPARE(engine::PreferenceStore::getString("id"), QString("8"));
    }

    void fileIsOwnerOnly() {
        QVERIFY(engine::PreferenceStore::open(m_path));
        // The mode must be right before any value is stored. It is checked again after save(),
        // since a save that put a new file in place could bring back a wider mode.
        QCOMPARE(modeOf(m_path), mode_t(0600));
        engine::PreferenceStore::setString("token", "secret");
        QVERIFY(engine::PreferenceStore::save());
        QCOMPARE(modeOf(m_path), mode_t(0600));
    }

    void newFoldersAreOwnerOnlyUnderAnOpenUmask() {
        const QString path = m_dir.filePath("data/app/settings.ini");
        // With a mask of 0 nothing is narrowed by the process, so the modes below must come from
        // the store itself. The old mask is restored before the first QVERIFY, because a failing
        // check returns at once and would leave the mask open for later tests.
        const mode_t previous = ::umask(0);
        const bool opened = engine::PreferenceStore::open(path);
        ::umask(previous);
        QVERIFY(opened);
        QCOMPARE(modeOf(m_dir.filePath("data")), mode_t(0700));
        QCOMPARE(modeOf(m_dir.filePath("data/app")), mode_t(0700));
        QCOMPARE(modeOf(path), mode_t(0600));
    }

    void existingFileIsNarrowedToOwnerOnly() {
        QVERIFY(engine::PreferenceStore::open(m_path));
        engine::PreferenceStore::setString("id", "7");
        QVERIFY(engine::PreferenceStore::save());
        engine::PreferenceStore::close();
        QCOMPARE(::chmod(QFile::encodeName(m_path).constData(), 0644), 0);

        QVERIFY(engine::PreferenceStore::open(m_path));
        QCOMPARE(modeOf(m_path), mode_t(0600));
        QCOMPARE(engine::PreferenceStore::getString("id"), QString("7"));
    }

    void unusableFileKeepsStoreInMemory() {
        // A plain file where a folder is needed makes the path impossible for any user, root
        // included. open() must report that, yet set and get go on working, and the empty
        // filePath() tells that no file is attached.
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!engine::PreferenceStore::open(m_dir.filePath("blocker/settings.ini")));
        engine::PreferenceStore::setString("id", "7");
        QCOMPARE(engine::PreferenceStore::getString("id"), QString("7"));
        QVERIFY(engine::PreferenceStore::filePath().isEmpty());
    }

private:
    // Drops what the store holds in memory, so that the reads that follow are answered from the
    // file.
    void reopen() {
        engine::PreferenceStore::close();
        QVERIFY(engine::PreferenceStore::open(m_path));
    }

    // Runs this binary in child mode to store the pairs, and kills it with SIGKILL as soon as its save
    // has returned.
    void runChildAndKill(const QStringList& pairs) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList{"--child", m_path} + pairs);
        QVERIFY(child.waitForStarted(support::EventWaitMs));
        QByteArray out;
        // Output can arrive in pieces, so it is gathered until the word is complete. A child that
        // fails to open or save exits without printing it; waitForReadyRead() then returns false
        // and the check below fails.
        while (!out.contains("saved") && child.waitForReadyRead(support::EventWaitMs))
            out += child.readAllStandardOutput();
        QVERIFY2(out.contains("saved"), out.constData());
        child.kill();
        QVERIFY(child.waitForFinished(support::EventWaitMs));
        // CrashExit confirms that the signal ended the child and that it had not already left by
        // itself.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }

    QTemporaryDir m_dir;
    QString m_path;
};

int main(int argc, char* argv[]) {
    // Handled before QtTest parses the arguments, since --child is not one of its options.
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        QStringList args;
        for (int i = 2; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        return runChild(args);
    }
    QCoreApplication app(argc, argv);
    TestPreferenceStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PreferenceStore.moc"
