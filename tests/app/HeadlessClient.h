#pragma once

#include "support/EventWait.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The built client, headless, driven one command at a time over its standard input, so that a test can
// change the peer between two commands. The client steps no frames while it waits for the next command.
class HeadlessClient {
public:
    ~HeadlessClient();

    bool start(const QString& binary, const QStringList& arguments);
    // Sends one command and returns its result line ("ok ..." or "error ..."); empty when none came within
    // timeoutMs or the client has gone.
    QString command(const QString& line, int timeoutMs = support::EventWaitMs);
    // Steps "advance step" until `dump path` shows the object inactive (or gone), for at most limit seconds
    // of advancing. False on a timeout or a failed command.
    bool waitInactive(const QString& path, double limit, double step = 0.25);
    // Sends quit and returns the exit code; -1 when the client did not end.
    int finish();
    // What it printed on standard error so far.
    QString errors();

private:
    QProcess m_process;
    QByteArray m_pending;
};
