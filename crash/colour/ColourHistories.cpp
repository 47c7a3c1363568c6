/*
 * Fetches the player's bets, the past rounds and the last five results from the server and builds
 * a row or coin for each entry shown. A refresh empties its list, raises that list's request
 * counter and starts a coroutine; after the reply the coroutine compares its own number with the
 * counter and stops if a newer request exists. The past rounds and the last five share one
 * coroutine and differ in the counter and the show method passed to it. Clicking a bet row starts
 * the same kind of request for the detail panel. The period callback must be set before the first
 * request.
 */
#include "crash/colour/ColourHistories.h"

#include "core/config/Configuration.h"
#include "core/network/WebRequest.h"
#include "core/ui/CommonUtil.h"
#include "crash/Log.h"
#include "crash/colour/ColourBetCodes.h"
#include "crash/colour/ColourPeriods.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace crash {

namespace {

// Caps both the bets and the past rounds; entries after the first eleven in a reply are not shown.
constexpr int ListRows = 11;
constexpr int LastFiveCoins = 5;

// Gives null for a missing row or a child index past the end, so callers can address a child by
// position without checking the row's shape first. The index must not be negative.
engine::Text* textOf(engine::GameObject* row, int child) {
    if (!row || child >= row->childCount())
        return nullptr;
    return row->child(child)->getComponent<engine::Text>();
}

// The default colour is an invalid QColor, which means that the label keeps the colour it already
// has.
void setChildText(engine::GameObject* row, int child, const QString& text, const QColor& colour = {}) {
    if (engine::Text* label = textOf(row, child)) {
        label->setText(text);
        if (colour.isValid())
            label->setColor(colour);
    }
}

void setDot(engine::GameObject* dot, const QColor& colour) {
    if (auto* image = dot->getComponent<engine::Image>())
        image->setColor(colour);
}

// A mark's first child is the single dot, its second the split dot with its two halves.
void markDigit(engine::GameObject* mark, int digit) {
    if (!mark || mark->childCount() < 2)
        return;
    const ColourBetCodes::DigitColours colours = ColourBetCodes::digitColours(digit);
    engine::GameObject* single = mark->child(0);
    engine::GameObject* split = mark->child(1);
    // Both dots are switched each time, so exactly one of them shows whatever state the copied
    // mark was in.
    single->setActive(!colours.violet);
    split->setActive(colours.violet);
    setDot(single, colours.colour);
    if (split->childCount() >= 2) {
        setDot(split->child(0), colours.colour);
        setDot(split->child(1), ColourBetCodes::Violet);
    }
}

// Always uses the single dot, unlike markDigit, because a colour bet has one colour to show.
void markColourBet(engine::GameObject* mark, const QColor& colour) {
    if (!mark || mark->childCount() < 2)
        return;
    mark->child(0)->setActive(true);
    mark->child(1)->setActive(false);
    setDot(mark->child(0), colour);
}

// Gives -1 for text that is no number and for numbers outside 0 to 9, so the bet code "10" is not
// taken for a digit.
int digitOf(const QString& text) {
    bool number = false;
    const int digit = text.toInt(&number);
    return number && digit >= 0 && digit <= 9 ? digit : -1;
}

// The coin picture of a digit: 0 for 1, 3, 7, 9; 1 for 2, 4, 6, 8; 2 for 5; 3 for 0.
int coinPicture(int digit) {
    if (digit == 0)
        return 3;
    if (digit == 5)
        return 2;
    return digit % 2 == 1 ? 0 : 1;
}

QString lowerName(const QString& code) {
    return ColourBetCodes::name(code).toLower();
}

} // namespace

void ColourHistories::declareFields(engine::FieldList& fields) {
    engine::Component::declareFields(fields);
    fields.ref("historyprefab", historyprefab);
    fields.ref("historycontent", historycontent);
    fields.ref("Gamehistoryprefab", gamehistoryprefab);
    fields.ref("Gamehistorycontent", gamehistorycontent);
    fields.ref("fivegamehistoryPrefab", fivegamehistoryPrefab);
    fields.ref("fivegamehistoryContent", fivegamehistoryContent);
    fields.ref("myhistpanel", myhistpanel);
    fields.ref("gamehistpanel", gamehistpanel);
    fields.ref("myhistorybutton", myhistorybutton);
    fields.ref("gamehistorybutton", gamehistorybutton);
    fields.ref("history", history);
    fields.value("gamehistorybool", gamehistorybool);
}

void ColourHistories::clickedmyhistory() {
    showTab(false);
    refreshMyBets();
}

void ColourHistories::clickedgamehistory() {
    showTab(true);
    refreshGameHistory();
}

// Panels, tab pictures and the flag change together here, so refreshOpenList, which reads only the
// flag, reloads the list that is on screen. Any of the four references may be unset.
void ColourHistories::showTab(bool gameHistory) {
    if (myhistpanel)
        myhistpanel->setActive(!gameHistory);
    if (gamehistpanel)
        gamehistpanel->setActive(gameHistory);
    if (myhistorybutton)
        myhistorybutton->setSprite(gameHistory ? normalbutton : selectedsprite);
    if (gamehistorybutton)
        gamehistorybutton->setSprite(gameHistory ? selectedsprite : normalbutton);
    gamehistorybool = gameHistory;
}

void ColourHistories::refreshOpenList() {
    if (gamehistorybool)
        refreshGameHistory();
    else
        refreshMyBets();
}

// The old rows go at once, before the reply, so bets of a previous period do not stay on screen
// while waiting. The counter is raised before the coroutine starts: with request 3 still waiting,
// this call makes the counter 4, and the late reply to 3 no longer matches.
void ColourHistories::refreshMyBets() {
    clear(historylist);
    startRoutine(myBetsRoutine(++m_myBetsRequest));
}

void ColourHistories::refreshGameHistory() {
    clear(gamehistorylist);
    // The counter's new value and a pointer to the counter are both passed, so the routine can
    // compare the two after its wait. The last five use a separate counter, so refreshing one list
    // does not cancel the other.
    startRoutine(pastRoundsRoutine(++m_gameHistoryRequest, &ColourHistories::m_gameHistoryRequest,
                                   &ColourHistories::showGameHistory));
}

void ColourHistories::refreshLastFive() {
    clear(m_fiveGameDataList);
    startRoutine(pastRoundsRoutine(++m_lastFiveRequest, &ColourHistories::m_lastFiveRequest,
                                   &ColourHistories::showLastFive));
}

void ColourHistories::detailHistory(const QString& betid) {
    startRoutine(detailRoutine(betid, ++m_detailRequest));
}

// A row may already have been destroyed elsewhere, so each reference is tested first. Emptying the
// vector afterwards keeps a second call from destroying the same rows again.
void ColourHistories::clear(std::vector<engine::Ref<engine::GameObject>>& rows) {
    for (const engine::Ref<engine::GameObject>& row : rows)
        if (row)
            engine::Object::destroy(row.get());
    rows.clear();
}

engine::GameObject* ColourHistories::makeRow(engine::GameObject* prefab, engine::GameObject* parent,
                                             std::vector<engine::Ref<engine::GameObject>>& rows) {
    engine::GameObject* row = engine::Object::instantiate(*prefab, parent);
    // The prefabs are kept inactive as templates, so a copy has to be switched on before it shows.
    row->setActive(true);
    rows.emplace_back(row);
    return row;
}

// Not a coroutine itself: the address and the form are built during the call, from the period and
// credentials of that moment, and the caller awaits the returned task. An empty result means that
// there is no reply to show.
template <class Reply> engine::Task<std::optional<Reply>> ColourHistories::listOf(const char* path) const {
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()}};
    return core::WebRequest::postForm<Reply>(core::Configuration::adminUrl(period().path(path).toStdString()),
                                             fields, QStringLiteral("Error"));
}

template <class Entry, class Fill>
void ColourHistories::fillRows(const std::vector<Entry>& entries, int limit, engine::GameObject* prefab,
                               engine::GameObject* parent, std::vector<engine::Ref<engine::GameObject>>& rows,
                               Fill fill) {
    // The refresh has already emptied the list, but clearing here too means that the rows come
    // from one reply only, whoever calls.
    clear(rows);
    // Takes the smaller of the two: 3 entries with a limit of 11 make 3 rows, 40 entries make the
    // first 11.
    const int shown = std::min<int>(limit, int(entries.size()));
    for (int i = 0; i < shown; ++i)
        fill(entries[i], makeRow(prefab, parent, rows));
}

// Fills a bet row by child position: 0 round, 1 option name, 2 mark, 3 size tag, 4 outcome. The
// template built in the scene must keep that order.
engine::Routine ColourHistories::myBetsRoutine(int request) {
    const std::optional<historyGameDataList> reply = co_await listOf<historyGameDataList>("/myHistory");
    // These are tested after the wait because a newer request can start, or the references can go,
    // while the coroutine is suspended.
    if (!reply || request != m_myBetsRequest || !historyprefab || !historycontent)
        co_return;
    historygamedata = *reply;
    clear(historylist);
    const int shown = std::min<int>(ListRows, int(reply->game_data.size()));
    for (int i = 0; i < shown; ++i) {
        const historyGameData& entry = reply->game_data[i];
        engine::GameObject* row = makeRow(historyprefab.get(), historycontent.get(), historylist);
        setChildText(row, 0, entry.color_prediction_id);
        setChildText(row, 1, ColourBetCodes::name(entry.bet));
        engine::GameObject* mark = row->childCount() > 2 ? row->child(2) : nullptr;
        if (const int digit = digitOf(entry.bet); digit >= 0)
            markDigit(mark, digit);
        else if (entry.bet == QStringLiteral("10"))
            markColourBet(mark, ColourBetCodes::Green);
        else if (entry.bet == QStringLiteral("11"))
            markColourBet(mark, ColourBetCodes::Blue);
        setChildText(row, 3, ColourBetCodes::sizeTag(entry.bet));
        // The winning amount alone decides the outcome: a stake of 10 with winnings of zero shows
        // FAILED and minus 10, while winnings of 19 show SUCCESS and plus 19.
        const bool lost = entry.winning_amount.isZero();
        if (engine::GameObject* outcome = row->childCount() > 4 ? row->child(4) : nullptr) {
            const QColor colour = lost ? ColourBetCodes::Red : ColourBetCodes::Green;
            setChildText(outcome, 0, lost ? QStringLiteral("FAILED") : QStringLiteral("SUCCESS"), colour);
            setChildText(outcome, 1,
                         lost ? QStringLiteral("-") + core::CommonUtil::money(entry.amount)
                              : QStringLiteral("+") + core::CommonUtil::money(entry.winning_amount),
                         colour);
        }
        if (auto* button = row->getComponent<engine::Button>()) {
            // The click comes long after this coroutine has ended, so the listener holds a
            // reference that it can test and its own copy of the id. Capturing entry by reference
            // would leave it pointing into the finished coroutine's reply.
            const engine::Ref<ColourHistories> self(this);
            const QString betid = entry.id;
            button->onClick.addListener([self, betid] {
                if (self)
                    self->detailHistory(betid);
            });
        }
    }
}

// latest names the counter to compare with and show the method that takes the reply. The reply
// lives in this coroutine, so show must copy whatever it keeps.
engine::Routine
ColourHistories::pastRoundsRoutine(int request, int ColourHistories::*latest,
                                   void (ColourHistories::*show)(const CPGameHistoryWinningData&)) {
    const std::optional<CPGameHistoryWinningData> reply =
        co_await listOf<CPGameHistoryWinningData>("/GameHistory");
    if (reply && request == this->*latest)
        (this->*show)(*reply);
}

void ColourHistories::showGameHistory(const CPGameHistoryWinningData& reply) {
    if (!gamehistoryprefab || !gamehistorycontent)
        return;
    // showLastFive stores into the same member, so it holds whichever of the two replies was shown
    // last.
    gamehistory = reply;
    fillRows(reply.last_winning, ListRows, gamehistoryprefab.get(), gamehistorycontent.get(), gamehistorylist,
             [](const CPGameHistoryWinningEntry& entry, engine::GameObject* row) {
                 // A result that is not a single digit gives -1: its text still shows, but the
                 // mark is left as it is.
                 const int digit = digitOf(entry.winning);
                 setChildText(row, 0, entry.id);
                 setChildText(row, 1, entry.winning);
                 setChildText(row, 2,
                              entry.winning.toInt() > 4 ? QStringLiteral("BIG") : QStringLiteral("SMALL"));
                 if (digit >= 0)
                     markDigit(row->childCount() > 3 ? row->child(3) : nullptr, digit);
             });
}

void ColourHistories::showLastFive(const CPGameHistoryWinningData& reply) {
    if (!fivegamehistoryPrefab || !fivegamehistoryContent)
        return;
    gamehistory = reply;
    // Capturing this is enough here because fillRows calls the lambda before it returns and does
    // not store it.
    fillRows(reply.last_winning, LastFiveCoins, fivegamehistoryPrefab.get(), fivegamehistoryContent.get(),
             m_fiveGameDataList, [this](const CPGameHistoryWinningEntry& entry, engine::GameObject* coin) {
                 const int digit = digitOf(entry.winning);
                 if (auto* image = coin->getComponent<engine::Image>(); image && digit >= 0) {
                     const std::size_t picture = std::size_t(coinPicture(digit));
                     // The pictures are supplied from outside, so a list shorter than four leaves
                     // the coin with the prefab's own picture.
                     if (picture < m_gameHistorySpritesList.size())
                         image->setSprite(m_gameHistorySpritesList[picture]);
                 }
                 setChildText(coin, 0, entry.winning);
             });
}

// betid is taken by value because the coroutine goes on after the caller has returned, when a
// reference could be left dangling.
engine::Routine ColourHistories::detailRoutine(QString betid, int request) {
    const net::FormFields fields{{"user_id", core::Configuration::getId()}, {"bet_id", betid}};
    const std::optional<BetRootObject> reply = co_await core::WebRequest::postForm<BetRootObject>(
        core::Configuration::adminUrl(period().path("/get_bet_details").toStdString()), fields,
        QStringLiteral("Error"));
    if (!reply || request != m_detailRequest)
        co_return;
    const BetIdDetails& bet = reply->bet_id_details;
    const bool lost = bet.winning_amount.isZero();
    // The position in this array picks the row of the panel, so a reordered or inserted value ends
    // up beside another row's label. currentRoundId may be unset, which gives an empty text.
    const QString values[] = {bet.id,
                              currentRoundId ? currentRoundId() : QString(),
                              core::CommonUtil::money(bet.amount),
                              core::CommonUtil::money(bet.user_amount),
                              core::CommonUtil::money(bet.comission_amount),
                              bet.winning,
                              lost ? QStringLiteral("Failed") : QStringLiteral("Passed"),
                              lost ? QStringLiteral("-0.0") : core::CommonUtil::money(bet.winning_amount),
                              bet.added_date,
                              lowerName(bet.bet)};
    // Stops at the shorter of the values and the panel's rows, and skips rows that no longer
    // exist.
    for (std::size_t i = 0; i < std::size(values) && i < content.size(); ++i)
        if (content[i])
            setChildText(content[i].get(), 1, values[i]);
    // The panel opens after its rows are filled, so the previous bet's values are not seen first.
    if (history)
        history->setActive(true);
}

} // namespace crash
