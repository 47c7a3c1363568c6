/*
 * Fetches the player's welcome-bonus state, decides whether the calendar should appear, fills its
 * day cells and lets today's bonus be collected. The automatic offer and the button share one
 * routine, whose click flag decides whether a failure is told and whether a day already collected
 * still opens the calendar. The reply is kept in bonus, which fillAndOpen() reads afterwards.
 * Collecting is a request of its own with its own in-flight flag.
 */
#include "account/DailyRewards.h"

#include "account/FormRequest.h"
#include "account/Log.h"
#include "account/Profile.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "core/ui/PopUpUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/TaskError.h"
#include "engine/ui/Text.h"
#include "records/CoreRecords.h"

namespace account {

bool DailyRewards::rewardsShown = false;

namespace {

net::FormFields session() {
    return {{"user_id", FormRequest::userId()}, {"token", FormRequest::token()}};
}

} // namespace

void DailyRewards::start() {
    if (rewardsShown)
        return;
    // Set before the request, so the offer is spent even when the fetch fails; the button still
    // works.
    rewardsShown = true;
    startRoutine(showRewards(false));
}

void DailyRewards::dailyRewardButton() {
    startRoutine(showRewards(true));
}

engine::Routine DailyRewards::showRewards(bool click) {
    const engine::Task<records::WelcomeBonusRoot> call = core::APIManager::post<records::WelcomeBonusRoot>(
        core::Configuration::adminUrl("/api/User/welcome_bonus"), session());
    try {
        bonus = co_await call;
    } catch (const engine::TaskError& error) {
        // Offered by itself, the calendar just does not come; asked for, the player hears why.
        if (click)
            FormRequest::reportFailure(QStringLiteral("welcome bonus"), error.message());
        co_return;
    }
    const int days = int(bonus.welcome_bonus.size());
    // With 7 days listed, a count of 8 opens the panel with its cells left as they are, while 7
    // goes on to the checks below.
    if (bonus.collected_days > days) {
        open();
        co_return;
    }
    // Without a click, the calendar goes on when today_collected is the text "0" and a day is
    // left: 3 of 7 passes, 7 of 7 does not.
    if (!click && (bonus.today_collected != QLatin1String("0") || bonus.collected_days == days))
        co_return;
    if (!click) {
        const engine::Ref<engine::GameObject> banner = welcomeBanner;
        auto bannerClosed = [banner] { return !banner || !banner->activeInHierarchy(); };
        co_await engine::WaitUntil(bannerClosed);
    }
    fillAndOpen();
}

void DailyRewards::fillAndOpen() {
    if (bonus.welcome_bonus.size() > dailyrewardlist.size())
        qCWarning(lcAccount) << "the calendar shows" << dailyrewardlist.size() << "of"
                             << bonus.welcome_bonus.size() << "days";
    for (std::size_t i = 0; i < bonus.welcome_bonus.size() && i < dailyrewardlist.size(); ++i) {
        engine::GameObject* day = dailyrewardlist[i].get();
        if (!day)
            continue;
        engine::GameObject* amount = day->child(1);
        if (engine::Text* label = amount ? amount->getComponent<engine::Text>() : nullptr)
            label->setText(core::CommonUtil::money(bonus.welcome_bonus[i].coin));
        engine::GameObject* box = day->child(0);
        // Cells count from 0: with 3 days collected, the marks of cells 0, 1 and 2 show and the
        // later ones hide.
        if (engine::GameObject* mark = box ? box->child(0) : nullptr)
            mark->setActive(int(i) < bonus.collected_days);
    }
    open();
}

void DailyRewards::open() {
    if (!dailyrewardpanel)
        return;
    // Hidden first, so that buttonClick opens it from the same state even when it was already
    // showing.
    dailyrewardpanel->setActive(false);
    core::PopUpUtil::buttonClick(dailyrewardpanel.get());
}

void DailyRewards::collect() {
    if (m_collecting)
        return;
    startRoutine(collectToday());
}

engine::Routine DailyRewards::collectToday() {
    m_collecting = true;
    FormRequest::hold(collectButton, true);
    const engine::Task<records::messageprint> call = core::APIManager::post<records::messageprint>(
        core::Configuration::adminUrl("/api/User/collect_welcome_bonus"), session());
    std::optional<records::messageprint> reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        FormRequest::reportFailure(QStringLiteral("welcome bonus collection"), error.message());
    }
    // Released before the reply is looked at, so a failed call leaves the button ready for another
    // try.
    m_collecting = false;
    FormRequest::hold(collectButton, false);
    // After a failed call the panel stays open and the balance is not asked for again.
    if (!reply)
        co_return;
    core::CommonUtil::showToast(reply->message);
    if (profile)
        profile->updateWallet();
    core::PopUpUtil::buttonCancel(dailyrewardpanel.get());
}

void DailyRewards::declareFields(engine::FieldList& fields) {
    fields.ref("dailyrewardpanel", dailyrewardpanel);
    fields.refs("dailyrewardlist", dailyrewardlist);
    fields.ref("collect", collectButton);
    fields.ref("profile", profile);
    fields.ref("welcomeBanner", welcomeBanner);
}

} // namespace account
