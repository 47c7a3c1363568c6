#pragma once

#include "PeerProcess.h"
#include "support/ScriptedClient.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace support {

// The lines a scripted run printed, one a command, read by the command that printed them.
class RoadRun {
public:
    RoadRun(const QStringList& script, const ClientRun& run)
        : m_script(script), m_run(run), m_lines(run.printed.trimmed().split('\n')) {}

    // Whether the client ran every command of the script to "ok".
    bool passed() const {
        if (m_run.status != 0 || m_lines.size() != m_script.size())
            return false;
        for (const QString& line : m_lines)
            if (!line.startsWith("ok "))
                return false;
        return true;
    }
    // What the client printed, for a failure message.
    const QString& printed() const { return m_run.printed; }
    const QString& log() const { return m_run.log; }
    const QStringList& lines() const { return m_lines; }
    // The line of the first (or, with from, the first after that index) run of command; empty without one.
    QString line(const QString& command, qsizetype from = 0) const {
        return m_lines.value(m_script.indexOf(command, from));
    }
    QString lastLine(const QString& command) const { return m_lines.value(m_script.lastIndexOf(command)); }

private:
    QStringList m_script;
    ClientRun m_run;
    QStringList m_lines;
};

// What every road test through the built client holds: the client, the stand-in peer, a folder for the
// client's files and the folder its screenshots go to (CLIENT_ARTIFACTS_DIR when set, so that they are kept).
class RoadFixture {
public:
    static constexpr const char* NoClient =
        "the built client (CLIENT_BINARY_DIR/app/client) is there when run by CTest";

    // False outside CTest, where there is no built client: the caller skips.
    bool findClient() {
        m_client = builtClient();
        return !m_client.isEmpty();
    }
    // Starts the peer with peerArguments and makes the folders; false with the reason in error() otherwise.
    bool start(const QStringList& peerArguments = {"--demo"}) {
        if (!m_peer.start(peerArguments)) {
            m_error = m_peer.lastError();
            return false;
        }
        if (!m_folder.isValid()) {
            m_error = "no folder for the client's files";
            return false;
        }
        m_artifacts = qEnvironmentVariable("CLIENT_ARTIFACTS_DIR", m_folder.filePath("artifacts"));
        if (!QDir().mkpath(m_artifacts)) {
            m_error = "no folder for the screenshots: " + m_artifacts;
            return false;
        }
        return true;
    }
    const QString& error() const { return m_error; }

    PeerProcess& peer() { return m_peer; }
    const QString& client() const { return m_client; }
    const QTemporaryDir& folder() const { return m_folder; }
    // Where the screenshot called name goes, with any earlier one removed so that only this run's counts.
    QString shot(const QString& name) const {
        const QString path = QDir(m_artifacts).filePath(name);
        QFile::remove(path);
        return path;
    }

    // Runs script against the peer with the client's files in folder (the fixture's own by default).
    RoadRun run(const QStringList& script, int limitMs = 180000) { return run(script, m_folder, limitMs); }
    RoadRun run(const QStringList& script, const QTemporaryDir& folder, int limitMs = 180000) {
        return RoadRun(script, runScriptedClient(m_client, m_peer.baseUrl(), folder, script, limitMs));
    }
    // Runs script with the client's files in a folder of their own, so that the run starts signed out.
    RoadRun runAfresh(const QStringList& script, int limitMs = 180000) {
        const QTemporaryDir folder;
        return run(script, folder, limitMs);
    }

private:
    PeerProcess m_peer;
    QTemporaryDir m_folder;
    QString m_client;
    QString m_artifacts;
    QString m_error;
};

} // namespace support
