#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "slotkit/GlobalTimer.h"

#include <optional>
#include <vector>

namespace slotkit {

// A day counter of rewards on the global timer "dailyreward": once the timer has passed the next day's
// reward is ready; when more than a whole span has gone by since then a day was missed and the counter
// starts again at the first day. The day's coins go to the purse when it pays rewards (local play coins);
// the stored wallet's balance is the server's and is never written.
class DailyRewardController : public engine::Cloneable<DailyRewardController> {
public:
    static inline const QString TimerName = QStringLiteral("dailyreward");
    static inline const QString DayKey = QStringLiteral("dailyreward_day");

    // Coins per day, the first day first.
    std::vector<int> rewards{100, 200, 300, 400, 500};
    // After the last day the counter starts again; otherwise the last day repeats.
    bool repeatingReward = true;
    qint64 timerSpanSeconds = 24 * 60 * 60;

    // The day whose reward is ready (0 the first), or none while the timer runs.
    engine::Listeners<int> RewardAvailableEvent;
    // The day taken and its coins.
    engine::Listeners<int, int> ApplyRewardEvent;

    std::optional<int> RewardDay() const { return m_rewardDay; }
    int NextRewardDay() const { return m_nextRewardDay; }
    bool RepeatingReward() const { return repeatingReward; }
    qint64 RestTime() const { return m_timer.RestTime(); }
    // Takes the ready reward and starts the timer to the next one; nothing without a ready reward.
    void ApplyReward();

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    void makeAvailable();

    GlobalTimer m_timer{TimerName, 0};
    std::optional<int> m_rewardDay;
    int m_nextRewardDay = 0;
};

} // namespace slotkit
