/*
 * Plays one rummy table against the server: moves go out as socket events, and the table is
 * redrawn from status replies. On "connect" the screen asks for a table; after that each "trigger"
 * makes it post a status request, and applyStatus turns the reply into seats, turn, open pile,
 * card request or result. The cards themselves are handled by rummymanager and the turn clocks by
 * the seat timers, which report back through turnEnded. After a result, countdown clears the state
 * of the game with resettostart and asks for the next one, unless gameEnd says there is none. The
 * kind record selects the event namespace, the settings keys and the pool, deal or tournament
 * rules.
 */
#include "rummy/table/CachetaConnection.h"

#include "account/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/Configuration.h"
#include "core/network/SocketConnection.h"
#include "core/network/WebRequest.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rummy/Log.h"
#include "rummy/RummyScriptable.h"
#include "rummy/table/ChaalSlider.h"
#include "rummy/table/GameManager.h"
#include "rummy/table/PoolRules.h"
#include "rummy/table/ResultPanel.h"
#include "rummy/table/TableRules.h"
#include "rummy/table/TableSeat.h"
#include "rummy/table/TournamentRules.h"

namespace rummy {

namespace {

constexpr int waitingFontSize = 150;
constexpr int restingFontSize = 40;
constexpr float playDelay = 0.5f;
constexpr float startGameWait = 2.0f;
// Works out to (-15, 244.2), the place of the only opponent at a table of two.
const QVector2D oppositeSeat(-0.15f * 100.0f, 4.07f * 60.0f);

// The payload of a server event as text: a JSON text as it is, an object or array written out.
QString payloadOf(const core::SocketConnection::Args& args) {
    // Only the first argument of an event is read; an event without arguments gives an empty text.
    if (args.empty())
        return {};
    const records::Json& first = args.front();
    // Dumping a string would add quotes and escapes: "12" would keep its quotes, and onRummyTimer
    // could no longer read it as a number.
    if (first.is_string())
        return QString::fromStdString(first.get<std::string>());
    return QString::fromStdString(first.dump());
}

template <class T> std::optional<T> read(const QString& payload) {
    return records::parse<T>(payload.toStdString());
}

QString userId() {
    return core::Configuration::getId();
}

// The status body as it came, read into its several views afterwards.
struct StatusBody {
    std::shared_ptr<const records::Json> body;
};

void from_json(const records::Json& j, StatusBody& status) {
    // A copy is taken because j is only a reference to the parser's value. The shared pointer then
    // lets the body travel through the task and the optional without copying the whole tree again.
    status.body = std::make_shared<const records::Json>(j);
}

} // namespace

// ---- Emits -------------------------------------------------------------------------------------------

void CachetaConnection::emitRecord(const QString& event, const records::Json& record) {
    // Without a socket the event is dropped silently. A caller that depends on an answer has to
    // test the connection itself, as callLeaveTable does.
    if (!socket)
        return;
    // The record carries the session token: only the event is logged.
    qCInfo(lcRummy).noquote() << "emit" << event;
    socket->socket(kind.socketNamespace)->emitEvent(event, record);
}

basicID CachetaConnection::basic() const {
    return {userId(), core::Configuration::getToken()};
}

// Without a manager the hand is sent as "[]", which is still a valid, empty JSON array.
GamePackData CachetaConnection::packData() const {
    return {userId(), core::Configuration::getToken(),
            rummymanager ? rummymanager->hand().cardsWithMe() : QStringLiteral("[]")};
}

// Sent each time "connect" fires. A tournament table is asked for by tournament id, other tables
// by number of players and boot value; a table id is added only where the kind has a key for it.
void CachetaConnection::apiCallGetTable() {
    PointRummyTableData table;
    table.user_id = userId();
    table.token = core::Configuration::getToken();
    if (kind.isTournament()) {
        table.tournament_id = core::Configuration::get(kind.tournamentKey);
    } else {
        table.no_of_players = core::Configuration::get(kind.playersKey);
        table.boot_value = core::Configuration::get(kind.bootKey);
    }
    if (kind.tableIdKey)
        table.Id = core::Configuration::get(kind.tableIdKey);
    emitRecord(QStringLiteral("get-table"), table);
}

// The tournament id is the one applyStatus took from the latest status reply, so a status must
// have been drawn before this is called for a tournament.
void CachetaConnection::startGame() {
    const basicID user = basic();
    if (kind.isTournament())
        emitRecord(QStringLiteral("start-game"),
                   tournamnentStartGame{user.user_id, user.token, tournament_id});
    else
        emitRecord(QStringLiteral("start-game"), user);
}

void CachetaConnection::apiCallGetCardList() {
    const basicID user = basic();
    // The list holds just the latest status reply. Before the first one, the id from "start-game"
    // or "trigger" is used.
    const QString activeGame = gameDataList.empty() ? gameID : gameDataList.front().active_game_id;
    emitRecord(QStringLiteral("my-card"), GameCardData{user.user_id, user.token, activeGame});
}

void CachetaConnection::apiCallGetCard() {
    emitRecord(QStringLiteral("get-card"), basic());
}

void CachetaConnection::apiCallGetDropCard() {
    emitRecord(QStringLiteral("get-drop-card"), basic());
}

void CachetaConnection::apiCallDropCard(const QString& card, const QString& handJson) {
    const basicID user = basic();
    // Card codes are kept in lower case on this side, since onMyCard and applyStatus lower them,
    // and are turned back to upper case for the server.
    emitRecord(QStringLiteral("drop-card"),
               GameCardDropData{card.toUpper(), user.user_id, user.token, handJson});
}

// applyStatus sets gamestarted when it asks for the cards; resettostart clears both flags, which
// allows a drop again in the next game.
void CachetaConnection::apiCallPackGame() {
    // One drop per game, whatever the taps.
    if (m_packSent || !gamestarted)
        return;
    m_packSent = true;
    emitRecord(QStringLiteral("pack-game"), packData());
}

void CachetaConnection::apiCallDeclare() {
    // Set before the event goes out, so that a status reply reporting the declaration does not
    // offer the declarer the declare-back button.
    declared = true;
    emitRecord(QStringLiteral("declare"), packData());
}

void CachetaConnection::apiCallWrongdeclare() {
    declared = true;
    // Kinds without an event of their own for a wrong declaration send it as a plain "declare".
    // The event name is spelt as in registerHandlers.
    emitRecord(kind.sendsWrongDeclare ? QStringLiteral("wrong-delclare") : QStringLiteral("declare"),
               packData());
}

void CachetaConnection::apiCallDeclareBack() {
    // The hand is sent back once per game. The flag also keeps applyStatus from showing the button
    // again while later replies still report the declaration.
    if (m_declareBackSent)
        return;
    m_declareBackSent = true;
    declared = true;
    if (declareBackButton)
        declareBackButton->setActive(false);
    emitRecord(QStringLiteral("declare-back"), packData());
}

// Leaves by agreement with the server where possible: the "leave-table" answer leads to goHome,
// and a timed routine does the same if no answer comes. Whichever is second finds the screen
// already left and does nothing.
void CachetaConnection::callLeaveTable() {
    if (m_leaving)
        return;
    m_leaving = true;
    // From here triggers are ignored, and status replies still on their way are discarded by
    // statusCall.
    in_game = false;
    PointRummyTableData table;
    table.user_id = userId();
    table.token = core::Configuration::getToken();
    const bool connected = socket && socket->socket(kind.socketNamespace)->isConnected();
    emitRecord(QStringLiteral("leave-table"), table);
    // Without a connection no answer can arrive, so there is nothing to wait for.
    if (!connected) {
        goHome();
        return;
    }
    startRoutine(goHomeAfter(leaveFallback));
}

// ---- Socket ------------------------------------------------------------------------------------------

void CachetaConnection::start() {
    in_game = true;
    countdownTime = kind.firstCountdown;
    const bool twoPlayers =
        kind.playersKey && core::Configuration::get(kind.playersKey) == QLatin1String("2");
    for (size_t i = 0; i < profiles.size(); ++i) {
        if (!profiles[i])
            continue;
        profiles[i]->showEmpty();
        // A table of two uses seats 0 and 1 only; the others are hidden, and seat 1 is moved
        // across from the user further down.
        if (twoPlayers && i >= 2)
            profiles[i]->gameObject()->setActive(false);
        if (profiles[i]->timer)
            profiles[i]->timer->setTable(this, this);
    }
    if (twoPlayers && profiles.size() > 1 && profiles[1] && profiles[1]->rectTransform())
        profiles[1]->rectTransform()->setAnchoredPosition(oppositeSeat);
    // Seat 0 is the user's own and is filled from stored data, so it shows name and wallet before
    // the first status reply.
    if (!profiles.empty() && profiles[0]) {
        TableUser own;
        own.user_id = userId();
        own.name = core::Configuration::getName();
        own.wallet = core::CommonUtil::storedWallet();
        profiles[0]->showUser(own);
        // Written after showUser, so that the opening balance is what remains in the wallet text.
        if (kind.isTournament() && profiles[0]->walletText)
            profiles[0]->walletText->setText(TournamentRules::openingBalance(own.wallet));
        if (account::SpriteManager* pictures = account::SpriteManager::instance();
            pictures && profiles[0]->picture && !pictures->profile_image.isNull())
            profiles[0]->showPicture(pictures->profile_image);
    }
    showWaiting(true);
    // Comes last because registering also opens the socket, and events may then arrive for a
    // screen that must be set up.
    registerHandlers();
}

void CachetaConnection::registerHandlers() {
    if (!socket)
        return;
    const QString nsp = kind.socketNamespace;
    using Args = core::SocketConnection::Args;
    // Adapts a member function that takes the payload as text to the socket's argument list, so
    // each handler below does its own parsing.
    const auto handle = [this, nsp](const char* event, void (CachetaConnection::*handler)(const QString&)) {
        socket->on(nsp, QString::fromLatin1(event), this,
                   [this, handler](const Args& args) { (this->*handler)(payloadOf(args)); });
    };
    socket->on(nsp, QStringLiteral("connect"), this, [this](const Args&) { apiCallGetTable(); });
    socket->on(nsp, QStringLiteral("disconnect"), this,
               [](const Args& args) { qCInfo(lcRummy).noquote() << "disconnect" << payloadOf(args); });
    socket->on(nsp, QStringLiteral("connect_error"), this,
               [](const Args&) { qCWarning(lcRummy) << "connect_error"; });
    handle("get-table", &CachetaConnection::onGetTable);
    handle("my-card", &CachetaConnection::onMyCard);
    handle("get-card", &CachetaConnection::onGetCard);
    handle("get-drop-card", &CachetaConnection::onGetDropCard);
    handle("drop-card", &CachetaConnection::onDropCard);
    handle("start-game", &CachetaConnection::onStartGame);
    handle("rummy_timer", &CachetaConnection::onRummyTimer);
    handle("trigger", &CachetaConnection::onTrigger);
    // A payload that is not a whole number counts as 0 seconds.
    if (kind.isTournament())
        socket->on(nsp, QStringLiteral("tournament_start_time"), this,
                   [this](const Args& args) { OnTurnamentTimer(payloadOf(args).toInt()); });
    socket->on(nsp, QStringLiteral("declare"), this, [this](const Args&) {
        if (rummymanager)
            rummymanager->checkAfterEveryMove();
    });
    socket->on(nsp, QStringLiteral("leave-table"), this, [this](const Args&) { onLeaveTable(); });
    for (const char* logged : {"pack-game", "declare-back", "wrong-delclare"})
        socket->on(nsp, QString::fromLatin1(logged), this,
                   [logged](const Args&) { qCInfo(lcRummy) << "server" << logged; });
    // Opened only after all handlers are in place, so that neither "connect" nor a first event is
    // missed.
    socket->socket(nsp)->open();
}

void CachetaConnection::onDestroy() {
    in_game = false;
    // A private table's code is for that visit: the next table opened may be a public one.
    RummyScriptable::shared().tableCode.clear();
}

void CachetaConnection::onGetTable(const QString& payload) {
    const std::optional<SocketResponse> reply = read<SocketResponse>(payload);
    if (!reply)
        return;
    // Kept whatever its code is, because statusCall takes the table id from it.
    socketResponse = reply;
    if (reply->code == 200) {
        if (tableIdText && !reply->table_data.empty())
            tableIdText->setText(QStringLiteral("Table_ID: ") + reply->table_data.front().table_id);
    } else if (reply->code == 406) {
        core::CommonUtil::showToast(reply->message);
        startRoutine(leaveAfter(leaveDelay));
    }
}

void CachetaConnection::onMyCard(const QString& payload) {
    // Cards come once per game, after this screen asked for them.
    if (!gamestarted || drawcards) {
        qCInfo(lcRummy) << "A hand for no game being dealt is ignored";
        return;
    }
    const std::optional<JsonCardData> reply = read<JsonCardData>(payload);
    if (!reply)
        return;
    QStringList codes;
    for (const MYCardData& card : reply->cards)
        codes.push_back(card.card.toLower());
    if (codes.isEmpty()) {
        qCWarning(lcRummy) << "A hand without cards is ignored";
        return;
    }
    // The codes are kept in a member because dealIfReady can be called again later from
    // applyStatus, should the hand not have been dealt here.
    cardNames = codes;
    dealIfReady();
}

// Reached from onMyCard and, when a new open card appears, from applyStatus. Whichever comes first
// with a hand deals it, and drawcards then blocks a second deal until resettostart. The joker is
// the one from the latest status reply.
void CachetaConnection::dealIfReady() {
    if (drawcards || cardNames.isEmpty() || !rummymanager)
        return;
    rummymanager->deal(cardNames, m_joker);
    drawcards = true;
}

// Undoes a draw the server did not grant: clearing placeholderclicked lets applyStatus update the
// open pile again, and getcard follows ischaal, so another draw is possible only while the turn is
// still the user's.
void CachetaConnection::drawRefused(const QString& message) {
    if (!message.isEmpty())
        core::CommonUtil::showToast(message);
    if (rummymanager) {
        rummymanager->placeholderclicked = false;
        rummymanager->getcard = rummymanager->ischaal;
    }
}

void CachetaConnection::onGetCard(const QString& payload) {
    const std::optional<OneCard> reply = read<OneCard>(payload);
    // An unreadable reply, a reply without a card and a card without a code all count as a
    // refusal; only a readable reply can supply a message.
    if (!reply || reply->card.empty() || reply->card.front().cards.isEmpty()) {
        drawRefused(reply ? reply->message : QString());
        return;
    }
    // Keeps the deck glow off when later status replies for the same turn redraw the glows.
    tookcard = true;
    askedCard = reply->card.front().cards;
    if (deckGlow)
        deckGlow->setActive(false);
    if (rummymanager)
        rummymanager->instantiateSingleCard(askedCard, rummymanager->placeholderCard.get());
}

void CachetaConnection::onGetDropCard(const QString& payload) {
    const std::optional<DropCardResponse> reply = read<DropCardResponse>(payload);
    if (!reply || reply->card.empty() || reply->card.front().card.isEmpty()) {
        drawRefused(reply ? reply->message : QString());
        return;
    }
    tookcard = true;
    askedCard = reply->card.front().card;
    // The drawn card leaves the pile before openPileTop is asked, so the card beneath it shows:
    // with a, b, c in the pile and c drawn, b is next. An empty pile is skipped because pop_back
    // needs an element.
    if (!cardsdropped.isEmpty())
        cardsdropped.pop_back();
    if (rummymanager) {
        rummymanager->setOpenPileTop(openPileTop(), m_joker);
        rummymanager->instantiateSingleCard(askedCard, rummymanager->discardArea.get());
    }
}

void CachetaConnection::onDropCard(const QString& payload) {
    const std::optional<OnDropCardData> reply = read<OnDropCardData>(payload);
    // A reply that cannot be read is passed on as a failed drop with an empty message.
    if (rummymanager)
        rummymanager->discardAfterOnResponse(reply && reply->code == 200, reply ? reply->message : QString());
}

void CachetaConnection::onStartGame(const QString& payload) {
    const std::optional<GameResponse> reply = read<GameResponse>(payload);
    if (!reply)
        return;
    // A game id of 0 keeps the id known so far.
    if (reply->game_id != 0)
        gameID = QString::number(reply->game_id);
    if (reply->code != 200)
        core::CommonUtil::showToast(reply->message);
}

void CachetaConnection::onRummyTimer(const QString& payload) {
    bool ok = false;
    const double seconds = payload.trimmed().toDouble(&ok);
    if (!ok)
        return;
    // Fractions are cut, so 12.7 becomes 12. The value is kept because showWaiting writes it again
    // whenever the waiting text comes back.
    m_chaaltimer = int(seconds);
    if (waitingText)
        waitingText->setText(TableRules::waitingText(m_chaaltimer));
}

void CachetaConnection::onTrigger(const QString& payload) {
    if (!in_game)
        return;
    // The id has to be stored before the status call, because statusCall sends gameID; the payload
    // handed to apiCallStatus is only logged there. A trigger without an id asks about the game
    // already known.
    if (const QString id = TableRules::triggerGameId(payload); !id.isEmpty())
        gameID = id;
    apiCallStatus(payload);
}

void CachetaConnection::onLeaveTable() {
    goHome();
}

bool CachetaConnection::leaveScreen() {
    // The gate for each way off this screen: the first caller gets true and may load a scene,
    // later ones get false. It keeps the leave answer, the fallback timer and the round end from
    // loading two scenes.
    if (m_wentHome)
        return false;
    m_wentHome = true;
    in_game = false;
    return true;
}

void CachetaConnection::goHome() {
    if (!leaveScreen())
        return;
    if (core::SceneLoader* loader = core::SceneLoader::instance())
        loader->loadDynamicScene(QStringLiteral("HomePage"));
    else
        engine::Engine::instance().scenes().loadDownloadableSceneAsync(QStringLiteral("HomePage"));
}

void CachetaConnection::startOver() {
    if (!leaveScreen())
        return;
    if (core::SceneLoader* loader = core::SceneLoader::instance())
        loader->loadScene(QStringLiteral("OPTHomePage"));
    else
        engine::Engine::instance().scenes().loadSceneAsync(QStringLiteral("OPTHomePage"));
}

engine::Routine CachetaConnection::leaveAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    callLeaveTable();
}

engine::Routine CachetaConnection::goHomeAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    goHome();
}

// ---- Status ------------------------------------------------------------------------------------------

void CachetaConnection::apiCallStatus(const QString& gameid) {
    qCDebug(lcRummy).noquote() << "status for" << gameid;
    startRoutine(statusCall());
}

engine::Routine CachetaConnection::statusCall() {
    // Empty until a "get-table" reply with a table has arrived.
    const QString tableId = socketResponse && !socketResponse->table_data.empty()
                                ? socketResponse->table_data.front().table_id
                                : QString();
    const net::FormFields form{{QStringLiteral("user_id"), userId()},
                               {QStringLiteral("table_id"), tableId},
                               {QStringLiteral("game_id"), gameID},
                               {QStringLiteral("token"), core::Configuration::getToken()}};
    const engine::Task<std::optional<StatusBody>> call = core::WebRequest::postForm<StatusBody>(
        core::Configuration::url(kind.status), form, QStringLiteral("Error"));
    const std::optional<StatusBody> reply = co_await call;
    // The screen may have been left while the request was under way, so in_game is tested again
    // after the wait.
    if (!reply || !reply->body || !in_game)
        co_return;
    // Calls overlap without a guard: each reply redraws the table as it arrives.
    applyStatus(*reply->body);
}

void CachetaConnection::applyStatus(const records::Json& reply) {
    // Only the envelope is read at first, since a 403 means leaving the table and nothing else in
    // the reply is used.
    if (reply.get<StatusEnvelope>().code == 403) {
        callLeaveTable();
        return;
    }
    const CachetaGameData live = reply.get<CachetaGameData>();
    // The game whose result this screen showed cannot be running again: such a reply left the server
    // before the result did and describes an earlier round.
    if (live.game_status == 1 && !live.active_game_id.isEmpty() && live.active_game_id == m_resultShownFor) {
        qCInfo(lcRummy) << "A status reply showing a finished game running is ignored";
        return;
    }
    const PointRummyGameData finished = reply.get<PointRummyGameData>();
    // Counts the replies that are drawn, not the ignored ones. allowPlayAfter compares its number
    // with this one to see whether a newer reply has arrived.
    ++m_statusApplied;
    gameDataList = {live};
    m_joker = live.joker;

    // isgamestarted follows the server's state, whereas gamestarted says that this screen has
    // asked for its cards. With a status other than 0 or 1 the waiting text shows only if no game
    // was running before.
    if (live.game_status == 1) {
        isgamestarted = true;
        showWaiting(false);
    } else if (live.game_status == 0) {
        isgamestarted = false;
        showWaiting(true);
    } else {
        showWaiting(!isgamestarted);
    }

    // A reply without an active game leaves gameID as it was, so an id from "trigger" or
    // "start-game" survives.
    if (!live.active_game_id.isEmpty()) {
        gameID = live.active_game_id;
        if (gameIdText)
            gameIdText->setText(QStringLiteral("Game_ID: ") + live.active_game_id);
        if (infoText && !kind.isTournament())
            infoText->setText(
                TableRules::infoText(live.active_game_id, kind.title, live.table_detail.boot_value));
    }
    if (kind.isTournament()) {
        const TournamentGameData round = reply.get<TournamentGameData>();
        tournament_id = round.table_detail.tournament_id;
        if (infoText)
            infoText->setText(TournamentRules::infoText(round));
    }

    const QString me = userId();
    const bool firstSeatStarted =
        !profiles.empty() && profiles[0] && profiles[0]->timer && profiles[0]->timer->start;
    // A card flies when the last card belongs to another player than before; currentchaalid
    // remembers that player, so repeated replies do not repeat the flight. The user's own card, or
    // one with is_drop_card other than "0", is noted without a flight.
    if (firstSeatStarted && live.last_card.isDeleted == QLatin1String("0") &&
        live.last_card.user_id != currentchaalid) {
        currentchaalid = live.last_card.user_id;
        if (currentchaalid != me && live.last_card.is_drop_card == QLatin1String("0"))
            if (TableSeat* seat = seatOf(currentchaalid); seat && rummymanager)
                flyCardBack(rummymanager->placeholderCard.get(), seat->gameObject());
    }

    // The empty check keeps a reply without a turn holder from matching an empty user id.
    const bool myTurn = live.game_status == 1 && !live.chaal.isEmpty() && live.chaal == me;
    if (myTurn) {
        setGlows(!tookcard, true, true);
    } else {
        // The turn is over or not the user's, so the next turn begins without a drawn card and the
        // deck glows again.
        tookcard = false;
        setGlows(false, false, false);
    }

    const std::optional<std::vector<TableUser>> seats = TableRules::seatsFromUser(live.table_users, me);
    if (!seats) {
        qCWarning(lcRummy) << "The user has no seat at this table any more";
        startOver();
        return;
    }
    // The seats are redrawn before the loop over the players below, which finds them through
    // seatOf by user id.
    showTableUsers(*seats);

    // Packed marks, result, card request, clocks and open pile all belong to a game of at least
    // two players; below that only the seats are drawn.
    if (live.game_users.size() < 2)
        return;
    // Worked out afresh from each reply. A user who sits at the table but is not among the players
    // is not dealt in when the open card changes.
    iamagameuser = false;
    for (const GameUser& player : live.game_users) {
        if (TableSeat* seat = seatOf(player.user_id)) {
            // Ends the waiting mark that showTableUsers gives a newcomer, once the server lists
            // that user as a player.
            seat->setWaiting(false);
            seat->setPacked(player.packed == QLatin1String("1"));
        }
        iamagameuser = iamagameuser || player.user_id == me;
    }

    m_declareSeen = live.declare;
    // Somebody else has declared: the user may send the hand back once and can no longer drop. The
    // drop button returns in resettostart.
    if (live.declare && !declared) {
        if (declareBackButton)
            declareBackButton->setActive(!m_declareBackSent);
        if (dropButton)
            dropButton->setActive(false);
    }

    const QString game = live.active_game_id.isEmpty() ? gameID : live.active_game_id;
    // Done blocks a second result during the countdown. After resettostart has cleared it,
    // m_resultShownFor still turns away a late reply about the same game.
    if (live.game_status == 2 && !Done && game != m_resultShownFor) {
        showResult(reply, finished);
        return;
    }

    // The first reply that shows the game running asks for the cards. gamestarted must be set by
    // the time they come, or onMyCard ignores them; it also keeps later replies from asking again.
    if (!gamestarted && live.game_status == 1) {
        apiCallGetCardList();
        gamestarted = true;
        waitforchaal = true;
    }

    for (const engine::Ref<TableSeat>& seat : profiles) {
        if (!seat || !seat->timer || !seat->timer->enabled())
            continue;
        // Only the seat whose id holds the turn keeps its clock running. Outside a running game no
        // id qualifies, so all enabled clocks stop.
        if (live.game_status == 1 && !seat->timer->id.isEmpty() && seat->timer->id == live.chaal)
            seat->timer->startChaal();
        else
            seat->timer->stopChaal();
    }

    // The right to play is given after a delay but withdrawn at once.
    if (rummymanager) {
        if (myTurn)
            startRoutine(allowPlayAfter(m_statusApplied));
        else
            rummymanager->ischaal = false;
    }

    // While placeholderclicked is set the open pile is left alone, so a status reply does not
    // interfere with a draw.
    if (rummymanager && !rummymanager->placeholderclicked && !live.drop_card.empty()) {
        const QString top = live.drop_card.front().card.toLower();
        // Repeated replies name the same top card, so it is added only when it differs: with a, b
        // in the pile, b changes nothing and c makes it a, b, c.
        if (!top.isEmpty() && (cardsdropped.isEmpty() || cardsdropped.back() != top)) {
            cardsdropped.push_back(top);
            if (iamagameuser)
                dealIfReady();
        }
        rummymanager->setOpenPileTop(top, live.joker);
    }
}

// If reply 7 gives the turn and reply 8 is drawn within the 0.5 seconds, the routine started for 7
// ends without effect, and 8 alone decides.
engine::Routine CachetaConnection::allowPlayAfter(int status) {
    co_await engine::WaitForSeconds(playDelay);
    // A later status may have passed the turn on meanwhile.
    if (status != m_statusApplied || !rummymanager)
        co_return;
    rummymanager->ischaal = true;
    rummymanager->getcard = true;
}

void CachetaConnection::showWaiting(bool shown) {
    if (!waitingText)
        return;
    waitingText->gameObject()->setActive(shown);
    waitingText->setFontSize(shown ? waitingFontSize : restingFontSize);
    if (shown)
        waitingText->setText(TableRules::waitingText(m_chaaltimer));
}

void CachetaConnection::showTableUsers(const std::vector<TableUser>& users) {
    for (size_t i = 0; i < profiles.size(); ++i) {
        TableSeat* seat = profiles[i].get();
        if (!seat)
            continue;
        // Users and seats are paired by index. A seat beyond the end of the list, or one whose
        // user id is empty or "0", is shown as empty.
        if (i >= users.size() || users[i].user_id == QLatin1String("0") || users[i].user_id.isEmpty()) {
            seat->showEmpty();
            continue;
        }
        // Compared before showUser draws the seat, while the timer still has the id of whoever sat
        // there. A newcomer waits until applyStatus finds the id among the players.
        const bool newcomer = !seat->timer || seat->timer->id != users[i].user_id;
        if (kind.isTournament()) {
            // The list is const and its name is changed for display only, hence the copy.
            TableUser named = users[i];
            named.name = TournamentRules::seatName(users[i]);
            seat->showUser(named);
        } else {
            seat->showUser(users[i]);
        }
        if (newcomer)
            seat->setWaiting(true);
    }
}

// An empty id finds no seat, so an unoccupied seat cannot be taken for a player's. The result is
// null when the user is not at the table.
TableSeat* CachetaConnection::seatOf(const QString& userId) const {
    for (const engine::Ref<TableSeat>& seat : profiles)
        if (seat && seat->timer && !userId.isEmpty() && seat->timer->id == userId)
            return seat.get();
    return nullptr;
}

void CachetaConnection::setGlows(bool deck, bool pile, bool finish) {
    if (deckGlow)
        deckGlow->setActive(deck);
    if (pileGlow)
        pileGlow->setActive(pile);
    if (finishGlow)
        finishGlow->setActive(finish);
}

void CachetaConnection::flyCardBack(engine::GameObject* from, engine::GameObject* to) {
    // The flight uses anchored positions directly, and these compare only under the same parent;
    // otherwise no card is flown.
    if (!from || !to || from->parent() != to->parent() || !from->rectTransform() || !to->rectTransform())
        return;
    engine::GameObject* back = engine::GameObject::create(QStringLiteral("CardBack"), from->parent(),
                                                          engine::GameObject::TransformKind::Rect);
    back->rectTransform()->setSizeDelta({60.0f, 82.0f});
    back->rectTransform()->setAnchoredPosition(from->rectTransform()->anchoredPosition());
    auto* face = back->addComponent<engine::Image>();
    face->setSprite(engine::ProceduralArt::cardBack());
    // The flying card must not take taps meant for what lies under it.
    face->setRaycastTarget(false);
    const engine::Ref<engine::GameObject> flying(back);
    engine::Tweens::anchorPos(back->rectTransform(), to->rectTransform()->anchoredPosition(),
                              GameManager::flySeconds)
        .onComplete([flying] {
            // The Ref is tested because the card may already have been destroyed with the table
            // before the flight ends.
            if (flying)
                engine::Object::destroy(flying.get());
        });
}

// ---- Turn timers -------------------------------------------------------------------------------------

bool CachetaConnection::takeFirstTurn() {
    // Returns the flag and clears it in one step, so just the first call after the cards were
    // asked for gets true.
    return std::exchange(waitforchaal, false);
}

bool CachetaConnection::isUserSeat(const QString& id) const {
    return !id.isEmpty() && id == userId();
}

void CachetaConnection::turnEnded(const ChaalSlider& seat) {
    if (isUserSeat(seat.id)) {
        if (rummymanager) {
            // The turn is closed before the timeout discard, so no further move of the user's
            // counts for it.
            rummymanager->ischaal = false;
            rummymanager->discardOnTimeout();
        }
        return;
    }
    // For another player only a picture moves: a card back flies from the seat to the discard area
    // when the timer asks for it.
    if (seat.animatedchaalovercard && rummymanager)
        if (TableSeat* owner = seatOf(seat.id))
            flyCardBack(owner->gameObject(), rummymanager->discardArea.get());
}

// ---- Game over and the next game ---------------------------------------------------------------------

void CachetaConnection::showResult(const records::Json& reply, const PointRummyGameData& finished) {
    Done = true;
    // Uses the same fallback as the check in applyStatus, so that both compare the same id.
    m_resultShownFor = finished.active_game_id.isEmpty() ? gameID : finished.active_game_id;
    gameDataListFinal.push_back(finished);
    // Has to be filled before gameEnd is called, since the pool rules read the points and players
    // from it.
    gameData = reply.get<RummyGameData>();
    gameData.flattened_user_cards = TableRules::flattenUserCards(gameData.game_users_cards);
    for (const engine::Ref<TableSeat>& seat : profiles)
        if (seat && seat->timer)
            seat->timer->resetForNewGame();
    if (rummymanager) {
        // These locks hold: the reply that brought the result has already raised m_statusApplied,
        // so a pending allowPlayAfter cannot lift them.
        rummymanager->ischaal = false;
        rummymanager->getcard = false;
    }
    const GameEnd end = gameEnd(reply);
    if (resultPanel)
        resultPanel->show(gameData, end.style);
    if (core::AudioManager* audio = core::AudioManager::instance()) {
        if (!gameData.winner_user_id.isEmpty() && gameData.winner_user_id == userId())
            audio->playWinSound();
        else
            audio->playLoseSound();
    }
    // With no further game the panel shows the closing message in place of a countdown. Only a
    // finished tournament round also moves the user on to another screen.
    if (!end.nextGame) {
        if (resultPanel)
            resultPanel->setCountdown(end.message);
        if (kind.isTournament() && TournamentRules::roundOver(reply.get<TournamentGameData>().message))
            endRound(reply.get<TournamentGameData>());
        return;
    }
    // A countdown already running is left to finish, as a second one would lower the same
    // countdownTime.
    if (!countdownbool)
        startRoutine(countdown());
}

// Decides whether another game follows, with which message and in which result style. The pool
// limit comes first, then the end of a tournament round, then a deal series; a table under none of
// these goes on.
CachetaConnection::GameEnd CachetaConnection::gameEnd(const records::Json& reply) const {
    if (kind.isPool()) {
        // A pool goes on only while both the user and, at two players, the opponent are within its limit.
        const PoolRules::Outcome pool =
            PoolRules::outcome(gameData.points, gameData.game_users, userId(), kind.poolLimit);
        return {pool.nextGame,
                pool.message,
                {pool.othersDropped ? ResultStyle::Others::Dropped : ResultStyle::Others::ByPacked, true}};
    }
    if (kind.isTournament()) {
        const TournamentGameData round = reply.get<TournamentGameData>();
        if (TournamentRules::roundOver(round.message))
            return {false, round.message, {ResultStyle::Others::Dropped, false}};
    }
    if (kind.dealSeries) {
        const QString winner = reply.get<DealSeries>().table_winner_id;
        // A winner id that is empty or "0" means the series is still open. With "17" the series is
        // over, and user 17 gets the congratulation while the others get the consolation.
        const bool over = !winner.isEmpty() && winner != QLatin1String("0");
        const QString message = winner == userId() ? QStringLiteral("Congratulations!! You won!")
                                                   : QStringLiteral("Better Luck Next Time!! You Lost");
        const ResultStyle::Others others =
            kind.isTournament() ? ResultStyle::Others::Dropped : ResultStyle::Others::Looser;
        return {!over, over ? message : QString(), {others, false}};
    }
    return {true, {}, {}};
}

void CachetaConnection::OnTurnamentTimer(int seconds) {
    if (!waitingText)
        return;
    const QString text = TournamentRules::startText(seconds);
    // An empty start text hides the line instead of leaving an old countdown on it.
    waitingText->gameObject()->setActive(!text.isEmpty());
    if (!text.isEmpty())
        waitingText->setText(text);
}

void CachetaConnection::endRound(const TournamentGameData& round) {
    if (roundtext)
        roundtext->setText(round.next_round_start_time);
    core::CommonUtil::showToast(round.message);
    startRoutine(redirecttotournamentpage());
}

engine::Routine CachetaConnection::redirecttotournamentpage() {
    co_await engine::WaitForSeconds(roundEndDelay);
    // The round is over for this screen: later replies draw nothing.
    if (!leaveScreen())
        co_return;
    core::SceneLoader::openDownloadable(QStringLiteral("Select_Tournament"));
}

engine::Routine CachetaConnection::countdown() {
    countdownbool = true;
    for (const auto& button : {groupButton, declareButton, declareBackButton})
        if (button)
            button->setActive(false);
    // From 3 the panel is given 3, 2 and 1, one second apart, before the next game is asked for.
    while (countdownTime > 0.0f) {
        if (resultPanel)
            resultPanel->setCountdown(TableRules::countdownText(countdownTime));
        co_await engine::WaitForSeconds(1.0f);
        countdownTime -= 1.0f;
    }
    countdownbool = false;
    // The reset must precede startGame: it clears gameID, which would otherwise wipe the id from
    // the "start-game" answer, and it clears gamestarted, so that the next running status asks for
    // new cards.
    resettostart();
    startGame();
    co_await engine::WaitForSeconds(startGameWait);
}

// Returns table and flags to the state before a deal. m_resultShownFor is not among them, because
// applyStatus still needs it to recognise late replies about the finished game.
void CachetaConnection::resettostart() {
    for (const engine::Ref<TableSeat>& seat : profiles)
        if (seat) {
            if (seat->timer)
                seat->timer->resetForNewGame();
            seat->setPacked(false);
            seat->setWaiting(false);
        }
    if (rummymanager) {
        rummymanager->resetHand();
        rummymanager->setOpenPileTop(QString(), QString());
    }
    if (resultPanel)
        resultPanel->hide();
    if (declareBackButton)
        declareBackButton->setActive(false);
    if (dropButton)
        dropButton->setActive(true);
    cardNames.clear();
    cardsdropped.clear();
    currentchaalid.clear();
    Done = drawcards = declared = gamestarted = waitforchaal = tookcard = false;
    m_declareSeen = m_declareBackSent = m_packSent = false;
    // Only the first countdown of a visit uses firstCountdown, set in start; later ones begin from
    // this value.
    countdownTime = kind.nextCountdown;
    gameID.clear();
    setGlows(false, false, false);
}

void CachetaConnection::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("rummymanager", rummymanager);
    fields.ref("socket", socket);
    fields.refs("profiles", profiles);
    fields.ref("resultPanel", resultPanel);
    fields.ref("tableIdText", tableIdText);
    fields.ref("gameIdText", gameIdText);
    fields.ref("infoText", infoText);
    fields.ref("waitingText", waitingText);
    fields.ref("roundtext", roundtext);
    fields.ref("deckGlow", deckGlow);
    fields.ref("pileGlow", pileGlow);
    fields.ref("finishGlow", finishGlow);
    fields.ref("groupButton", groupButton);
    fields.ref("declareButton", declareButton);
    fields.ref("declareBackButton", declareBackButton);
    fields.ref("dropButton", dropButton);
    fields.value("gameID", gameID);
    fields.value("chaaltimer", m_chaaltimer);
    fields.value("cardsdropped", cardsdropped);
    fields.value("in_game", in_game);
    fields.value("gamestarted", gamestarted);
    fields.value("iamagameuser", iamagameuser);
    fields.value("drawcards", drawcards);
    fields.value("declared", declared);
    fields.value("Done", Done);
    fields.value("countdownTime", countdownTime);
}

} // namespace rummy
