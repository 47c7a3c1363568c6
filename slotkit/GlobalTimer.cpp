/*
 * Keeps a countdown as two absolute moments, stored as "start end" in the preferences, and works
 * out the time left from the clock on request. Only Start() uses the span; Load() takes both
 * moments as stored, so a changed span counts from the next Start().
 */
#include "slotkit/GlobalTimer.h"

#include "engine/platform/PreferenceStore.h"
#include "slotkit/Log.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace slotkit {

// A negative span becomes 0, so Start() does not store an end before its start, which Load() would
// refuse.
GlobalTimer::GlobalTimer(QString name, qint64 spanSeconds)
    : m_name(std::move(name)), m_span(std::max<qint64>(spanSeconds, 0)) {}

qint64 GlobalTimer::now() {
    return s_clock ? s_clock() : QDateTime::currentSecsSinceEpoch();
}

void GlobalTimer::setClock(std::function<qint64()> clock) {
    s_clock = std::move(clock);
}

bool GlobalTimer::Load() {
    // Cleared first, so after a failed load Exists() is false.
    m_start = m_end = 0;
    if (!engine::PreferenceStore::has(m_name))
        return false;
    const QStringList parts = engine::PreferenceStore::getString(m_name).split(QLatin1Char(' '));
    bool startOk = false;
    bool endOk = false;
    const qint64 start = parts.size() == 2 ? parts[0].toLongLong(&startOk) : 0;
    const qint64 end = parts.size() == 2 ? parts[1].toLongLong(&endOk) : 0;
    // "1000 8200" is accepted; "8200 1000", "1000" and "a b" are not.
    if (!startOk || !endOk || start <= 0 || end < start) {
        qCWarning(lcSlotKit) << "timer" << m_name
                             << "not readable:" << engine::PreferenceStore::getString(m_name);
        return false;
    }
    m_start = start;
    m_end = end;
    return true;
}

void GlobalTimer::Start() {
    m_start = now();
    m_end = m_start + m_span;
    engine::PreferenceStore::setString(m_name, QStringLiteral("%1 %2").arg(m_start).arg(m_end));
    engine::PreferenceStore::save();
}

qint64 GlobalTimer::RestTime() const {
    return Exists() ? std::max<qint64>(m_end - now(), 0) : 0;
}

qint64 GlobalTimer::SinceEnd() const {
    return Exists() ? std::max<qint64>(now() - m_end, 0) : 0;
}

} // namespace slotkit
