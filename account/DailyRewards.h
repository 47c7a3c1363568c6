#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "records/AccountRecords.h"

#include <vector>

namespace account {

class Profile;

// The welcome-bonus calendar: one object per day with its amount and a mark once collected, opened by its
// button or offered by itself once per process when today's bonus is still to collect; its collect
// button asks the server for today's bonus and then refreshes the balance. Offered by itself, it waits for
// the welcome banner to close rather than open over it.
class DailyRewards : public engine::Cloneable<DailyRewards> {
public:
    void dailyRewardButton();
    void collect();

    // Set by the scene. A day's second child holds its amount label; the first child of its first child
    // is its "collected" mark.
    engine::Ref<engine::GameObject> dailyrewardpanel;
    std::vector<engine::Ref<engine::GameObject>> dailyrewardlist;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<Profile> profile;
    engine::Ref<engine::GameObject> welcomeBanner;

    // The calendar was offered by itself in this process.
    static bool rewardsShown;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    engine::Routine showRewards(bool click);
    engine::Routine collectToday();
    void fillAndOpen();
    void open();

    records::WelcomeBonusRoot bonus;
    bool m_collecting = false;
};

} // namespace account
