#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// The built client run headless against a peer, driven one command at a time so a test can look at the
// screen (a dump) before it decides the next step. The client ends at the first command that fails.
class ClientSession {
public:
    // Writes the settings for the peer at host and starts the client with its data in folder.
    bool start(const QString& client, const QString& folder, const QString& host, const QString& apiToken);
    // Runs one command; its result line ("ok ..." or "error ...").
    QString run(const QString& command, int timeoutMs = 120000);
    // The dumped tree of the object at path, or an empty object.
    QJsonObject dump(const QString& path);
    // A field of a component of the dumped object, by the component's type name.
    static QJsonValue field(const QJsonObject& object, const QString& component, const QString& key);
    // Advances in steps of half a second until condition holds on the object's dump; false at the limit.
    template <class Condition>
    bool advanceUntil(const QString& path, double limitSeconds, Condition condition) {
        for (double waited = 0.0; waited < limitSeconds; waited += 0.5) {
            if (condition(dump(path)))
                return true;
            if (!run("advance 0.5").startsWith("ok"))
                return false;
        }
        return false;
    }
    void quit();
    QString transcript() const { return m_transcript.join('\n'); }

private:
    QProcess m_process;
    QStringList m_transcript;
};
