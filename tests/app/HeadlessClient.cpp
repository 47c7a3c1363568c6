/*
 * Talks to the client process in lock step: a command goes out as one line and the caller blocks
 * until one line comes back. Output is gathered in m_pending, which carries whatever follows the
 * first line break over to the next command. start must come before the other calls.
 */
#include "HeadlessClient.h"

#include "support/EventWait.h"

#include <QDeadlineTimer>

HeadlessClient::~HeadlessClient() {
    if (m_process.state() != QProcess::NotRunning) {
        // kill() only requests the end, so the wait lets the process go before QProcess is
        // destroyed.
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool HeadlessClient::start(const QString& binary, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    m_process.setProcessEnvironment(environment);
    m_process.start(binary, QStringList{"--headless"} + arguments);
    return m_process.waitForStarted(support::EventWaitMs);
}

QString HeadlessClient::command(const QString& line, int timeoutMs) {
    m_process.write(line.toUtf8() + '\n');
    QDeadlineTimer deadline(timeoutMs);
    // One read may bring part of a line or several, hence the buffer; the single deadline covers
    // all reads together.
    while (!m_pending.contains('\n')) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return {};
        if (m_process.waitForReadyRead(int(deadline.remainingTime())))
            m_pending += m_process.readAllStandardOutput();
    }
    const qsizetype end = m_pending.indexOf('\n');
    const QString result = QString::fromUtf8(m_pending.left(end));
    m_pending.remove(0, end + 1);
    return result;
}

bool HeadlessClient::waitInactive(const QString& path, double limit, double step) {
    for (double waited = 0.0; waited <= limit; waited += step) {
        const QString shown = command("dump " + path);
        if (!shown.startsWith("ok "))
            return false;
        if (shown.startsWith("ok {\"active\":false"))
            return true;
        if (!command("advance " + QString::number(step)).startsWith("ok "))
            return false;
    }
    return false;
}

int HeadlessClient::finish() {
    m_process.write("quit\n");
    m_process.closeWriteChannel();
    // A crash gives -1 as well, since exitCode() is meaningful only after a normal exit.
    if (!m_process.waitForFinished(support::EventWaitMs))
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

// Reading drains the channel, so a second call returns only what arrived since the first.
QString HeadlessClient::errors() {
    return QString::fromUtf8(m_process.readAllStandardError());
}
