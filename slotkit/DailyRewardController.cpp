/*
 * Runs a cycle of daily rewards from a saved timer and a saved day index. start restores both, or
 * begins at day 0 without a timer; from then on update waits for the timer to pass. ApplyReward
 * takes the ready day, saves the next one and restarts the timer. m_rewardDay holds a value only
 * while a reward waits, which keeps update from announcing it again.
 */
#include "slotkit/DailyRewardController.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "slotkit/Log.h"
#include "slotkit/SlotPlayer.h"

#include <algorithm>

namespace slotkit {

void DailyRewardController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("repeatingReward", repeatingReward);
}

void DailyRewardController::start() {
    m_timer = GlobalTimer(TimerName, timerSpanSeconds);
    const int stored = engine::PreferenceStore::getString(DayKey).toInt();
    // The saved day may lie outside the current rewards, so it is clamped to a valid index.
    m_nextRewardDay = rewards.empty() ? 0 : std::clamp(stored, 0, int(rewards.size()) - 1);
    if (!m_timer.Load()) {
        qCDebug(lcSlotKit) << "timer not exist: " << TimerName;
        qCDebug(lcSlotKit) << "start new";
        m_nextRewardDay = 0;
        makeAvailable();
        return;
    }
    qCDebug(lcSlotKit) << "timer exist: " << TimerName;
    if (!m_timer.IsTimePassed())
        return;
    const qint64 timespan = m_timer.SinceEnd();
    // With a span of 86400, a reward left for 50000 seconds keeps its day, while one left for
    // 90000 falls back to day 0.
    if (timespan > timerSpanSeconds) {
        qCDebug(lcSlotKit) << "daily reward interrupted, timespan: " << timespan;
        qCDebug(lcSlotKit) << "reset reward day";
        m_nextRewardDay = 0;
    } else {
        qCDebug(lcSlotKit) << "daily reward not interrupted, timespan: " << timespan;
    }
    makeAvailable();
}

void DailyRewardController::update() {
    if (!m_rewardDay && m_timer.IsTimePassed()) {
        qCDebug(lcSlotKit) << "time passed";
        makeAvailable();
    }
}

void DailyRewardController::makeAvailable() {
    if (rewards.empty())
        return;
    m_rewardDay = m_nextRewardDay;
    RewardAvailableEvent.invoke(*m_rewardDay);
}

void DailyRewardController::ApplyReward() {
    if (!m_rewardDay)
        return;
    const int day = *m_rewardDay;
    // Cleared before the payout and the event, so a listener that calls ApplyReward again gets
    // nothing.
    m_rewardDay.reset();
    const int last = int(rewards.size()) - 1;
    // With five rewards, day 4 is followed by day 0 when repeating, otherwise by day 4 again.
    m_nextRewardDay = day < last ? day + 1 : (repeatingReward ? 0 : last);
    engine::PreferenceStore::setString(DayKey, QString::number(m_nextRewardDay));
    m_timer.Start();
    const int coins = rewards[std::size_t(day)];
    if (SlotPlayer* purse = SlotPlayer::Instance(); purse && purse->PaysRewards() && coins > 0)
        purse->AddCoins(engine::Money::fromWhole(coins));
    ApplyRewardEvent.invoke(day, coins);
}

} // namespace slotkit
