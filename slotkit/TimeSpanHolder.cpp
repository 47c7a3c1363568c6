#include "slotkit/TimeSpanHolder.h"

#include <algorithm>

namespace slotkit {

qint64 TimeSpanHolder::TotalSeconds() const {
    // Each part is capped first, so no product or sum can overflow.
    const auto part = [](qint64 count, qint64 unit) {
        return std::clamp<qint64>(count, 0, MaxSeconds / unit) * unit;
    };
    return std::min(part(days, 86400) + part(hours, 3600) + part(minutes, 60) + part(seconds, 1), MaxSeconds);
}

TimeSpanHolder TimeSpanHolder::FromSeconds(qint64 total) {
    const qint64 s = std::clamp<qint64>(total, 0, MaxSeconds);
    return {s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60};
}

} // namespace slotkit
