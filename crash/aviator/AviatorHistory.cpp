/*
 * Fetches three lists, each through a routine that posts the session fields, waits, and then
 * writes labels or builds rows. Every list has its own counter: a getter raises it and passes the
 * new value to the routine, which gives up after the wait if the counter has moved on. start loads
 * the crash points and all bets, while the player's own bets are loaded only on request. Both bet
 * lists share fill, which copies a prefab for each record.
 */
#include "crash/aviator/AviatorHistory.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "crash/Log.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TaskError.h"

namespace crash {

namespace {

net::FormFields session() {
    return {{"user_id", core::Configuration::getId()}, {"token", core::Configuration::getToken()}};
}

// Destroys the row objects as well as forgetting them; a reference whose object is already gone is
// skipped.
void clear(std::vector<engine::Ref<engine::GameObject>>& rows) {
    for (const engine::Ref<engine::GameObject>& row : rows)
        if (row)
            engine::Object::destroy(row.get());
    rows.clear();
}

} // namespace

void AviatorHistory::declareFields(engine::FieldList& fields) {
    engine::Component::declareFields(fields);
    fields.refs("allHistoryObjects", allHistoryObjects);
    fields.refs("myHistoryObjects", myHistoryObjects);
    fields.ref("allHistoryPrefab", allHistoryPrefab);
    fields.ref("myHistoryPrefab", myHistoryPrefab);
    fields.ref("allHistoryContent", allHistoryContent);
    fields.ref("myHistoryContent", myHistoryContent);
    fields.refs("lastBlasts", lastBlasts);
    fields.ref("allBetAmount", allBetAmount);
}

void AviatorHistory::start() {
    getGameHistory();
    getBlastHistory();
}

void AviatorHistory::getBlastHistory() {
    // Two quick calls get numbers 1 and 2. When reply 1 arrives the counter stands at 2, so that
    // reply is dropped and only the second fills the labels.
    startRoutine(blastHistory(++m_blastRequest));
}

void AviatorHistory::getGameHistory() {
    startRoutine(gameHistory(++m_allRequest));
}

void AviatorHistory::getMyGameHistory() {
    startRoutine(myGameHistory(++m_myRequest));
}

engine::Routine AviatorHistory::blastHistory(int request) {
    const engine::Task<AviatorBlastRoot> call = core::APIManager::post<AviatorBlastRoot>(
        core::Configuration::adminUrl("/api/User/aviatorHistory"), session());
    AviatorBlastRoot reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcCrash) << "crash-point list failed:" << error.message();
        co_return;
    }
    if (request != m_blastRequest || reply.code != 200)
        co_return;
    blastRoot = reply;
    // Labels without a row keep their text.
    for (std::size_t i = 0; i < lastBlasts.size() && i < reply.game_data.size(); ++i)
        if (lastBlasts[i])
            lastBlasts[i]->setText(reply.game_data[i].blast_time);
}

engine::Routine AviatorHistory::gameHistory(int request) {
    // The old rows go before the request is sent, so the list is empty during the wait and stays
    // empty if the call fails.
    clear(allHistoryObjects);
    const engine::Task<AvaitorGameHistoryDataList> call = core::APIManager::post<AvaitorGameHistoryDataList>(
        core::Configuration::adminUrl("/api/User/aviator_GameHistory"), session());
    try {
        allHistory = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcCrash) << "all-bets list failed:" << error.message();
        co_return;
    }
    if (request != m_allRequest)
        co_return;
    // This label shows the number of bets in the list, not the sum of their stakes.
    if (allBetAmount)
        allBetAmount->setText(QString::number(allHistory.game_data.size()));
    fill(allHistory, allHistoryObjects, allHistoryPrefab, allHistoryContent, true);
}

engine::Routine AviatorHistory::myGameHistory(int request) {
    // Only the player's own rows are cleared; the all-bets list keeps its rows and its counter.
    clear(myHistoryObjects);
    const engine::Task<AvaitorGameHistoryDataList> call = core::APIManager::post<AvaitorGameHistoryDataList>(
        core::Configuration::adminUrl("/api/User/aviator_myHistory"), session());
    try {
        myHistory = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcCrash) << "my-bets list failed:" << error.message();
        co_return;
    }
    if (request != m_myRequest)
        co_return;
    fill(myHistory, myHistoryObjects, myHistoryPrefab, myHistoryContent, false);
}

void AviatorHistory::fill(const AvaitorGameHistoryDataList& list,
                          std::vector<engine::Ref<engine::GameObject>>& rows,
                          const engine::Ref<AviatorAllHistoryPrefab>& prefab,
                          const engine::Ref<engine::GameObject>& content, bool isAll) {
    clear(rows);
    // Without a prefab or a parent to hold the copies, the list is left empty.
    if (!prefab || !content)
        return;
    for (const AviatorgamehistorGameData& entry : list.game_data) {
        AviatorAllHistoryPrefab* row = instantiate(*prefab, content.get());
        // Activated explicitly, so the row shows even if the prefab it was copied from is
        // inactive.
        row->gameObject()->setActive(true);
        row->setText(entry, buttonsHistory, isAll);
        // Recording the row is what lets the next clear destroy it; an unrecorded row would stay
        // on screen beside the new ones.
        rows.push_back(row->gameObject());
    }
}

} // namespace crash
