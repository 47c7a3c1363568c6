/*
 * Tracks an operation's progress, which only rises, and its single end, after which further
 * reports are ignored.
 */
#include "engine/ContentOperation.h"

#include <algorithm>

void ContentOperation::setProgress(double progress) {
    const double clamped = std::clamp(progress, 0.0, 1.0);
    if (m_done || clamped <= m_progress)
        return;
    m_progress = clamped;
    emit progressChanged(m_progress);
}

void ContentOperation::finish(const QString& error, qint64 result) {
    if (m_done)
        return;
    // Sent before m_done is set, since setProgress() ignores calls after that.
    if (error.isEmpty())
        setProgress(1);
    m_done = true;
    m_error = error;
    m_result = result;
    emit finished();
}
