/*
 * Keeps an operation's progress rising and settles its outcome at the first finish(); later calls
 * change nothing.
 */
#include "engine/content/ContentOperation.h"

#include <algorithm>

namespace engine {

void ContentOperation::setProgress(double progress) {
    const double clamped = std::clamp(progress, 0.0, 1.0);
    if (m_done || clamped <= m_progress)
        return;
    m_progress = clamped;
    Q_EMIT progressChanged(m_progress);
}

void ContentOperation::finish(const QString& error, qint64 result) {
    if (m_done)
        return;
    // Must come before m_done is set, because setProgress() does nothing afterwards.
    if (error.isEmpty())
        setProgress(1);
    m_done = true;
    m_error = error;
    m_result = result;
    Q_EMIT finished();
}

} // namespace engine
