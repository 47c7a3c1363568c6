#pragma once

#include <QtGlobal>

namespace slotkit {

// A span of time as days, hours, minutes and seconds, as scene data gives the timed deal's periods.
struct TimeSpanHolder {
    // The longest span: a hundred years, far below what a stored moment can hold.
    static constexpr qint64 MaxSeconds = 100LL * 365 * 24 * 60 * 60;

    qint64 days = 0;
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;

    // The whole span in seconds; a negative part counts as 0 and the sum stops at MaxSeconds.
    qint64 TotalSeconds() const;
    // A span of seconds (0 below 0, MaxSeconds above it) split into its parts, hours below 24.
    static TimeSpanHolder FromSeconds(qint64 seconds);
};

} // namespace slotkit
