/*
 * Drives a client process over its standard streams. start writes the ini file and launches the
 * program; after that run sends one line and blocks until one line comes back. dump takes the JSON
 * out of such a reply, and field searches it without touching the process.
 */
#include "ClientSession.h"

#include "support/EventWait.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

bool ClientSession::start(const QString& client, const QString& folder, const QString& host,
                          const QString& apiToken) {
    if (!QDir().mkpath(folder))
        return false;
    const QString settings = QDir(folder).filePath("client.ini");
    QFile ini(settings);
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write(QString("[deployment]\nadmin_host=%1\nsocket_host=%1\ncontent_host=%1/content\napi_token=%2\n"
                      "app_version=1\n")
                  .arg(host, apiToken)
                  .toUtf8());
    ini.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    m_process.setProcessEnvironment(environment);
    m_process.start(client, {"--headless", "--settings", settings, "--data", QDir(folder).filePath("data")});
    return m_process.waitForStarted(support::EventWaitMs);
}

QString ClientSession::run(const QString& command, int timeoutMs) {
    m_process.write(command.toUtf8() + '\n');
    // An answer may arrive in pieces, so this loops until a whole line is buffered. timeoutMs
    // restarts with each piece: it limits the silence, not the total wait.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(timeoutMs)) {
            m_transcript << command << "(no answer)";
            return {};
        }
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    // Only the transcript is cut to 300 characters; the caller gets the full line, which dump
    // needs to parse its JSON.
    m_transcript << command << line.left(300);
    return line;
}

QJsonObject ClientSession::dump(const QString& path) {
    const QString line = run("dump " + path);
    if (!line.startsWith("ok "))
        return {};
    return QJsonDocument::fromJson(line.mid(3).toUtf8()).object();
}

QJsonValue ClientSession::field(const QJsonObject& object, const QString& component, const QString& key) {
    for (const QJsonValue& entry : object.value("components").toArray()) {
        const QJsonObject c = entry.toObject();
        // Matching by suffix lets a qualified type name match its short form; the first match
        // wins.
        if (c.value("type").toString().endsWith(component))
            return c.value(key);
    }
    return {};
}

void ClientSession::quit() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.write("quit\n");
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(support::EventWaitMs))
        m_process.kill();
}
