#pragma once

#include "support/EventWait.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The built client run headless from a command script against the stand-in server, as the road tests do.
namespace support {

struct ClientRun {
    // The exit code; -1 when the files could not be written, -2 when the client did not start, -3 when it
    // ran past the limit, -4 when it crashed.
    int status = -1;
    QString printed; // standard output: one result line per command
    QString log;     // standard error
};

// The API token the stand-in's demo replies accept.
inline QString demoToken() {
    QFile demo(qEnvironmentVariable("CLIENT_SOURCE_DIR") + "/tests/peer/demo/demo.json");
    if (!demo.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(demo.readAll()).object().value("apiToken").toString();
}

// The built client of this build, or empty outside CTest; the demo servers then serve this build's bundles.
inline QString builtClient() {
    const QString build = qEnvironmentVariable("CLIENT_BINARY_DIR");
    const QString client = build + "/app/client";
    if (build.isEmpty() || !QFile::exists(client))
        return {};
    qputenv("CLIENT_CONTENT_DIR", QDir(build).filePath("content/host").toUtf8());
    return client;
}

// The demo user's login, from the login screen to the home screen.
inline QStringList demoLogin() {
    return {"wait-active Canvas/LogInPnl/LogInButton 30",
            "type Canvas/LogInPnl/MobileInputfield 9876543210",
            "type Canvas/LogInPnl/PasswordInputfield demo@123",
            "tap Canvas/LogInPnl/logintoggle",
            "tap Canvas/LogInPnl/LogInButton",
            "wait-active Canvas/HomePage 30"};
}

// Writes the deployment settings for the server at `host` and the script into `folder`, then runs the client
// with them and its data folder under `folder`.
inline ClientRun runScriptedClient(const QString& client, const QString& host, const QTemporaryDir& folder,
                                   const QStringList& script, int limitMs = 180000) {
    ClientRun run;
    const QString settings = folder.filePath("client.ini");
    QFile ini(settings);
    if (!ini.open(QIODevice::WriteOnly))
        return run;
    ini.write(QString("[deployment]\nadmin_host=%1/\nsocket_host=%1\ncontent_host=%1/content\napi_token=%2\n"
                      "app_version=1\nsign_up_otp=1234\nsign_up_otp_id=123456\n")
                  .arg(host, demoToken())
                  .toUtf8());
    ini.close();
    const QString scriptFile = folder.filePath("script.txt");
    QFile commands(scriptFile);
    if (!commands.open(QIODevice::WriteOnly))
        return run;
    commands.write(script.join('\n').toUtf8() + '\n');
    commands.close();

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Whatever handles links on this machine, a test opens none.
    environment.insert("BROWSER", "true");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.start(client, {"--headless", "--script", scriptFile, "--settings", settings, "--data",
                           folder.filePath("data")});
    if (!process.waitForStarted(support::EventWaitMs)) {
        run.status = -2;
        return run;
    }
    if (!process.waitForFinished(limitMs)) {
        run.status = -3;
        return run;
    }
    run.printed = QString::fromUtf8(process.readAllStandardOutput());
    run.log = QString::fromUtf8(process.readAllStandardError());
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -4;
    // A failure message is cut short by the test framework: the log's end goes out whole.
    if (run.status != 0)
        qWarning().noquote() << "client log (end):\n" + run.log.right(20000);
    return run;
}

} // namespace support
