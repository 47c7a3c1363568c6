/*
 * Adds up frame time in one timer and counts it down in the other, which then stays idle until
 * Restart().
 */
#include "slotkit/SessionTimer.h"

#include "engine/scene/Time.h"
#include "slotkit/Log.h"

#include <algorithm>

namespace slotkit {

void SessionTimer::update() {
    m_passed += engine::Time::deltaTime();
}

void SessionLocalTimer::Restart() {
    m_rest = std::max(spanSeconds, 0.0);
    m_reported = false;
}

void SessionLocalTimer::update() {
    if (m_reported)
        return;
    m_rest = std::max(m_rest - double(engine::Time::deltaTime()), 0.0);
    if (m_rest > 0.0)
        return;
    // Set before the event, so a listener may call Restart() and get a new countdown.
    m_reported = true;
    // A span of 93784 logs 1 day, 2 hours, 3 minutes and 4 seconds.
    const qint64 passed = qint64(spanSeconds);
    qCDebug(lcSlotKit) << "session timer passed: days" << passed / 86400 << "hours" << passed / 3600 % 24
                       << "minutes" << passed / 60 % 60 << "seconds" << passed % 60;
    TimePassedEvent.invoke();
}

} // namespace slotkit
