#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace ludo {

// Seconds between two rewards.
inline constexpr int RewardTime = 30;

// The stored "TimeAfterReward" of a reward given at time.
QString rewardStamp(const QDateTime& time);
// The seconds left before the next reward when the last one was given at stamp; nothing when a reward may
// be taken now (no stamp, an unreadable one, or RewardTime gone by). A stamp ahead of now (the clock was
// set back) waits at most RewardTime.
std::optional<int> rewardSecondsLeft(const QString& stamp, const QDateTime& now);

} // namespace ludo
