#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace slotkit {

// A countdown of a span that survives restarts: its start and end moments (seconds since the epoch) are
// stored under its name, so a restarted app continues it or finds that the time has passed.
class GlobalTimer {
public:
    GlobalTimer(QString name, qint64 spanSeconds);

    // Seconds since the epoch; tests set their own clock (an empty one restores the system's).
    static qint64 now();
    static void setClock(std::function<qint64()> clock);

    const QString& Name() const { return m_name; }
    // Continues the stored countdown; false when none is stored or it does not read as two moments.
    bool Load();
    // A new countdown from now, stored at once.
    void Start();
    bool Exists() const { return m_end > 0; }
    bool IsTimePassed() const { return Exists() && now() >= m_end; }
    // The clock now reads before the countdown's start (it was set back): what is left is not to be trusted.
    bool ClockWentBack() const { return Exists() && now() < m_start; }
    qint64 End() const { return m_end; }
    // Seconds left, 0 once passed; the seconds since the end, 0 before it.
    qint64 RestTime() const;
    qint64 SinceEnd() const;

private:
    static inline std::function<qint64()> s_clock;

    QString m_name;
    qint64 m_span = 0;
    qint64 m_start = 0;
    qint64 m_end = 0;
};

} // namespace slotkit
