/*
 * Defines the table of history tabs and the fetch that each of them uses. A tab is plain data plus
 * a function pointer, and that pointer is an instance of one template, fetchPage, fixed at compile
 * time to a reply type and the members to show. Calling it posts the session fields to the given
 * address and gives back a task, which ends in a HistoryPage of the same form for every game. The
 * screen can therefore handle all tabs alike without knowing their records.
 */
#include "wallet/GameHistoryTabs.h"

#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "wallet/BalanceRefresh.h"
#include "wallet/GameHistoryRecords.h"

namespace wallet {

namespace {

// The second column: an amount, or the table or game number as sent.
QString cell(const engine::Money& amount) {
    return core::CommonUtil::money(amount);
}

// The overload for text ids. Which cell runs is settled by the type of the Column member: invest
// or amount goes to the Money version, game_id to this one.
QString cell(const QString& number) {
    return number;
}

// Column is auto because it may point to a Money or to a QString; the other members have fixed
// types. A wrong pairing of reply and entry therefore fails to compile instead of showing wrong
// columns.
template <class Reply, class Entry, std::vector<Entry> Reply::*List, auto Column, engine::Money Entry::*Won,
          engine::Money Entry::*Commission>
engine::Task<HistoryPage> fetchPage(const QString& url) {
    // Both callbacks capture this source by value, since they may run after the function has
    // returned. Whichever of them runs completes the task handed out below.
    engine::TaskSource<HistoryPage> done;
    core::APIManager::post<Reply>(url, sessionFields())
        .then(
            [done](const Reply& reply) {
                HistoryPage page;
                // The code is copied without being judged here. A reply that reports a refusal
                // still completes the task as a result, so the caller has to look at the code;
                // setError is kept for requests that failed.
                page.code = reply.code;
                // Rows keep the order of the reply, and an empty list gives a page without rows.
                // If money() renders the two amounts as 180 and 20, the result column reads "180
                // (20)".
                for (const Entry& entry : reply.*List)
                    page.rows.push_back({cell(entry.*Column),
                                         core::CommonUtil::money(entry.*Won) + QStringLiteral(" (") +
                                             core::CommonUtil::money(entry.*Commission) + u')',
                                         entry.added_date});
                done.setResult(std::move(page));
            },
            [done](const QString& message) { done.setError(message); });
    // Returned at once, normally before there is a reply; the caller waits on the task.
    return done.task();
}

// The betting tables' lists: the stake, then the player's amount and the commission.
template <class Reply, class Entry, std::vector<Entry> Reply::*List = &Reply::GameLog>
constexpr auto betLog =
    &fetchPage<Reply, Entry, List, &Entry::amount, &Entry::user_amount, &Entry::comission_amount>;

} // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid.
const std::vector<GameHistoryTab>& gameHistoryTabs() {
    namespace E = core::Endpoints;
    // Games may share a record when their replies have the needed fields: Red vs Black and Jackpot
    // Teen Patti use the Baccarat one, and both Color Prediction tabs even share the endpoint. The
    // position of an entry is its position on the screen.
    static const std::vector<GameHistoryTab> tabs{
        {"Aviator", "Aviator", "Bet", E::AviatorMyHistory,
         betLog<AvaitorGameHistoryDataList, AviatorgamehistorGameData,
                &AvaitorGameHistoryDataList::game_data>},
        {"color_prediction", "Color Prediction", "Bet", E::Color_PredicationGameHistory,
         betLog<ColorPredictionGameLogResponse, ColorPredictionGameLogEntry>},
        {"color_prediction_vertical", "Color Prediction Vertical", "Bet", E::Color_PredicationGameHistory,
         betLog<ColorPredictionGameLogResponse, ColorPredictionGameLogEntry>},
        {"poker", "Poker", "Bet", E::PokerGameHistory,
         betLog<PokerLogResponse, PokerLogEntry, &PokerLogResponse::Pokerlog>},
        {"jhandi_munda", "Jhandi Munda", "Bet", E::JhandiMundaGameHistory,
         betLog<JhandiMundaLogResponse, JhandiMundaLogEntry, &JhandiMundaLogResponse::JhandiMundalog>},
        {"red_vs_black", "Red vs Black", "Bet", E::RedAndBlackGameHistory,
         betLog<BaccaratGameLogResponse, BaccaratGameLogEntry>},
        {"jackpot_teen_patti", "Jackpot Teen Patti", "Bet", E::JackPotGameHistory,
         betLog<BaccaratGameLogResponse, BaccaratGameLogEntry>},
        {"bacarate", "Baccarat", "Bet", E::BaccaratGameHistory,
         betLog<BaccaratGameLogResponse, BaccaratGameLogEntry>},
        {"pool_rummy", "Pool Rummy", "Table ID", E::Rummy_poolGameHistory,
         fetchPage<PoolGameLogResponse, PoolGameLogEntry, &PoolGameLogResponse::GameLog,
                   &PoolGameLogEntry::game_id, &PoolGameLogEntry::user_amount,
                   &PoolGameLogEntry::commission_amount>},
        {"deal_rummy", "Deal Rummy", "Table ID", E::Rummy_dealGameHistory,
         fetchPage<PoolGameLogResponse, PoolGameLogEntry, &PoolGameLogResponse::GameLog,
                   &PoolGameLogEntry::game_id, &PoolGameLogEntry::user_amount,
                   &PoolGameLogEntry::commission_amount>},
        {"point_rummy", "Point Rummy", "Game ID", E::Rummy_PointGameHistory,
         fetchPage<PointRummyGameLogResponse, PointRummyGameLogEntry,
                   &PointRummyGameLogResponse::RummyGameLog, &PointRummyGameLogEntry::game_id,
                   &PointRummyGameLogEntry::user_amount, &PointRummyGameLogEntry::comission_amount>},
        {"animal_roulette", "Animal Roulette", "Bet", E::AnimalRouletteGameHistory,
         betLog<AnimalRouletteGameLogResponse, AnimalRouletteGameLogEntry>},
        {"car_roulette", "Car Roulette", "Bet", E::CarRouletteGameHistory,
         betLog<ABGameLogData, ABGameLogEntry>},
        {"seven_up_down", "Seven Up Down", "Bet", E::sevenupdownHistory,
         betLog<sevenRootObject, sevenGameLogEntry>},
        {"dragon_tiger", "Dragon vs Tiger", "Bet", E::DragonTigerHistory,
         betLog<DNTRootObject, DNTGameLogEntry>},
        {"andar_bahar", "Andar Bahar", "Bet", E::AndarBaharHistory, betLog<ABGameLogData, ABGameLogEntry>},
        {"andar_bahar_plus", "Andar Bahar Plus", "Bet", E::AndarBaharPlusHistory,
         betLog<ABGameLogData, ABGameLogEntry>},
        {"head_tails", "Head & Tail", "Bet", E::HeadAndTileGameHistory,
         betLog<HTGameDataHistory, GameLogHeadAndtail>},
        {"roulette", "Roulette", "Bet", E::RouletteGameHistory, betLog<RouletteGameHis, RouletteGameLog>},
        {"teen_patti", "Teen Patti", "Bet", E::TeenPattiHistory,
         fetchPage<TPRootObject, TeenPattiGameLog, &TPRootObject::TeenPattiGameLog, &TeenPattiGameLog::invest,
                   &TeenPattiGameLog::winning_amount, &TeenPattiGameLog::admin_commission>},
    };
    return tabs;
}

// Compares the names in table order, case included: "Aviator" is found, "aviator" is not. The
// pointer refers to the static table, so the caller must not delete it.
const GameHistoryTab* findGameHistoryTab(const QString& name) {
    for (const GameHistoryTab& tab : gameHistoryTabs())
        if (name == QLatin1String(tab.name))
            return &tab;
    // An unknown name is an ordinary outcome, which callers have to check for before using the
    // result.
    return nullptr;
}

} // namespace wallet
