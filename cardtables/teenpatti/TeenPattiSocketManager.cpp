/*
 * Runs the table from two sources: socket events say that something happened, and an HTTP status
 * call then fetches the whole table, which applyStatus draws. Joining goes from connect to
 * get-table, a waiting time, start-game and the first status; moves go out as socket records.
 * Since a status describes the present and not a change, flags and remembered ids (startinganim,
 * gameover, moveid, player_Move, showcardid) decide what is new and may be animated. resetTable
 * clears the per-game flags before the next start-game. m_leaving shuts the flow down: once set,
 * late replies and emits other than leave-table are dropped.
 */
#include "cardtables/teenpatti/TeenPattiSocketManager.h"

#include "account/SpriteManager.h"
#include "cardtables/Log.h"
#include "cardtables/anim/Chip.h"
#include "cardtables/anim/CoinAmount.h"
#include "cardtables/anim/Coinanim.h"
#include "cardtables/anim/GetCoin.h"
#include "cardtables/anim/PattiAnimScript.h"
#include "cardtables/teenpatti/TeenPattiRules.h"
#include "cardtables/teenpatti/TeenPattiSeat.h"
#include "core/audio/AudioManager.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/network/SocketConnection.h"
#include "core/network/WebRequest.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/table/ChaalSlider.h"

#include <array>

namespace cardtables {

namespace {

using Args = core::SocketConnection::Args;

QString userId() {
    return core::Configuration::getId();
}

QString token() {
    return core::Configuration::getToken();
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

void setText(const engine::Ref<engine::Text>& text, const QString& value) {
    if (text)
        text->setText(value);
}

QString money(engine::Money amount) {
    return core::CommonUtil::money(amount);
}

constexpr float chipSeconds = 0.5f;
// Pot chips are made large and shrunk as they fly, so their amounts stay legible in the pot.
constexpr float potChipSize = 170.0f;
// With pot chips made at 170, the user's chip lands at 170 x 0.3 = 51 and another player's at 170
// x 0.4 = 68.
constexpr float ownChipScale = 0.3f;
constexpr float otherChipScale = 0.4f;
constexpr float winnerChipScale = 0.3f;
constexpr float cardTurnSeconds = 0.1f;
constexpr float bootChipSize = 44.0f;
constexpr float showApart = 100.0f;
constexpr float showMoveSeconds = 0.3f;

} // namespace

// ---- Connection --------------------------------------------------------------------------------------

void TeenPattiSocketManager::openTable() {
    // Runs once, as a second pass would register the handlers twice. A missing socket leaves
    // m_opened false, so a later call can still open the table.
    if (m_opened || !socket)
        return;
    m_opened = true;
    showblind = true;
    seenbool = false;
    if (const QString table = core::Configuration::getTableID(); !table.isEmpty())
        setText(tableIdText, QStringLiteral("Table ID: ") + table);
    for (size_t i = 0; i < profiles.size(); ++i) {
        if (!profiles[i])
            continue;
        profiles[i]->showEmpty();
        if (profiles[i]->timer)
            profiles[i]->timer->setTable(this, this);
    }
    // The user's seat is filled from stored settings before any reply. This also gives its timer
    // the user's id, so seatOf can find it from the start.
    if (!profiles.empty() && profiles[0]) {
        TPUserData own;
        own.user_id = userId();
        own.name = core::Configuration::getName();
        own.wallet = core::CommonUtil::storedWallet();
        profiles[0]->showUser(own);
        if (account::SpriteManager* pictures = account::SpriteManager::instance();
            pictures && !pictures->profile_image.isNull())
            profiles[0]->showPicture(pictures->profile_image);
    }
    setActionsShown(false);
    setShown(seeButton, false);
    // Comes last because it opens the connection: by then the seats and timers are ready for the
    // first reply.
    registerHandlers();
}

void TeenPattiSocketManager::registerHandlers() {
    const QString nsp = QString::fromLatin1(name_space);
    // Adapts a member function taking the payload as text to the socket's argument list. The
    // namespace is copied into the lambda, and the handler pointer into each registered callback,
    // which outlives this call.
    const auto handle = [this, nsp](const char* event,
                                    void (TeenPattiSocketManager::*handler)(const QString&)) {
        socket->on(nsp, QString::fromLatin1(event), this, [this, handler](const Args& args) {
            (this->*handler)(core::SocketConnection::payloadOf(args));
        });
    };
    // Every connect event asks for the table, so a connection that comes back goes through the
    // same joining steps as the first.
    socket->on(nsp, QStringLiteral("connect"), this, [this](const Args&) {
        setShown(reconnectPanel, false);
        GetTable();
    });
    socket->on(nsp, QStringLiteral("disconnect"), this, [this](const Args&) {
        // Leaving closes the connection on purpose, and the reconnect panel must stay hidden then.
        if (!m_leaving)
            setShown(reconnectPanel, true);
    });
    handle("get-table", &TeenPattiSocketManager::onGetTable);
    handle("start-game", &TeenPattiSocketManager::onStartGame);
    handle("trigger", &TeenPattiSocketManager::onTrigger);
    handle("chaal", &TeenPattiSocketManager::onChaal);
    handle("timer", &TeenPattiSocketManager::onTimer);
    // The reply's own content is not read; the seen cards arrive with the status fetched here and
    // are shown by seeOwnCards.
    socket->on(nsp, QStringLiteral("see-card"), this, [this](const Args&) { API_CALL_status(); });
    // Clearing the flag lets showandsideshowbtn open its panel for a later request.
    socket->on(nsp, QStringLiteral("slide-show"), this, [this](const Args&) { slideShowBool = false; });
    socket->on(nsp, QStringLiteral("leave-table"), this, [this](const Args&) { onLeaveTable(); });
    for (const char* logged : {"pack-game", "do-slide-show"})
        socket->on(nsp, QString::fromLatin1(logged), this,
                   [logged](const Args&) { qCInfo(lcCardTables) << "server" << logged; });
    // Opened after all handlers are in place, so an early connect event is not missed.
    socket->socket(nsp)->open();
}

void TeenPattiSocketManager::emitRecord(const char* event, const records::Json& record) {
    // Once leaving has begun, leave-table is the one event let through; a routine waking late
    // cannot start a game or make a move.
    if (!socket || (m_leaving && qstrcmp(event, "leave-table") != 0))
        return;
    // The token is removed from a copy made for the log. The record that is sent still carries it.
    records::Json logged = record;
    logged.erase("token");
    qCInfo(lcCardTables).noquote() << "emit" << event << QString::fromStdString(logged.dump());
    socket->socket(QString::fromLatin1(name_space))->emitEvent(QString::fromLatin1(event), record);
}

void TeenPattiSocketManager::GetTable() {
    emitRecord("get-table", TPTableData{userId(), token(), core::Configuration::get("Gettpboot")});
}

void TeenPattiSocketManager::onGetTable(const QString& payload) {
    const std::optional<ApiResponse> reply = records::parse<ApiResponse>(payload.toStdString());
    if (!reply)
        return;
    // The toast stays readable for leaveDelay before the table is left.
    if (reply->code == 406) {
        core::CommonUtil::showToast(reply->message);
        startRoutine(leaveAfter(leaveDelay));
        return;
    }
    const QString table = TeenPattiRules::tableIdOf(*reply);
    if (table.isEmpty()) {
        qCWarning(lcCardTables) << "A table reply without a seat is ignored, code" << reply->code;
        if (!reply->message.isEmpty())
            core::CommonUtil::showToast(reply->message);
        return;
    }
    // Kept before anything else starts, because each status call sends this id.
    TableID = table;
    setText(tableIdText, QStringLiteral("Table ID: ") + TableID);
    startRoutine(startRoutineAfterJoin());
}

engine::Routine TeenPattiSocketManager::startRoutineAfterJoin() {
    // Two waits in a row: a short one before the waiting text appears, then the time given to
    // other players to join. The game is asked for after both, and the text stays until the
    // start-game reply hides it.
    co_await engine::WaitForSeconds(startDelay);
    if (waittext) {
        waittext->setText(QStringLiteral("Waiting for players..."));
        waittext->gameObject()->setActive(true);
    }
    co_await engine::WaitForSeconds(waitingSeconds);
    emitRecord("start-game", TPTableuserData{userId(), token()});
}

void TeenPattiSocketManager::onStartGame(const QString& payload) {
    if (waittext)
        waittext->gameObject()->setActive(false);
    const std::optional<TPGameResponse> reply = records::parse<TPGameResponse>(payload.toStdString());
    if (!reply)
        return;
    // Two codes matter here: 406 leaves the table, and 409 brings the id of a game to follow. Any
    // other code just hides the waiting text.
    if (reply->code == 406) {
        core::CommonUtil::showToast(QStringLiteral("Insufficient Coins"));
        CALL_Leave_table();
    } else if (reply->code == 409) {
        // Arms goHome again, which does nothing while this flag is set.
        Onleavetable = false;
        gameID = QString::number(reply->game_id);
        API_CALL_status();
    }
}

void TeenPattiSocketManager::onTrigger(const QString& payload) {
    // A payload of "call_status" or an empty one means refresh with the known game. Anything else
    // is taken as the new game id, so "57" makes gameID "57" before the status is fetched.
    if (payload != QLatin1String("call_status") && !payload.isEmpty())
        gameID = payload;
    API_CALL_status();
}

void TeenPattiSocketManager::onChaal(const QString& payload) {
    // Only a reply containing 406 is acted on. A move that went through shows up through the
    // status instead.
    if (!payload.contains(QLatin1String("406")))
        return;
    core::CommonUtil::showToast(QStringLiteral("Insufficient Coins"));
    startRoutine(leaveAfter(2.0f));
}

void TeenPattiSocketManager::onTimer(const QString& payload) {
    setText(timerText, QStringLiteral("socket timer: ") + payload);
    bool ok = false;
    // Fractions are cut, so "12.7" stores 12. Text that is no number keeps the last value, which
    // turnEnded later reads to tell whether the turn truly ran out.
    const int seconds = int(payload.trimmed().toDouble(&ok));
    if (ok)
        m_chaaltimer = seconds;
}

// ---- Moves -------------------------------------------------------------------------------------------

void TeenPattiSocketManager::Chaal() {
    // One move per turn: Chaal, CALL_Pack, GameSideShow and ShowGame share this flag, so a double
    // tap or a second button sends nothing. canvasstart and resetTable clear it.
    if (m_actionSent)
        return;
    m_actionSent = true;
    emitRecord("chaal", TPUserChaalData{userId(), QString::number(value), user_type, token()});
    // Cleared after the record has been built from it, so the stake does not carry over into the
    // next move.
    value = 0;
    stopcanvas();
}

void TeenPattiSocketManager::SeeGame() {
    // Looking at the cards is not a move: it leaves m_actionSent alone, and the player can still
    // bet or pack in the same turn. The flag is set before the reply so that a second tap sends
    // nothing.
    if (seenbool)
        return;
    seenbool = true;
    setShown(seeButton, false);
    emitRecord("see-card", TPTableuserData{userId(), token()});
}

void TeenPattiSocketManager::CALL_Pack() {
    if (m_actionSent)
        return;
    m_actionSent = true;
    emitRecord("pack-game", PackData{userId(), token(), QStringLiteral("0")});
    stopcanvas();
}

void TeenPattiSocketManager::GameSideShow() {
    // Both checks come before m_actionSent is set. If there is nobody to ask, the turn stays open
    // and the action panel remains for another move.
    if (m_actionSent || !TPresponseData)
        return;
    const QString previous = TeenPattiRules::previousPlayer(TPresponseData->game_users, userId());
    if (previous.isEmpty()) {
        qCWarning(lcCardTables) << "No player to ask for a side show";
        return;
    }
    m_actionSent = true;
    emitRecord("slide-show", TPSlideShowData{userId(), previous, token()});
    stopcanvas();
}

void TeenPattiSocketManager::answerSideShow(const QString& type) {
    setShown(sideShowRequest, false);
    showcanvasid.clear();
    // The request is looked up again in the latest status, as it may have been settled while the
    // panel was open. The pointer refers into TPresponseData and must be used before another reply
    // replaces that.
    const SlideShowItem* request =
        TPresponseData ? TeenPattiRules::pendingSideShow(TPresponseData->slide_show) : nullptr;
    if (!request) {
        qCWarning(lcCardTables) << "A side show answer with no request waiting is dropped";
        return;
    }
    emitRecord("do-slide-show", TPemitslideshowData{userId(), token(), request->id, type});
}

void TeenPattiSocketManager::ShowGame() {
    if (m_actionSent)
        return;
    // Sending closes the turn, nothing more. The result is drawn when a status arrives with
    // game_status 2.
    m_actionSent = true;
    emitRecord("show-game", TPTableuserData{userId(), token()});
    stopcanvas();
}

void TeenPattiSocketManager::leave() {
    CALL_Leave_table();
}

void TeenPattiSocketManager::CALL_Leave_table() {
    if (m_leaving)
        return;
    // Read before anything is sent, since it decides below whether a reply can be waited for.
    const bool connected = socket && socket->socket(QString::fromLatin1(name_space))->isConnected();
    engine::PreferenceStore::deleteKey(QStringLiteral("create"));
    engine::PreferenceStore::deleteKey(QStringLiteral("join"));
    TabbleData leaving;
    leaving.user_id = userId();
    leaving.token = token();
    emitRecord("leave-table", leaving);
    engine::PreferenceStore::deleteKey(QStringLiteral("table_id"));
    engine::PreferenceStore::save();
    // From here on status replies are ignored and other emits are blocked. The leaveAfter started
    // below sees this flag and goes home by itself if the reply does not come within leaveDelay.
    m_leaving = true;
    // Without a connection no reply will come; with one the reply takes the player home.
    if (!connected)
        goHome();
    else
        startRoutine(leaveAfter(leaveDelay));
}

engine::Routine TeenPattiSocketManager::leaveAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Serves two stages. Started by a refusal, with m_leaving still false, it begins the leaving;
    // started by CALL_Leave_table, with m_leaving true, it ends the wait for the reply by going
    // home.
    if (m_leaving)
        goHome();
    else
        CALL_Leave_table();
}

void TeenPattiSocketManager::onLeaveTable() {
    goHome();
}

void TeenPattiSocketManager::goHome() {
    // The leave reply, the fallback wait and a status that no longer lists the player can all lead
    // here; the flag lets the first one open the home scene and turns the rest away.
    if (Onleavetable)
        return;
    Onleavetable = true;
    // Set before the connection closes, so that the disconnect handler does not bring up the
    // reconnect panel.
    m_leaving = true;
    stopAllRoutines();
    engine::Tweens::kill(this);
    if (socket && socket->manager())
        socket->manager()->close();
    core::SceneLoader::openHome();
}

void TeenPattiSocketManager::onDestroy() {
    // A status call may still be waiting for its answer; it checks this flag when it resumes and
    // then leaves the table alone.
    m_leaving = true;
}

// ---- Turn --------------------------------------------------------------------------------------------

void TeenPattiSocketManager::canvasstart() {
    // Opens the turn for one move. Calling this in the middle of a turn would allow a second move
    // and restart the clock, which is why turnMarker calls it just when the user's timer starts.
    m_actionSent = false;
    setActionsShown(true);
    // An earlier clock must not live on beside the new one, or it would end this turn too soon by
    // leaving the table.
    stopRoutine(m_turnClock);
    m_turnClock = startRoutine(ownTurnClock());
}

void TeenPattiSocketManager::stopcanvas() {
    stopRoutine(m_turnClock);
    m_turnClock = {};
    setActionsShown(false);
}

engine::Routine TeenPattiSocketManager::ownTurnClock() {
    co_await engine::WaitForSeconds(ownTurnSeconds);
    // The own turn ran out without a move (a move or the game's end stops this clock): the table is left.
    leave();
}

void TeenPattiSocketManager::setActionsShown(bool shown) {
    setShown(canvas, shown);
}

bool TeenPattiSocketManager::takeFirstTurn() {
    // Reads and clears in one go: after each deal the first caller gets true and later callers get
    // false.
    const bool first = m_firstTurn;
    m_firstTurn = false;
    return first;
}

bool TeenPattiSocketManager::isUserSeat(const QString& id) const {
    return id == userId();
}

void TeenPattiSocketManager::turnEnded(const rummy::ChaalSlider& seat) {
    if (!isUserSeat(seat.id))
        return;
    // Closes the panel and the clock but leaves m_actionSent as it was, so the test below can
    // still tell a player who moved from one who did not. A last server timer value of 3, say,
    // also keeps the player at the table.
    stopcanvas();
    // The own turn ran out without a move: the table is left.
    if (m_chaaltimer <= 0 && !m_actionSent && !gameover)
        leave();
}

// ---- Status ------------------------------------------------------------------------------------------

void TeenPattiSocketManager::API_CALL_status() {
    if (m_leaving)
        return;
    // Each call gets the next number. With calls 4 and 5 both under way, reply 4 is dropped
    // whenever it arrives, and reply 5 is applied.
    startRoutine(statusCall(++m_statusRequests));
}

engine::Routine TeenPattiSocketManager::statusCall(int request) {
    const net::FormFields form{{QStringLiteral("user_id"), userId()},
                               {QStringLiteral("table_id"), TableID},
                               {QStringLiteral("game_id"), gameID},
                               {QStringLiteral("token"), token()}};
    const engine::Task<std::optional<TPGameResponseData>> call =
        core::WebRequest::postForm<TPGameResponseData>(
            core::Configuration::url(core::Endpoints::GameTeenPattiStatus), form, QStringLiteral("Error"));
    const std::optional<TPGameResponseData> reply = co_await call;
    // A failed call changes nothing on the table. m_leaving is tested again because the player may
    // have left during the wait.
    if (!reply || m_leaving)
        co_return;
    // Calls overlap: a reply that a later call has overtaken describes an older table.
    if (request != m_statusRequests)
        co_return;
    applyStatus(*reply);
}

void TeenPattiSocketManager::applyStatus(const TPGameResponseData& reply) {
    if (m_leaving)
        return;
    // Stored before anything is drawn: ownPlayer, the side show request and the later answer to it
    // all read from here.
    TPresponseData = reply;
    if (!reply.active_game_id.isEmpty())
        gameID = reply.active_game_id;
    showTableUsers(reply);
    // showTableUsers goes home when the player is no longer listed, and the rest must not draw on
    // a table being left.
    if (m_leaving)
        return;
    const QString boot = money(reply.table_detail.boot_value);
    setText(infoText,
            QStringLiteral("#") + reply.active_game_id + QStringLiteral("     Teen Patti    ") + boot);
    setText(bootText, QStringLiteral("1. Boot Value - ") + boot);
    setText(potLimitText, QStringLiteral("2. Pot Value - ") + money(reply.table_detail.pot_limit));
    setText(maxBlindText, QStringLiteral("3. Max Blind - ") + money(reply.table_detail.maximum_blind));
    // Without a log there is no game to draw yet, so just the seats and the table's terms are
    // updated.
    if (reply.game_log.empty())
        return;
    const TPGameLog& newest = reply.game_log.front();
    // Compared before player_Move is overwritten. The badge further down appears when the newest
    // log entry belongs to another player than last time, not on every status.
    const bool showmove = player_Move != newest.user_id;
    player_Move = newest.user_id;
    showandsideshowbtn(reply);
    // Must come before the deal, as showRole turns on the cards of those playing and dealCards
    // skips cards that are off.
    if (!reply.game_users.empty())
        classifySeats(reply);
    // Stands ahead of the deal on purpose of order: the status that starts a game has startinganim
    // still false, so no betting chip flies together with the boot chips.
    if (startinganim)
        chaalAnim(reply);
    if (reply.game_status == 1 && !startinganim) {
        clearChips();
        dealCards();
        bootChips(reply);
        gamestart = true;
        startinganim = true;
        m_firstTurn = true;
        // The entry already in the log at the deal counts as handled, so chaalAnim waits for
        // another player's entry.
        moveid = newest.user_id;
    }
    if (reply.game_status == 2 && !gameover) {
        // Set before the routine starts, so further replies with status 2 do not run the ending
        // twice. It also stops the updates below, leaving the table to gamestatus2.
        gameover = true;
        startRoutine(gamestatus2(reply));
    }
    if (gameover)
        return;
    if (showmove)
        if (TeenPattiSeat* seat = seatOf(newest.user_id))
            seat->showBadge(TeenPattiRules::moveBadge(newest));
    showfromtocard(reply);
    setText(potText, money(reply.game_amount));
    for (const TPUserData& row : reply.all_users)
        if (TeenPattiSeat* seat = seatOf(row.user_id))
            seat->showBalance(row.wallet);
    if (!reply.cards.empty())
        seeOwnCards(reply.cards.front());
    // Passes the player to move by value, since the routine waits and outlives this reply.
    startRoutine(turnMarker(reply.chaal));
}

void TeenPattiSocketManager::showTableUsers(const TPGameResponseData& reply) {
    const QString own = userId();
    const bool seated = std::any_of(reply.table_users.begin(), reply.table_users.end(),
                                    [&](const TPUserData& row) { return row.user_id == own; });
    if (!seated) {
        qCInfo(lcCardTables) << "The table no longer lists the player";
        goHome();
        return;
    }
    // Rows are matched to seats by index, and profiles[0] is treated elsewhere as the user's own
    // seat, so the user's row has to be first.
    const std::vector<TPUserData> rows = TeenPattiRules::ownFirst(reply.table_users, own);
    // Starts again at "0" on every status and turns to "1" if a seated row has that type. Chaal
    // sends the result with the bet.
    user_type = QStringLiteral("0");
    for (size_t i = 0; i < profiles.size(); ++i) {
        TeenPattiSeat* seat = profiles[i].get();
        if (!seat)
            continue;
        // Both a missing row and a row with id "0" make an empty place: with three players listed,
        // the seats from index 3 on are shown empty.
        if (i >= rows.size() || rows[i].user_id == QLatin1String("0")) {
            seat->showEmpty();
            continue;
        }
        seat->showUser(rows[i]);
        if (rows[i].user_type == QLatin1String("1"))
            user_type = QStringLiteral("1");
        if (seat->winnerMark)
            seat->winnerMark->setActive(false);
    }
}

void TeenPattiSocketManager::classifySeats(const TPGameResponseData& reply) {
    for (const engine::Ref<TeenPattiSeat>& seat : profiles) {
        if (!seat || !seat->timer || seat->timer->id == QLatin1String("0"))
            continue;
        const auto player =
            std::find_if(reply.game_users.begin(), reply.game_users.end(),
                         [&](const TPGameUser& row) { return row.user_id == seat->timer->id; });
        // Someone seated but not in the game's list joined too late for it, and the null makes
        // showRole mark them as waiting.
        seat->showRole(player == reply.game_users.end() ? nullptr : &*player, showblind);
    }
}

void TeenPattiSocketManager::showandsideshowbtn(const TPGameResponseData& reply) {
    const TPGameUser* own = ownPlayer();
    if (own) {
        const bool blind = own->seen == QLatin1String("0");
        // The plain buttons show the table amount and the 2x ones double it: at 50 they read 50
        // and 100. A blind player gets the blind pair and a player who has seen gets the chaal
        // pair, never both.
        amount = reply.table_amount;
        setText(blindText, money(amount));
        setText(blind2xText, money(amount * 2));
        setText(chaalText, money(amount));
        setText(chaal2xText, money(amount * 2));
        setShown(blindButton, blind);
        setShown(blind2xButton, blind);
        setShown(chaalButton, !blind);
        setShown(chaal2xButton, !blind);
    }
    // The cards can be seen once, by a player still in a running game.
    setShown(seeButton, own && own->seen == QLatin1String("0") && own->packed != QLatin1String("1") &&
                            reply.game_status == 1 && !seenbool);
    const SlideShowItem* request = TeenPattiRules::pendingSideShow(reply.slide_show);
    // Opens once per request: it must be addressed to the user, no earlier one may still be
    // flagged open, and its id must differ from the one last shown. Without the id test, repeated
    // statuses could reopen the panel.
    if (request && !slideShowBool && request->prev_id == userId() && request->id != showcanvasid) {
        slideShowBool = true;
        showcanvasid = request->id;
        setText(sideShowText, request->name + QStringLiteral(" asks for a side show"));
        setShown(sideShowRequest, true);
    }
    // The two buttons share one place in the rules: when a side show is on offer the show is not,
    // and the other way round.
    const bool sideShow = TeenPattiRules::offersSideShow(reply.game_users);
    setShown(sideShowButton, sideShow);
    setShown(showButton, !sideShow);
}

const TPGameUser* TeenPattiSocketManager::ownPlayer() const {
    if (!TPresponseData)
        return nullptr;
    const QString own = userId();
    // The pointer refers into TPresponseData and is good until the next reply is stored, so
    // callers use it at once.
    for (const TPGameUser& player : TPresponseData->game_users)
        if (player.user_id == own)
            return &player;
    return nullptr;
}

TeenPattiSeat* TeenPattiSocketManager::seatOf(const QString& id) const {
    // Needed because empty seats carry "0" in their timers; looking that id up would otherwise
    // return an empty place as a player.
    if (id.isEmpty() || id == QLatin1String("0"))
        return nullptr;
    for (const engine::Ref<TeenPattiSeat>& seat : profiles)
        if (seat && seat->timer && seat->timer->id == id)
            return seat.get();
    return nullptr;
}

engine::Routine TeenPattiSocketManager::turnMarker(QString chaal) {
    co_await engine::WaitForSeconds(1.0f);
    // The game may have ended or the player left within that second, and no timer may start after
    // that.
    if (gameover || m_leaving)
        co_return;
    for (const engine::Ref<TeenPattiSeat>& seat : profiles) {
        if (!seat || !seat->timer)
            continue;
        rummy::ChaalSlider* timer = seat->timer.get();
        if (timer->id == chaal && !chaal.isEmpty()) {
            // Read before startChaal runs. A status that arrives in the middle of the user's turn
            // finds the timer running and does not reopen the actions or restart the clock.
            const bool wasRunning = timer->ischaal;
            timer->startChaal();
            if (isUserSeat(chaal) && !wasRunning)
                canvasstart();
        } else {
            timer->stopChaal();
        }
    }
}

// ---- Animations --------------------------------------------------------------------------------------

void TeenPattiSocketManager::dealCards() {
    if (!dealAnimation)
        return;
    // Emptied first, as the animation object is used again for each game and would deal the last
    // game's cards too.
    dealAnimation->cards.clear();
    dealAnimation->endPositions.clear();
    // Round the table one card at a time, as a dealer would.
    for (size_t card = 0; card < 3; ++card)
        for (const engine::Ref<TeenPattiSeat>& seat : profiles) {
            // Cards that are off belong to empty or waiting seats. With three playing, nine cards
            // go out: the first card of each seat, then the second, then the third.
            if (!seat || !seat->cards[card] || !seat->cards[card]->gameObject()->activeSelf())
                continue;
            seat->cards[card]->setSprite(engine::ProceduralArt::cardBack());
            dealAnimation->cards.emplace_back(seat->cards[card]->gameObject());
            // Added in step with the card above: the two lists belong together by index.
            dealAnimation->endPositions.push_back(seat->slots[card]);
        }
    dealAnimation->MoveAllCards();
}

void TeenPattiSocketManager::chaalAnim(const TPGameResponseData& reply) {
    const TPGameLog& newest = reply.game_log.front();
    if (newest.user_id == moveid)
        return;
    // Noted before the checks below, so a pack counts as handled even though no chip flies for it.
    moveid = newest.user_id;
    // A pack puts nothing in the pot.
    if (!newest.amount.isPositive())
        return;
    TeenPattiSeat* seat = seatOf(newest.user_id);
    if (!seat || !potArea)
        return;
    engine::GameObject* chip = makeChip(potArea.get(), money(newest.amount), potChipSize);
    chip->transform()->setPosition(seat->transform()->position());
    // Starts at nothing and grows on the way to the pot.
    chip->transform()->setLocalScale(QVector3D(0, 0, 0));
    m_coins.emplace_back(chip);
    if (pot)
        pot->coinstodelete.emplace_back(chip);
    if (core::AudioManager* audio = core::AudioManager::instance())
        audio->playCoinDrop();
    // The pot gives the landing spot; without a pot or a spot the chip goes to the middle of the
    // pot area.
    engine::GameObject* spot = pot ? pot->coin() : nullptr;
    const QVector3D target = spot ? spot->transform()->position() : potArea->transform()->position();
    const float scale = isUserSeat(newest.user_id) ? ownChipScale : otherChipScale;
    engine::Tweens::move(chip->transform(), target, chipSeconds).setTarget(chip);
    engine::Tweens::scale(chip->transform(), scale, chipSeconds).setTarget(chip);
}

void TeenPattiSocketManager::bootChips(const TPGameResponseData& reply) {
    if (!pot)
        return;
    for (const TPGameUser& player : reply.game_users) {
        TeenPattiSeat* seat = seatOf(player.user_id);
        engine::GameObject* spot = pot->coin();
        // A player without a seat here, or a pot with no spot to give, costs just that chip and
        // not the others.
        if (!seat || !seat->chips || !spot)
            continue;
        // Each player's boot leaves the seat for the pot as the cards go round.
        const QString boot = money(reply.table_detail.boot_value);
        engine::GameObject* chip = makeChip(seat->chips.get(), boot, bootChipSize, false);
        auto* flight = chip->addComponent<Coinanim>();
        flight->cards.emplace_back(chip);
        flight->endPositions.emplace_back(spot);
        flight->pot = pot;
        flight->amount = boot;
        flight->text = chip->getComponent<CoinAmount>()->coinamount;
        // Switched on last, when the flight already has its chip, target, pot and amount.
        chip->setActive(true);
        m_coins.emplace_back(chip);
    }
}

void TeenPattiSocketManager::flyChipsTo(TeenPattiSeat* seat) {
    for (const engine::Ref<engine::GameObject>& chip : m_coins) {
        if (!chip)
            continue;
        engine::Tweens::move(chip->transform(), seat->transform()->position(), 1.0f).setTarget(chip.get());
        // The callback keeps its own reference because m_coins is emptied below, a second before
        // the flight ends. If the chip is gone by then, the reference is empty and nothing is
        // destroyed.
        const engine::Ref<engine::GameObject> flying = chip;
        engine::Tweens::scale(chip->transform(), winnerChipScale, 1.0f)
            .setTarget(chip.get())
            .onComplete([flying] {
                if (flying)
                    engine::Object::destroy(flying.get());
            });
    }
    // The flying chips now end themselves, so a later clearChips has no part in them.
    m_coins.clear();
}

void TeenPattiSocketManager::clearChips() {
    for (const engine::Ref<engine::GameObject>& chip : m_coins)
        if (chip)
            destroy(chip.get());
    m_coins.clear();
    if (pot)
        pot->clearCoins();
}

// ---- Cards -------------------------------------------------------------------------------------------

void TeenPattiSocketManager::showfromtocard(const TPGameResponseData& reply) {
    if (reply.slide_show_from_cards.empty() || reply.slide_show_to_cards.empty() || reply.slide_show.empty())
        return;
    const QString newest = reply.slide_show.back().id;
    // The cards of a side show stay in later replies too; the remembered id makes each one turn up
    // once.
    if (newest == showcardid)
        return;
    const SlideShowCard& from = reply.slide_show_from_cards.front();
    const SlideShowCard& to = reply.slide_show_to_cards.front();
    const QString own = userId();
    TeenPattiSeat* fromSeat = seatOf(from.user_id);
    TeenPattiSeat* toSeat = seatOf(to.user_id);
    // The cards are for the two players of the side show, and others at the table see nothing. The
    // id is stored after this test, so a reply whose seats could not be found does not use it up.
    if (!fromSeat || !toSeat || (from.user_id != own && to.user_id != own))
        return;
    showcardid = newest;
    // The user's own hand is now face up, so the see button must not be offered again.
    seenbool = true;
    fromSeat->showCards(from.card1, from.card2, from.card3);
    toSeat->showCards(to.card1, to.card2, to.card3);
}

void TeenPattiSocketManager::seeOwnCards(const TPCard& cards) {
    // Runs on every status that carries the user's cards, which also covers cards seen before a
    // reconnect. It sets the buttons after showandsideshowbtn, so its choice of the chaal pair
    // stands.
    seenbool = true;
    setShown(seeButton, false);
    setShown(chaalButton, true);
    setShown(chaal2xButton, true);
    setShown(blindButton, false);
    setShown(blind2xButton, false);
    if (!profiles.empty() && profiles[0]) {
        profiles[0]->showCards(cards.card1, cards.card2, cards.card3);
        profiles[0]->raiseSeenCards();
    }
    const std::optional<TeenPattiRules::HandLabel> hand =
        TeenPattiRules::evaluateHand(cards.card1, cards.card2, cards.card3);
    // Cards that make no readable hand leave the label and role as they were.
    if (!hand || !typetext)
        return;
    role = hand->code;
    typetext->setText(hand->label);
    typetext->gameObject()->setActive(true);
}

// ---- Game end ----------------------------------------------------------------------------------------

engine::Routine TeenPattiSocketManager::gamestatus2(TPGameResponseData reply) {
    // First of all, because the own turn clock would otherwise go on and take the player from the
    // table during the ending.
    stopcanvas();
    setShown(seeButton, false);
    for (const engine::Ref<TeenPattiSeat>& seat : profiles)
        if (seat && seat->timer)
            seat->timer->resetForNewGame();
    if (reply.winner_user_id.isEmpty())
        co_return;
    openShowPanel(reply);
    co_await engine::WaitForSeconds(endSeconds);
    const bool won = isUserSeat(reply.winner_user_id);
    // openShowPanel opens the panel when there is a pair to compare, so its being open tells
    // whether the winner has to be shown there.
    if (showPanel && showPanel->activeSelf())
        co_await showWinner(reply);
    if (core::AudioManager* audio = core::AudioManager::instance())
        won ? audio->playWinSound() : audio->playLoseSound();
    // Every hand of the game, packed ones included, turns face up card by card.
    for (const TPGameUser& player : reply.game_users) {
        // Held as a reference across the waits: if the seat goes away meanwhile, the loop ends.
        // Three cards at 0.1 seconds take 0.3 seconds a player.
        const engine::Ref<TeenPattiSeat> seat(seatOf(player.user_id));
        const std::array<QString, 3> codes{player.card1, player.card2, player.card3};
        for (size_t i = 0; i < codes.size() && seat; ++i) {
            seat->showCard(i, codes[i]);
            co_await engine::WaitForSeconds(cardTurnSeconds);
        }
    }
    if (TeenPattiSeat* winner = seatOf(reply.winner_user_id)) {
        if (winner->winnerMark)
            winner->winnerMark->setActive(true);
        flyChipsTo(winner);
    }
    // applyStatus stops before its own balance update once the game is over, so the final balances
    // are written here, after the chips set off.
    for (const TPUserData& row : reply.all_users)
        if (TeenPattiSeat* seat = seatOf(row.user_id))
            seat->showBalance(row.wallet);
    // Leaves the one-second chip flight time to finish and the result time to be read before the
    // countdown.
    co_await engine::WaitForSeconds(4.0f);
    co_await restartgamedelay();
}

engine::Routine TeenPattiSocketManager::showWinner(TPGameResponseData reply) {
    const std::optional<std::pair<TPGameUser, TPGameUser>> pair =
        TeenPattiRules::showPair(reply.game_users, userId());
    if (!pair) {
        showPanel->setActive(false);
        co_return;
    }
    // The sides move in opposite directions, +100 and -100, so two that start level end 200 apart.
    const std::array<std::pair<TeenPattiSeat*, float>, 2> sides{std::make_pair(showLeft.get(), showApart),
                                                                std::make_pair(showRight.get(), -showApart)};
    std::array<QVector3D, 2> home;
    for (size_t i = 0; i < sides.size(); ++i) {
        TeenPattiSeat* side = sides[i].first;
        if (!side)
            continue;
        // Remembered so that the side can be put back exactly when the panel closes.
        home[i] = side->transform()->localPosition();
        engine::Tweens::localMoveY(side->transform(), home[i].y() + sides[i].second, showMoveSeconds)
            .setTarget(side);
        const QString& player = i == 0 ? pair->first.user_id : pair->second.user_id;
        side->setGreyed(player != reply.winner_user_id);
    }
    QString winner;
    for (const TPGameUser& player : reply.game_users)
        if (player.user_id == reply.winner_user_id)
            winner = player.name;
    setText(resultText, winner + QStringLiteral(" wins"));
    co_await engine::WaitForSeconds(endSeconds);
    showPanel->setActive(false);
    for (size_t i = 0; i < sides.size(); ++i)
        if (TeenPattiSeat* side = sides[i].first) {
            // The move is stopped before the position is restored, or a tween still running would
            // shift the side again.
            engine::Tweens::kill(side);
            side->transform()->setLocalPosition(home[i]);
        }
}

void TeenPattiSocketManager::openShowPanel(const TPGameResponseData& reply) {
    const std::optional<std::pair<TPGameUser, TPGameUser>> pair =
        TeenPattiRules::showPair(reply.game_users, userId());
    if (!pair || !showPanel)
        return;
    const auto fill = [](TeenPattiSeat* side, engine::Text* name, const TPGameUser& player) {
        if (name)
            name->setText(player.name);
        if (!side)
            return;
        // Backs come first because showCard ignores an empty code; a face from an earlier show
        // would otherwise remain.
        side->showCardBacks();
        side->showRole(&player, false);
        // Follows showRole, which greys a packed player. Both sides begin in full colour, and
        // showWinner greys the loser later.
        side->setGreyed(false);
        side->showCards(player.card1, player.card2, player.card3);
    };
    fill(showLeft.get(), showLeftName.get(), pair->first);
    fill(showRight.get(), showRightName.get(), pair->second);
    setText(resultText, QString());
    showPanel->setActive(true);
}

engine::Routine TeenPattiSocketManager::restartgamedelay() {
    // Counts down to 1 and not to 0, one second a step: from 3 it would show 3, 2, 1 and then go
    // on.
    for (int left = restartCountdown; left > 0; --left) {
        if (waittext) {
            waittext->setText(QStringLiteral("Next game in %1").arg(left));
            waittext->gameObject()->setActive(true);
        }
        if (core::AudioManager* audio = core::AudioManager::instance())
            audio->playTickingSound();
        co_await engine::WaitForSeconds(1.0f);
    }
    core::AudioManager::stopAudio();
    // Before start-game is sent: a status for the new game must find startinganim and gameover
    // false, or it would neither deal nor draw.
    resetTable();
    emitRecord("start-game", TPTableuserData{userId(), token()});
}

void TeenPattiSocketManager::resetTable() {
    seenbool = false;
    user_type = QStringLiteral("0");
    clearChips();
    // Both ids are forgotten, so the first entry of the next game gets its badge even when the
    // same player made the last move.
    moveid.clear();
    player_Move.clear();
    if (typetext)
        typetext->gameObject()->setActive(false);
    startinganim = false;
    setText(potText, money(engine::Money()));
    gameover = false;
    gamestart = false;
    showblind = true;
    slideShowBool = false;
    m_actionSent = false;
    for (const engine::Ref<TeenPattiSeat>& seat : profiles)
        if (seat) {
            // Brings raised cards back to their slots, and the backs hide the old faces before the
            // next deal.
            seat->settleCards();
            seat->showCardBacks();
            if (seat->winnerMark)
                seat->winnerMark->setActive(false);
        }
}

void TeenPattiSocketManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("canvas", canvas);
    fields.ref("seeButton", seeButton);
    fields.ref("sideShowRequest", sideShowRequest);
    fields.ref("showPanel", showPanel);
    fields.ref("potArea", potArea);
    fields.ref("waittext", waittext);
    fields.ref("typetext", typetext);
    fields.value("TableID", TableID);
    fields.value("gameID", gameID);
    // Given as a function that turns the amount into text, unlike the plain values around it.
    fields.value("amount", [this] { return amount.toText(); });
    fields.value("value", value);
    fields.value("user_type", user_type);
    fields.value("gameover", gameover);
    fields.value("startinganim", startinganim);
    fields.value("seenbool", seenbool);
    fields.value("slideShowBool", slideShowBool);
    fields.value("moveid", moveid);
    fields.value("role", role);
}

} // namespace cardtables
