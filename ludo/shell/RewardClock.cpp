/*
 * Writes the time of a reward as UTC text and later works out from that text how much of the wait
 * is left.
 */
#include "ludo/shell/RewardClock.h"

#include "ludo/Log.h"

#include <algorithm>

namespace ludo {

QString rewardStamp(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

std::optional<int> rewardSecondsLeft(const QString& stamp, const QDateTime& now) {
    if (stamp.isEmpty())
        return std::nullopt;
    const QDateTime given = QDateTime::fromString(stamp, Qt::ISODate);
    if (!given.isValid()) {
        qCWarning(lcLudo) << "DashBoard || the stored reward time is unreadable; a reward may be taken";
        return std::nullopt;
    }
    // A stamp 12 seconds old leaves 18; one ahead of now counts as 0 elapsed.
    const qint64 elapsed = std::max<qint64>(0, given.secsTo(now));
    if (elapsed >= RewardTime)
        return std::nullopt;
    return int(RewardTime - elapsed);
}

} // namespace ludo
