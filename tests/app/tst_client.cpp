/*
 * Starts the client as a separate process and judges it by its exit status, the lines it prints
 * and the files it leaves behind. Most tests write a settings file into one shared temporary
 * folder and hand it to run(), which feeds commands on stdin and returns a Result. The login test
 * instead holds a conversation with a HeadlessClient, each command waiting for its reply, against
 * a peer started for it. The programs and scripts are found through CLIENT_BINARY_DIR and
 * CLIENT_SOURCE_DIR, so both must be set before the tests run.
 */
#include "HeadlessClient.h"
#include "PeerProcess.h"
#include "support/EventWait.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Settings the client runs with, against nothing (content packaged, no host answers on port 9).
const QString Valid = "[deployment]\nadmin_host=http://127.0.0.1:9/\nsocket_host=http://127.0.0.1:9\n"
                      "api_token=t0ken\napp_version=1\nlocal_content=true\nsign_up_otp=1234\n"
                      "sign_up_otp_id=123456\n";

// What below folder holds (itself included) whose mode is not 0700 for a folder and 0600 for a file.
QStringList notOwnerOnly(const QString& folder) {
    // The iterator yields only what lies below folder, so folder itself is put in the list first.
    QStringList open;
    QStringList paths{folder};
    // Without Hidden and System, dot files and broken links would be left out of the check.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        // lstat looks at a link itself, not its target; on Linux a link's own mode is 0777, so a
        // link is listed as open. An entry that can no longer be read is skipped.
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        const mode_t expected = S_ISDIR(info.st_mode) ? 0700 : 0600;
        // The mask drops the file type but keeps the setuid, setgid and sticky bits, so a folder
        // with mode 02700 is listed too. The mode is printed in octal, as in "644 /some/path".
        if ((info.st_mode & 07777) != expected)
            open << QString("%1 %2").arg(info.st_mode & 07777, 0, 8).arg(path);
    }
    return open;
}

// A status of 0 or more is the client's own exit code. The negative ones come from run(): -1 when
// it did not start, -2 when it was killed for taking too long, -3 when it crashed.
struct Result {
    int status = -1;
    QString out;
    QStringList errLines; // what it printed on stderr as "client: ..." lines
};

// Whether the dumped tree holds the object at path (names from a root), active with every parent.
bool shownIn(const QJsonArray& objects, QStringList path) {
    // path is a copy, so each level shortens only its own: for Canvas/HomePage the roots are
    // searched for Canvas, then its children for HomePage. Objects with the same name are tried in
    // turn until one leads to the end. path must hold at least one name.
    const QString name = path.takeFirst();
    for (const QJsonValue object : objects)
        if (object["name"].toString() == name && object["active"].toBool() &&
            (path.isEmpty() || shownIn(object["children"].toArray(), path)))
            return true;
    return false;
}

// Advances a quarter of a second at a time, as a script that never waits does, until the object at path
// shows; false after limit seconds of advancing.
bool advanceUntilShown(HeadlessClient& client, const QString& path, double limit = 60.0) {
    // Looks before it advances, so an object already there costs no game time. With the limit of
    // 60 it looks 241 times, at 0, 0.25 and so on up to 60. A reply other than "ok" ends the wait
    // at once.
    for (double advanced = 0.0; advanced <= limit; advanced += 0.25) {
        const QString tree = client.command("dump");
        if (!tree.startsWith("ok "))
            return false;
        // The JSON array of root objects follows the three characters of "ok ".
        if (shownIn(QJsonDocument::fromJson(tree.mid(3).toUtf8()).array(), path.split('/')))
            return true;
        if (!client.command("advance 0.25").startsWith("ok "))
            return false;
    }
    return false;
}
} // namespace

// Runs the built client binary, as CI and a person at a terminal do.
class ClientTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase first and skips the tests if it fails. A slot ending in _data
    // fills the table for the slot it is named after, which then runs once for each row.
    void initTestCase();
    void scriptRunsAndExitsCleanly();
    void failingCommandExitsNonZero();
    void badCommandLineIsRefused();
    void commandLineNeedsNoDisplay_data();
    void commandLineNeedsNoDisplay();
    void settingsMistakeGivesOneLineAndStops_data();
    void settingsMistakeGivesOneLineAndStops();
    void settingsWarningShowsOnTheBootScreen();
    void dataFolderIsPrivateAndMustBeWritable();
    void windowShowsTheStillThenRunsTheGame();
    void gameModuleOnlyFromBesideTheLauncher();
    void loginThenAdvanceReachesTheHomeScreen();
    void peerSaysWhereItListens();

private:
    // With no input given, the client finds its stdin already at its end.
    Result run(const QStringList& arguments, const QByteArray& input = {},
               const QProcessEnvironment& environment = headlessEnvironment());
    QString write(const QString& name, const QString& text);
    static QProcessEnvironment headlessEnvironment();

    // Set by initTestCase, before any test starts the client.
    QString m_binary;
    // Shared by the tests and deleted with this object. Tests that start the client with different
    // aims use different data folder names in it, so saved state does not pass between them.
    QTemporaryDir m_folder;
};

void ClientTest::initTestCase() {
    // An unset variable gives /app/client, which fails here with one message instead of in every
    // test.
    m_binary = qEnvironmentVariable("CLIENT_BINARY_DIR") + "/app/client";
    QVERIFY2(QFile::exists(m_binary), qPrintable("no client binary at " + m_binary));
    QVERIFY(m_folder.isValid());
}

QProcessEnvironment ClientTest::headlessEnvironment() {
    // Adds to the inherited environment rather than starting empty, so PATH and library settings
    // still reach the client. The offscreen platform lets Qt open windows without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

Result ClientTest::run(const QStringList& arguments, const QByteArray& input,
                       const QProcessEnvironment& environment) {
    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(m_binary, arguments);
    Result result;
    // The status is still -1 here.
    if (!client.waitForStarted(support::EventWaitMs))
        return result;
    client.write(input);
    // Ends the client's input once the text is written; a client reading commands would otherwise
    // wait for more until the timeout.
    client.closeWriteChannel();
    if (!client.waitForFinished(60000)) {
        // The second wait collects the killed process, so that client is not destroyed while it
        // still runs.
        client.kill();
        client.waitForFinished();
        result.status = -2;
        return result;
    }
    result.out = QString::fromUtf8(client.readAllStandardOutput());
    // Other lines on stderr, such as Qt's own warnings, are left out so that tests can compare
    // errLines exactly.
    for (const QString& line : QString::fromUtf8(client.readAllStandardError()).split('\n'))
        if (line.startsWith("client: "))
            result.errLines << line;
    // The exit code means something only after a normal exit.
    result.status = client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -3;
    return result;
}

QString ClientTest::write(const QString& name, const QString& text) {
    const QString path = m_folder.filePath(name);
    QFile file(path);
    // WriteOnly empties an existing file, so a test may write the same name again, as several do
    // with deploy.ini.
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

void ClientTest::scriptRunsAndExitsCleanly() {
    const QString settings = write("deploy.ini", Valid);
    const QString shot = m_folder.filePath("start.png");
    const QString script =
        write("script.txt",
              QString("dump\ntap Canvas/Title\nadvance 0.5\nscreenshot \"%1\"\nquit\ndump\n").arg(shot));
    const QString data = m_folder.filePath("data");

    const Result result = run({"--headless", "--script", script, "--settings", settings, "--data", data});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.errLines, QStringList());
    const QStringList lines = result.out.trimmed().split('\n');
    // The script has six commands but five replies: quit ends it, so the last dump must stay
    // unanswered.
    QCOMPARE(lines.size(), 5);
    for (const QString& line : lines)
        QVERIFY2(line.startsWith("ok "), qPrintable(line));
    QVERIFY(lines[0].contains("\"name\":\"Title\""));
    // The notice belongs to settings with a warning, and Valid has none;
    // settingsWarningShowsOnTheBootScreen checks the opposite case.
    QVERIFY(!lines[0].contains("SettingsNotice"));
    QCOMPARE(QImage(shot).size(), QSize(1280, 720));
    QVERIFY(QFile::exists(QDir(data).filePath("prefs.ini")));
}

void ClientTest::failingCommandExitsNonZero() {
    // Without --script the commands come from stdin. The tap names an object that does not exist,
    // so the dump after it must not run and only two lines are printed.
    const Result result =
        run({"--headless", "--settings", write("deploy.ini", Valid), "--data", m_folder.filePath("data2")},
            "advance 0.1\ntap Canvas/Nothing\ndump\n");
    QCOMPARE(result.status, 1);
    QCOMPARE(result.out.trimmed().split('\n'),
             (QStringList{"ok advance 0.1", "error tap no object Canvas/Nothing"}));
}

void ClientTest::badCommandLineIsRefused() {
    // Status 2 means the client refused to start, as against 1 for a command that failed in a
    // running script.
    QCOMPARE(run({"--headless", "--no-such-option"}).status, 2);
    QCOMPARE(run({"--script", m_folder.filePath("x.txt")}).status, 2);
}

void ClientTest::commandLineNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage:";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "client 0.1";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2
                                    << "client: Unknown option 'frobnicate'.";
    QTest::newRow("no settings") << QStringList{} << 2
                                 << "client: settings: no settings file; give one with --settings FILE";
}

// A person without a display still gets the help, the version and the mistakes, not Qt's display error.
void ClientTest::commandLineNeedsNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, printed);
    // Starts from the system environment, not headlessEnvironment(), whose offscreen platform
    // would hide a client that asks for a display too early. A platform set by whoever runs the
    // tests is removed for the same reason.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("DISPLAY", "");
    environment.insert("WAYLAND_DISPLAY", "");
    const Result result = run(arguments, {}, environment);
    QCOMPARE(result.status, status);
    // Help and version are looked for on stdout and mistakes on stderr, so the two are searched
    // together.
    QVERIFY2((result.out + result.errLines.join('\n')).contains(printed),
             qPrintable(result.out + result.errLines.join('\n')));
}

void ClientTest::settingsMistakeGivesOneLineAndStops_data() {
    QTest::addColumn<QString>("settings"); // the file's text; "<none>" for no file, "<folder>" for a folder
    QTest::addColumn<QString>("line");
    // Takes out the line break before the key along with its line, so no blank line is left:
    // without "api_token", app_version follows directly on socket_host. Matching from the line's
    // start up to "=" keeps sign_up_otp apart from sign_up_otp_id.
    auto without = [](const QString& key) {
        QString text = Valid;
        text.remove(QRegularExpression("(^|\n)" + key + "=[^\n]*"));
        return text;
    };
    // Replaces the key's line, or appends one when Valid lacks the key, as for http_timeout.
    // Appending relies on Valid ending in a line break.
    auto with = [](const QString& key, const QString& value) {
        QString text = Valid;
        text.replace(QRegularExpression("(^|\n)" + key + "=[^\n]*"), "\n" + key + "=" + value);
        if (!text.contains(key + "="))
            text += key + "=" + value + "\n";
        return text;
    };
    QTest::newRow("no file") << "<none>"
                             << "client: settings: no file %1";
    QTest::newRow("a folder") << "<folder>"
                              << "client: settings: cannot read %1";
    QTest::newRow("no group") << "admin_host=http://127.0.0.1:9/\n"
                              << "client: settings: %1 has no [deployment] group";
    QTest::newRow("no admin host") << without("admin_host") << "client: settings: admin_host is missing";
    QTest::newRow("no token") << without("api_token") << "client: settings: api_token is missing";
    QTest::newRow("host without scheme")
        << with("socket_host", "127.0.0.1:5000")
        << "client: settings: socket_host \"127.0.0.1:5000\" is not an http:// or https:// address";
    // The message quotes the host with a closing slash that the value in the file does not have.
    QTest::newRow("other scheme") << with("admin_host", "ftp://files")
                                  << "client: settings: admin_host \"ftp://files/\" is not an http:// or "
                                     "https:// address";
    // Valid has no content_host; only local_content=true lets it go without one.
    QTest::newRow("no content host without local content")
        << with("local_content", "false") << "client: settings: content_host is missing";
    QTest::newRow("timeout not a number")
        << with("http_timeout", "soon")
        << "client: settings: http_timeout \"soon\" is not a whole number of seconds above 0";
    QTest::newRow("connect timeout zero")
        << with("http_connect_timeout", "0")
        << "client: settings: http_connect_timeout \"0\" is not a whole number of seconds above 0";
    // In milliseconds this one would overflow and leave requests without a deadline.
    QTest::newRow("timeout beyond the limit")
        << with("http_timeout", "2147484")
        << "client: settings: http_timeout \"2147484\" is above the limit of 600 seconds";
    // One above the limit, so a comparison that is off by one shows. This limit is separate from
    // the 600 seconds of http_timeout.
    QTest::newRow("connect timeout beyond the limit")
        << with("http_connect_timeout", "121")
        << "client: settings: http_connect_timeout \"121\" is above the limit of 120 seconds";
}

void ClientTest::settingsMistakeGivesOneLineAndStops() {
    QFETCH(QString, settings);
    QFETCH(QString, line);
    // Every row uses this path, so a file or folder left by the row before is removed first; a
    // leftover folder would keep write() from creating the file.
    QString path = m_folder.filePath("mistake.ini");
    QFile::remove(path);
    QDir(path).removeRecursively();
    if (settings == "<folder>")
        QVERIFY(QDir().mkpath(path));
    else if (settings != "<none>")
        write("mistake.ini", settings);
    const Result result =
        run({"--headless", "--settings", path, "--data", m_folder.filePath("data3")}, "quit\n");
    QCOMPARE(result.status, 2);
    // Only some messages name the file, and calling arg() on text without a place for it makes Qt
    // print a warning.
    QCOMPARE(result.errLines, QStringList{line.contains("%1") ? line.arg(path) : line});
    // Settings are checked before any command is read, so even quit gets no reply.
    QVERIFY(result.out.isEmpty());
}

void ClientTest::settingsWarningShowsOnTheBootScreen() {
    QString text = Valid;
    // A bad version is only a warning: the client reports it, carries on and exits with 0.
    text.replace("app_version=1", "app_version=one");
    const Result result =
        run({"--headless", "--settings", write("warn.ini", text), "--data", m_folder.filePath("data4")},
            "dump Canvas/SettingsNotice\n");
    const QString line = "settings: app_version \"one\" is not a version such as 1 or 1.2.3";
    QCOMPARE(result.status, 0);
    QCOMPARE(result.errLines, QStringList{"client: " + line});
    // The dump is JSON, so the quotes around one appear there with a backslash before each.
    QVERIFY2(result.out.contains(QString(line).replace("\"", "\\\"")), qPrintable(result.out));
}

void ClientTest::dataFolderIsPrivateAndMustBeWritable() {
    const QString settings = write("deploy.ini", Valid);
    const QString file = write("plain-file", "x");

    Result result = run({"--headless", "--settings", settings, "--data", file}, "quit\n");
    QCOMPARE(result.status, 2);
    QCOMPARE(result.errLines, QStringList{"client: data folder: " + file + " is not a folder"});

    // A path below a plain file cannot be created by any user, root included, so this case does
    // not depend on who runs the tests.
    const QString below = QDir(file).filePath("data");
    result = run({"--headless", "--settings", settings, "--data", below}, "quit\n");
    QCOMPARE(result.status, 2);
    QCOMPARE(result.errLines, QStringList{"client: data folder: cannot create " + below});

    const QString fresh = m_folder.filePath("fresh/data");
    QCOMPARE(run({"--headless", "--settings", settings, "--data", fresh}, "quit\n").status, 0);
    // Masks out all but the group's and others' bits, of which none may be set; the owner's three
    // are checked next.
    QCOMPARE(QFile::permissions(fresh) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    QVERIFY(QFile::permissions(fresh).testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Only advance between the commands: the login reply must still arrive, as it would in the window, and the
// downloaded content lands in the data folder. Run under an open umask, every folder and file the client
// makes, the data folder's parents included, is the user's alone.
// The window's first frame is the launcher's still; the game, loaded after it, then runs on that window.
void ClientTest::windowShowsTheStillThenRunsTheGame() {
    const QString settings = write("window.ini", Valid);
    QProcessEnvironment environment = headlessEnvironment();
    // Makes the client leave by itself after its first frame, so run() can wait for it. There is
    // no --headless here: this is the windowed client on the offscreen platform.
    environment.insert("CLIENT_QUIT_AFTER_FIRST_FRAME", "1");
    const Result still = run({"--settings", settings, "--data", m_folder.filePath("data6")}, {}, environment);
    QCOMPARE(still.status, 0);
    QCOMPARE(still.out, QString("first frame\n"));

    // Only the game logs under the engine's category: its first line shows the module running.
    QProcess client;
    // A fresh environment without the quit variable, so this client goes on past the still.
    client.setProcessEnvironment(headlessEnvironment());
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(m_binary, {"--settings", settings, "--data", m_folder.filePath("data7")});
    QByteArray logged;
    // Output is gathered because the text may arrive split over two reads. The time limit applies
    // to each silence, not to the whole loop, which also ends when the client exits.
    while (!logged.contains("engine: ") && client.waitForReadyRead(support::EventWaitMs))
        logged += client.readAll();
    // Nothing tells this client to quit, so it is killed and its exit status is not checked.
    client.kill();
    client.waitForFinished();
    QVERIFY2(logged.contains("engine: "), logged.constData());
}

// A launcher copied away from its game module refuses to start and says why, whatever the library path.
void ClientTest::gameModuleOnlyFromBesideTheLauncher() {
    const QString alone = m_folder.filePath("alone");
    QVERIFY(QDir().mkpath(alone));
    const QString launcher = alone + "/client";
    QVERIFY(QFile::copy(m_binary, launcher));
    QProcessEnvironment environment = headlessEnvironment();
    // Points the library search at the real client's folder, so a launcher that relied on that
    // search could still find the module there and the test would fail.
    environment.insert("LD_LIBRARY_PATH", QFileInfo(m_binary).absolutePath());
    QProcess client;
    client.setProcessEnvironment(environment);
    // Started directly because run() starts only m_binary, not the copy.
    client.start(launcher, {"--headless", "--settings", write("alone.ini", Valid), "--data",
                            m_folder.filePath("data8")});
    client.closeWriteChannel();
    QVERIFY(client.waitForFinished(60000));
    QCOMPARE(client.exitCode(), 2);
    QVERIFY2(client.readAllStandardError().contains("client: cannot load the game"), "no reason given");
}

void ClientTest::loginThenAdvanceReachesTheHomeScreen() {
    const QString build = qEnvironmentVariable("CLIENT_BINARY_DIR");
    // Must come before the peer starts, since a child process gets its environment at that moment.
    qputenv("CLIENT_CONTENT_DIR", QDir(build).filePath("content/host").toUtf8());
    PeerProcess peer;
    QVERIFY2(peer.start({"--demo"}), qPrintable(peer.lastError()));
    QProcess token;
    // The peer's own script prints the token, so the settings carry one it accepts.
    token.start("node",
                {qEnvironmentVariable("CLIENT_SOURCE_DIR") + "/tests/peer/server.js", "--print-demo-token"});
    QVERIFY(token.waitForFinished(support::EventWaitMs));
    // local_content is absent, so content comes from the peer too. The two-argument arg() fills
    // every %1 and %2 in one pass, so a percent sign in the token is not taken for a placeholder.
    const QString settings =
        write("peer.ini", QString("[deployment]\nadmin_host=%1\nsocket_host=%1\ncontent_host=%1/content\n"
                                  "api_token=%2\napp_version=1\nsign_up_otp=1234\nsign_up_otp_id=123456\n")
                              .arg(peer.baseUrl(), QString::fromUtf8(token.readAll()).trimmed()));
    // The parent folder does not exist yet, so the client has to make it as well and its mode can
    // be checked.
    const QString data = m_folder.filePath("peer-parent/peer-data");

    // The client makes its files owner-only itself, whatever umask it inherits.
    const mode_t umaskBefore = ::umask(0);
    HeadlessClient client;
    // The client inherits the open umask as it starts. It is put back before the result is
    // checked, because a failing QVERIFY leaves the function and would keep it open for later
    // tests.
    const bool started = client.start(m_binary, {"--settings", settings, "--data", data});
    ::umask(umaskBefore);
    QVERIFY(started);
    QVERIFY(advanceUntilShown(client, "Canvas/LogInPnl/LogInButton"));
    // The order matters: both fields must be filled before the button is tapped.
    for (const char* command : {"type Canvas/LogInPnl/MobileInputfield 9876543210",
                                "type Canvas/LogInPnl/PasswordInputfield demo@123",
                                "tap Canvas/LogInPnl/logintoggle", "tap Canvas/LogInPnl/LogInButton"})
        QVERIFY2(client.command(command).startsWith("ok "), command);
    QVERIFY(advanceUntilShown(client, "Canvas/HomePage"));
    // The client has ended by the time its files are examined.
    QCOMPARE(client.finish(), 0);
    QVERIFY(!QDir(QDir(data).filePath("content")).isEmpty());
    const QStringList open = notOwnerOnly(m_folder.filePath("peer-parent"));
    QVERIFY2(open.isEmpty(), qPrintable(open.join(", ")));
}

void ClientTest::peerSaysWhereItListens() {
    QProcess peer;
    peer.start("node",
               {qEnvironmentVariable("CLIENT_SOURCE_DIR") + "/tests/peer/server.js", "--exit-with-stdin"});
    QVERIFY(peer.waitForStarted(support::EventWaitMs));
    QStringList lines;
    // One read may bring both lines or part of one, so only complete lines are taken and the wait
    // goes on until there are two.
    while (lines.size() < 2 && peer.waitForReadyRead(support::EventWaitMs))
        while (peer.canReadLine())
            lines << QString::fromUtf8(peer.readLine()).trimmed();
    // With --exit-with-stdin the peer stops when its input closes, so it needs no kill.
    peer.closeWriteChannel();
    QVERIFY(peer.waitForFinished(support::EventWaitMs));
    QCOMPARE(lines.size(), 2);
    // The first line is the port alone, for programs to read; the second must repeat the same port
    // in a sentence.
    QCOMPARE(lines[1], "peer listening on 127.0.0.1:" + lines[0]);
}

// The test itself needs no display: it runs without a GUI application, and loading a screenshot
// into a QImage works without one.
QTEST_GUILESS_MAIN(ClientTest)
#include "tst_client.moc"
