/*
 * Runs the player's side of a poker table: it joins over the socket, fetches the table's state
 * over HTTP and redraws the scene from it. A socket trigger starts statusCall, whose reply goes
 * through applyStatus to the seats, the countdown or deal, the board, the bets and the turn.
 * Player actions go back over the socket, and a later status shows their effect. Flags held across
 * statuses keep a step such as the deal, a board reveal or the winner display from running twice
 * in one game, and ResetEverythingAndStart clears them for the next. Once home has set m_left,
 * replies and emits are dropped.
 */
#include "cardtables/poker/PokerGameSocketManager.h"

#include "account/SpriteManager.h"
#include "cardtables/anim/ChaalAnimScript.h"
#include "cardtables/anim/Chip.h"
#include "cardtables/anim/Coinanim.h"
#include "cardtables/anim/GetCoin.h"
#include "cardtables/anim/PattiAnim.h"
#include "cardtables/anim/TextAnimToCoin.h"
#include "cardtables/poker/PokerLog.h"
#include "cardtables/poker/PokerRules.h"
#include "cardtables/poker/PokerSeat.h"
#include "core/config/Configuration.h"
#include "core/network/Endpoints.h"
#include "core/network/SocketConnection.h"
#include "core/network/WebRequest.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "core/ui/TableArt.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/SocketIoManager.h"
#include "rummy/table/ChaalSlider.h"
#include "rummy/table/TableSeat.h"

#include <algorithm>
#include <utility>

namespace cardtables {

namespace {

constexpr float chipSize = 64.0f;
constexpr int chipOpeningFrames = 8;

QString userId() {
    return core::Configuration::getId();
}

// Accepts null, so callers can pass a scene reference that was not filled in.
void setActive(engine::GameObject* object, bool active) {
    if (object)
        object->setActive(active);
}

} // namespace

// ---- Connection --------------------------------------------------------------------------------------

void PokerGameSocketManager::start() {
    // The first seat belongs to the player: it is filled from the stored profile here, and
    // placeSeats later sorts the player's row to the front to match.
    if (!seats.empty() && seats.front() && seats.front()->seat) {
        rummy::TableSeat* own = seats.front()->seat.get();
        if (own->nameText)
            own->nameText->setText(core::Configuration::getName());
        if (account::SpriteManager* pictures = account::SpriteManager::instance();
            pictures && !pictures->profile_image.isNull())
            own->showPicture(pictures->profile_image);
    }
    if (walletText)
        walletText->setText(core::CommonUtil::money(core::CommonUtil::storedWallet()));
    if (userNameText)
        userNameText->setText(core::Configuration::getName());
    // The user picture falls back to drawn initials when no profile image is loaded, while the
    // seat above is then left without a call to showPicture.
    if (userPicture) {
        const account::SpriteManager* pictures = account::SpriteManager::instance();
        userPicture->setSprite(pictures && !pictures->profile_image.isNull()
                                   ? pictures->profile_image
                                   : core::TableArt::initials(core::Configuration::getName()));
    }
    // The timers get their table before the socket opens, so it is in place when the first status
    // calls startChaal.
    for (const engine::Ref<PokerSeat>& seat : seats)
        if (seat && seat->timer())
            seat->timer()->setTable(this, this);
    hideActions();
    setActive(waitingText ? waitingText->gameObject() : nullptr, true);
    setActive(countdownText ? countdownText->gameObject() : nullptr, false);
    // The listener holds a reference to this object and tests it on each change, so a slider that
    // outlives the manager calls nothing.
    if (raiseSlider)
        raiseSlider->onValueChanged.addListener([self = engine::Ref<PokerGameSocketManager>(this)](float v) {
            if (self)
                self->SliderRaise(v);
        });
    registerHandlers();
}

// Registers every handler first and opens the namespace last, so that no event, the first connect
// included, can arrive before its handler exists. Without a socket the scene stays in its waiting
// state.
void PokerGameSocketManager::registerHandlers() {
    if (!socket)
        return;
    using Args = core::SocketConnection::Args;
    const QString nsp = CustomNamespace;
    const auto handle = [this, nsp](const char* event,
                                    void (PokerGameSocketManager::*handler)(const QString&)) {
        socket->on(nsp, QString::fromLatin1(event), this, [this, handler](const Args& args) {
            (this->*handler)(core::SocketConnection::payloadOf(args));
        });
    };
    // Joining hangs on the connect event, so a connection made again after a drop sends the join
    // again.
    socket->on(nsp, QStringLiteral("connect"), this, [this](const Args&) { GetTable(); });
    socket->on(nsp, QStringLiteral("disconnect"), this, [](const Args&) { qCInfo(lcPoker) << "disconnect"; });
    handle("table-users", &PokerGameSocketManager::onTableUsers);
    handle("trigger", &PokerGameSocketManager::onTrigger);
    handle("poker_timer", &PokerGameSocketManager::onPokerTimer);
    handle("leave-table", &PokerGameSocketManager::onLeaveTable);
    handle("chaal", &PokerGameSocketManager::onActionReply);
    handle("pack-game", &PokerGameSocketManager::onActionReply);
    socket->on(nsp, QStringLiteral("start-game"), this,
               [](const Args&) { qCInfo(lcPoker) << "server start-game"; });
    socket->socket(nsp)->open();
}

// Single way out for this class's socket messages. It sends nothing after home has set m_left, so
// a late click or routine cannot speak for a player who has gone.
void PokerGameSocketManager::emitRecord(const QString& event, const records::Json& record) {
    if (!socket || m_left)
        return;
    // The record carries the session token: only the event is logged.
    qCInfo(lcPoker).noquote() << "emit" << event;
    socket->socket(CustomNamespace)->emitEvent(event, record);
}

// Asks for a seat at a table with the blind stored under chosenBlindKey. The table is not known
// yet: TableID comes with the reply, and the status call and start-game need it.
void PokerGameSocketManager::GetTable() {
    PokerTableData join;
    join.user_id = userId();
    join.token = core::Configuration::getToken();
    join.blind_1 = core::Configuration::get(chosenBlindKey.toLatin1().constData());
    emitRecord(QStringLiteral("table-users"), join);
}

void PokerGameSocketManager::onTableUsers(const QString& payload) {
    if (m_left)
        return;
    const std::optional<PokerJoinTableResponse> reply =
        records::parse<PokerJoinTableResponse>(payload.toStdString());
    if (!reply)
        return;
    // Code 406 is a refusal: its message is shown, the table id is kept if the reply has one, and
    // the player goes home after a delay that leaves time to read it.
    if (reply->code == 406) {
        core::CommonUtil::showToast(reply->message);
        if (!reply->table_data.empty())
            TableID = reply->table_data.front().poker_table_id;
        startRoutine(homeAfter(joinRefusedDelay));
        return;
    }
    if (reply->code != 200 || reply->table_data.empty()) {
        qCWarning(lcPoker) << "A join reply without a seat is ignored, code" << reply->code;
        return;
    }
    TableID = reply->table_data.front().poker_table_id;
}

// Handles the replies to both chaal and pack-game. Success needs no work here, because the table
// changes with the next status; an unreadable reply is ignored.
void PokerGameSocketManager::onActionReply(const QString& payload) {
    const std::optional<PokerActionResponse> reply =
        records::parse<PokerActionResponse>(payload.toStdString());
    if (!reply || reply->code == 200 || m_left)
        return;
    // A refused action changes nothing but a message: the turn's buttons come back.
    core::CommonUtil::showToast(reply->message);
    // The flag must fall before showTurn runs, since showTurn keeps the panels hidden while it is
    // set. The redraw uses the last stored status.
    m_actionSent = false;
    if (gamestart)
        showTurn(gamedata);
}

// The payload is either the word call_status, which keeps the current game, or the id of the game
// to ask about. Both lead to a status request with a new number, which makes replies to earlier
// requests stale.
void PokerGameSocketManager::onTrigger(const QString& payload) {
    if (m_left)
        return;
    if (payload != QLatin1String("call_status"))
        gameID = payload;
    startRoutine(statusCall(++m_statusRequests));
}

// A payload that is not a whole number leaves the last timer value in place.
void PokerGameSocketManager::onPokerTimer(const QString& payload) {
    bool ok = false;
    const int seconds = payload.trimmed().toInt(&ok);
    if (ok)
        m_chaaltimer = seconds;
}

// Acts only while a leave is pending, so a leave-table event that this player did not ask for does
// nothing.
void PokerGameSocketManager::onLeaveTable(const QString& payload) {
    const std::optional<PokerJoinTableResponse> reply =
        records::parse<PokerJoinTableResponse>(payload.toStdString());
    if (!reply || !m_leaving)
        return;
    // The server answered: its yes goes home, its no keeps the player seated and lets him try again.
    stopRoutine(m_leaveFallback);
    if (reply->code == 200) {
        startRoutine(homeAfter(leaveDelay));
        return;
    }
    m_leaving = false;
    if (!reply->message.isEmpty())
        core::CommonUtil::showToast(reply->message);
}

// Fetches the table's state under the number it was given. The form is filled before the wait, so
// it keeps the table and game ids of that moment even if a trigger changes gameID meanwhile.
engine::Routine PokerGameSocketManager::statusCall(int request) {
    const net::FormFields form{{QStringLiteral("user_id"), userId()},
                               {QStringLiteral("poker_table_id"), TableID},
                               {QStringLiteral("game_id"), gameID},
                               {QStringLiteral("token"), core::Configuration::getToken()}};
    const engine::Task<std::optional<PokerGameData>> call = core::WebRequest::postForm<PokerGameData>(
        core::Configuration::url(core::Endpoints::Poker_Status), form, QStringLiteral("Error"));
    const std::optional<PokerGameData> reply = co_await call;
    // A failed call leaves the table as it was drawn. m_left is tested after the wait because the
    // player may have gone home during it.
    if (!reply || m_left)
        co_return;
    // Calls overlap: a reply that a later call has overtaken describes an older table.
    if (request != m_statusRequests) {
        qCInfo(lcPoker) << "A status reply overtaken by a later call is dropped";
        co_return;
    }
    applyStatus(*reply);
}

// ---- Actions -----------------------------------------------------------------------------------------

void PokerGameSocketManager::sendChaal(const QString& chaalType, const QString& amount) {
    // Tests and sets the flag in one step, so a second click before the turn is over sends
    // nothing. It stays set until a status no longer gives this player the turn, the server
    // refuses the action or the game is reset.
    if (std::exchange(m_actionSent, true))
        return;
    PokerUserChaalData chaal;
    chaal.user_id = userId();
    chaal.plus = QStringLiteral("0");
    chaal.token = core::Configuration::getToken();
    // The rule is the hand code left by evaluatemycards, and the value below is summed from the
    // same cards: the player's own two plus the board of the last status.
    chaal.rule = QString::number(role);
    chaal.value = QString::number(PokerRules::cardValueSum(ownCards(gamedata)));
    chaal.game_id = gameID;
    chaal.chaal_type = chaalType;
    chaal.amount = amount;
    emitRecord(QStringLiteral("chaal"), chaal);
    // One action per turn: the panels come back with the next status that gives the turn.
    hideActions();
    if (PokerSeat* own = seatOf(userId()); own && own->timer())
        own->timer()->stopChaal();
}

// Check, Call and Raise differ in the type they send, 1, 2 or 3. Check and Call send an amount of
// 0, and a raise carries its own.
void PokerGameSocketManager::Check() {
    sendChaal(QStringLiteral("1"), QStringLiteral("0"));
}

void PokerGameSocketManager::Call() {
    sendChaal(QStringLiteral("2"), QStringLiteral("0"));
}

// Sends the same raiseAmount that showTurn writes on the raise button, not the amount chosen on
// the slider.
void PokerGameSocketManager::Raise() {
    sendChaal(QStringLiteral("3"), raiseAmount().toText());
}

// The amount is sent before the slider goes back to zero, because the reset recalculates
// slideramount. The slider is set without notifying, and SliderRaise is then called once by hand
// to bring the amount and its text into line.
void PokerGameSocketManager::SliderRaiseButton() {
    sendChaal(QStringLiteral("3"), slideramount.toText());
    if (raiseSlider)
        raiseSlider->setValueWithoutNotify(0.0f);
    SliderRaise(0.0f);
}

// Turns a slider position into slideramount, which SliderRaiseButton sends. With no players in the
// stored status the base is zero.
void PokerGameSocketManager::SliderRaise(float value) {
    // The slider raises on the bet of the game's first player.
    const engine::Money base =
        gamedata.game_users.empty() ? engine::Money() : gamedata.game_users.front().total_amount;
    slideramount = PokerRules::sliderRaiseAmount(value, base);
    if (sliderText)
        sliderText->setText(core::CommonUtil::money(slideramount));
}

void PokerGameSocketManager::Emit_Pack() {
    PokerPackData pack;
    pack.user_id = userId();
    pack.token = core::Configuration::getToken();
    pack.timeout = QStringLiteral("0");
    // Packing shares the flag with sendChaal, so a turn yields one action: a pack clicked after a
    // call is dropped, and the other way round.
    if (std::exchange(m_actionSent, true))
        return;
    emitRecord(QStringLiteral("pack-game"), pack);
    hideActions();
}

// Starts leaving once. With a connection the player waits for onLeaveTable, and m_leaveFallback
// takes him home if no answer comes; without one there is no answer to wait for, so home runs at
// once.
void PokerGameSocketManager::CALL_Leave_table() {
    if (m_leaving || m_left)
        return;
    m_leaving = true;
    const bool connected = socket && socket->socket(CustomNamespace)->isConnected();
    PokerTableData leave;
    leave.user_id = userId();
    leave.token = core::Configuration::getToken();
    emitRecord(QStringLiteral("leave-table"), leave);
    if (!connected) {
        home();
        return;
    }
    m_leaveFallback = startRoutine(homeAfter(leaveFallback));
}

// Ends the table for good. A refused join, a granted leave, the fallback and a lost seat all lead
// here, and m_left lets the first of them do the work while the rest return.
void PokerGameSocketManager::home() {
    if (m_left)
        return;
    m_left = true;
    // Routines that would draw or emit stop here; a running status call finds m_left and does nothing.
    stopRoutine(m_countdown);
    stopRoutine(m_winner);
    stopRoutine(m_leaveFallback);
    for (const engine::Ref<PokerSeat>& seat : seats)
        if (seat && seat->timer())
            seat->timer()->resetForNewGame();
    if (socket) {
        socket->socket(CustomNamespace)->close();
        if (net::SocketIoManager* manager = socket->manager())
            manager->close();
    }
    core::SceneLoader::openHome();
}

// Waits and then goes home. It need not check the state itself, since home returns if the player
// has already left.
engine::Routine PokerGameSocketManager::homeAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    home();
}

void PokerGameSocketManager::hideActions() {
    setActive(checkPanel.get(), false);
    setActive(callRaisePanel.get(), false);
}

// ---- Redraw ------------------------------------------------------------------------------------------

void PokerGameSocketManager::applyStatus(const PokerGameData& reply) {
    // Redraws the whole table from one status. Seats come first because the deal, the bets and the
    // final cards find their seat by the user id that placeSeats gives it.
    if (m_left)
        return;
    // Stored before anything is drawn: actions, the slider and the winner routine later read this
    // copy rather than the reply.
    gamedata = reply;
    const QString me = userId();
    if (std::none_of(reply.table_users.begin(), reply.table_users.end(),
                     [&me](const PokerGameDataTableUser& row) { return row.user_id == me; })) {
        qCWarning(lcPoker) << "The user has no seat at this table any more";
        home();
        return;
    }
    placeSeats(reply);
    // Until StartGameDelay sets gamestart, a status fills the seats and may start the countdown,
    // but draws no cards or bets.
    if (!gamestart) {
        waitOrCount();
        if (!gamestart)
            return;
    }
    // The first status after the countdown deals the hole cards; isstarted keeps later statuses of
    // the same game from dealing again.
    if (!isstarted) {
        setActive(countdownText ? countdownText->gameObject() : nullptr, false);
        dealHoleCards(reply);
        isstarted = true;
    }
    if (totalBetText)
        totalBetText->setText(QStringLiteral("Total Bet: ") + core::CommonUtil::money(reply.game_amount));
    showmiddlecards(reply);
    evaluatemycards(reply);
    if (!reply.cards.empty() && !seats.empty() && seats.front())
        seats.front()->showFaces(reply.cards.front().card1, reply.cards.front().card2);
    betChips(reply);
    showTurn(reply);
    // Status 2 ends the game. More statuses with it can arrive while the winner is shown, and
    // gameended stops them from starting a second winner routine, which would reset the table
    // twice.
    if (reply.game_status == 2 && !gameended) {
        gameended = true;
        hideActions();
        for (const PokerGameDataGameUser& player : reply.game_users)
            if (PokerSeat* seat = seatOf(player.user_id))
                seat->showCards(player.card1, player.card2);
        m_winner = startRoutine(winnerRoutine());
    }
}

// Maps the server's rows to the seats on screen. Rows with id 0 are skipped, the player's row
// moves to the front and the others keep their order: rows A, B, me, C fill the seats as me, A, B,
// C, and a fifth seat is shown empty.
void PokerGameSocketManager::placeSeats(const PokerGameData& reply) {
    const QString me = userId();
    playersactiveontable.clear();
    for (const PokerGameDataTableUser& row : reply.table_users)
        if (row.id != QLatin1String("0"))
            playersactiveontable.push_back(row);
    std::stable_partition(playersactiveontable.begin(), playersactiveontable.end(),
                          [&me](const PokerGameDataTableUser& row) { return row.user_id == me; });
    for (size_t i = 0; i < seats.size(); ++i) {
        PokerSeat* seat = seats[i].get();
        if (!seat)
            continue;
        const bool taken = i < playersactiveontable.size();
        const QString before = seat->userId();
        if (!taken) {
            seat->showEmpty();
            continue;
        }
        // A seat whose user has changed is emptied before the new one is drawn, so the two do not
        // mix.
        if (before != playersactiveontable[i].user_id)
            seat->showEmpty();
        seat->showUser(playersactiveontable[i]);
        // Bets are cleared here and set again below from the game's players, so someone seated who
        // is not in this game shows none.
        seat->clearBet();
    }
    if (!playersactiveontable.empty() && walletText)
        walletText->setText(core::CommonUtil::money(playersactiveontable.front().wallet));
    for (const PokerGameDataGameUser& player : reply.game_users)
        if (PokerSeat* seat = seatOf(player.user_id))
            seat->showBet(player.total_amount);
}

// A game needs two players. With fewer the waiting text shows; otherwise one countdown starts, and
// m_countingDown keeps the statuses that arrive meanwhile from starting more.
void PokerGameSocketManager::waitOrCount() {
    if (playersactiveontable.size() < 2) {
        setActive(waitingText ? waitingText->gameObject() : nullptr, true);
        return;
    }
    if (!m_countingDown) {
        m_countingDown = true;
        m_countdown = startRoutine(StartGameDelay());
    }
}

// Waits startDelay, then counts from countdownFrom down to 1 at one second a number, so the game
// starts after the sum of both.
engine::Routine PokerGameSocketManager::StartGameDelay() {
    co_await engine::WaitForSeconds(startDelay);
    setActive(waitingText ? waitingText->gameObject() : nullptr, false);
    setActive(countdownText ? countdownText->gameObject() : nullptr, true);
    for (int second = countdownFrom; second >= 1; --second) {
        if (countdownText)
            countdownText->setText(QString::number(second));
        co_await engine::WaitForSeconds(1.0f);
    }
    m_countingDown = false;
    // From here applyStatus draws the game. m_firstTurn is armed with it for takeFirstTurn to use
    // up.
    gamestart = true;
    m_firstTurn = true;
    PokerStartGame startGame;
    startGame.user_id = userId();
    startGame.token = core::Configuration::getToken();
    startGame.blind_1 = core::Configuration::get(chosenBlindKey.toLatin1().constData());
    startGame.table_id = TableID;
    emitRecord(QStringLiteral("start-game"), startGame);
    for (const engine::Ref<PokerSeat>& seat : seats)
        if (seat && !seat->userId().isEmpty())
            seat->setInGame(true);
}

// Reveals the board in steps, each once a game. Three cards show places 0 to 2, a fourth place 3
// and a fifth place 4. If a first status already holds five cards, all three steps run in turn, so
// a missed status leaves no gap.
void PokerGameSocketManager::showmiddlecards(const PokerGameData& reply) {
    const size_t dealt = reply.middle_card.size();
    if (dealt >= 3 && !std::exchange(middle3anim, true))
        revealBoard(0, 3, reply);
    if (dealt >= 4 && !std::exchange(middle4anim, true))
        revealBoard(3, 4, reply);
    if (dealt >= 5 && !std::exchange(middle5anim, true))
        revealBoard(4, 5, reply);
}

// Shows the places from the first index up to but not including the second. The caller has checked
// that the reply holds that many cards; the loop itself guards against a scene with fewer card
// images.
void PokerGameSocketManager::revealBoard(int from, int to, const PokerGameData& reply) {
    if (cardAnimation) {
        if (from == 0)
            cardAnimation->MoveAllCards(cardAnimation->middlecards, cardAnimation->middlecardsendPositions);
        else if (from == 3)
            cardAnimation->MoveAllCards(cardAnimation->fourthcard, cardAnimation->fourthcardendPositions);
        else
            cardAnimation->MoveAllCards(cardAnimation->fifthcard, cardAnimation->fifthendPositions);
    }
    // The deal turns the cards to their backs first; the faces go on as they fly.
    for (int i = from; i < to && i < int(middleCards.size()); ++i) {
        engine::Image* card = middleCards[size_t(i)].get();
        if (cardAnimation)
            setCardFace(card, reply.middle_card[size_t(i)].card);
        else
            showCardFace(card, reply.middle_card[size_t(i)].card);
    }
}

// Fills two parallel lists, the card images and the places they fly to. For players A and B the
// order is A's first card, B's first, A's second, B's second.
void PokerGameSocketManager::dealHoleCards(const PokerGameData& reply) {
    if (!cardAnimation)
        return;
    cardAnimation->cards.clear();
    cardAnimation->endPositions.clear();
    // Round the table one card at a time, to the seats in this game.
    for (int card = 0; card < 2; ++card)
        for (const PokerGameDataGameUser& player : reply.game_users)
            if (PokerSeat* seat = seatOf(player.user_id)) {
                engine::Image* image = card == 0 ? seat->card1.get() : seat->card2.get();
                const engine::Ref<engine::GameObject>& place = card == 0 ? seat->slot1 : seat->slot2;
                // A card lacking its image or its place is left out of both lists, which keeps
                // their entries paired.
                if (!image || !place)
                    continue;
                cardAnimation->cards.emplace_back(image->gameObject());
                cardAnimation->endPositions.push_back(place);
            }
    // Switching off first makes the next line a real change even if the animation was already on.
    // Both lists must be full by then.
    cardAnimation->setEnabled(false);
    cardAnimation->setEnabled(true);
}

// Finds what each player added since the last status and flies a chip of that amount. A total
// first seen as 10 gives a chip of 10, a later 30 gives one of 20, and 30 again gives none.
void PokerGameSocketManager::betChips(const PokerGameData& reply) {
    if (!pot)
        return;
    for (const PokerGameDataGameUser& player : reply.game_users) {
        PokerSeat* seat = seatOf(player.user_id);
        const auto before = m_bets.constFind(player.user_id);
        const bool first = before == m_bets.constEnd();
        const engine::Money grown = player.total_amount - (first ? engine::Money() : *before);
        // The old total is read before this line replaces it. It is stored even for a player
        // without a seat on screen, so a later status does not count the same money again.
        m_bets.insert(player.user_id, player.total_amount);
        if (!seat || grown <= engine::Money())
            continue;
        const QString amount = core::CommonUtil::money(grown);
        if (first) {
            // The blinds fly in and are gone; later bets stay in the pot until the game ends.
            engine::GameObject* chip = makeChip(pot->gameObject(), amount, chipSize, false);
            chip->transform()->setPosition(seat->transform()->position());
            chip->addComponent<ChaalAnimScript>()->endPosition = pot->gameObject();
            chip->setActive(true);
            continue;
        }
        engine::GameObject* chip = makeChip(pot->gameObject(), amount, chipSize, false);
        auto* flight = chip->addComponent<Coinanim>();
        flight->coin = true;
        flight->totalFrames = chipOpeningFrames;
        flight->cards.emplace_back(chip);
        flight->parent = chip;
        flight->startPosition = seat->gameObject();
        flight->pot = pot;
        flight->amount = amount;
        // The chip is activated last, once its flight has its start, its pot and its amount.
        chip->setActive(true);
    }
}

// Forgetting the totals makes each player's first bet of the next game count as a first one again.
void PokerGameSocketManager::clearChips() {
    m_bets.clear();
    if (pot)
        pot->clearCoins();
}

// Flies the won amount from the pot to the winner's seat. Without a winner's seat nothing is
// shown.
void PokerGameSocketManager::showWinnings(PokerSeat* winner) {
    if (!winText || !winner || !pot)
        return;
    engine::GameObject* text = winText->gameObject();
    // The text is off while its place, size and target are set and goes on last, so it starts
    // again from the pot at full size after an earlier flight.
    text->setActive(false);
    text->transform()->setPosition(pot->transform()->position());
    text->transform()->setLocalScale(QVector3D(1, 1, 1));
    winText->setText(QStringLiteral("+") + core::CommonUtil::money(gamedata.game_amount));
    if (auto* fly = text->getComponent<TextAnimToCoin>())
        fly->targetPosition = winner->transform()->position();
    text->setActive(true);
}

// Lists the player's two cards, then the board. Without own cards the list is empty, so the board
// alone is not rated as a hand.
QStringList PokerGameSocketManager::ownCards(const PokerGameData& reply) const {
    QStringList cards;
    if (reply.cards.empty())
        return cards;
    cards << reply.cards.front().card1 << reply.cards.front().card2;
    for (const PokerMiddleCard& board : reply.middle_card)
        cards << board.card;
    // Drops blank entries, so a card without a name does not reach the hand rating or the card
    // sum.
    cards.removeAll(QString());
    return cards;
}

void PokerGameSocketManager::evaluatemycards(const PokerGameData& reply) {
    const std::optional<PokerRules::HandRank> hand = PokerRules::evaluate(ownCards(reply));
    if (!hand)
        return;
    // The code is kept even when there is no label to show, because sendChaal sends it with the
    // next action.
    role = hand->code;
    if (typetext && !hand->label.isEmpty())
        typetext->setText(hand->label);
}

// Starts the timer of the seat whose id the status names and stops the other enabled ones; a
// finished game stops them all. It then decides which of the player's panels to show.
void PokerGameSocketManager::showTurn(const PokerGameData& reply) {
    chaalID = reply.chaal;
    for (const engine::Ref<PokerSeat>& seat : seats) {
        rummy::ChaalSlider* timer = seat ? seat->timer() : nullptr;
        if (!timer || !timer->enabled())
            continue;
        if (reply.game_status != 2 && !timer->id.isEmpty() && timer->id == reply.chaal) {
            timer->startChaal();
            if (callText)
                callText->setText(QStringLiteral("CALL ") + core::CommonUtil::money(reply.table_amount));
            if (raiseText)
                raiseText->setText(QStringLiteral("RAISE ") + core::CommonUtil::money(raiseAmount()));
            if (raiseLabel)
                raiseLabel->setText(QStringLiteral("RAISE"));
        } else {
            timer->stopChaal();
        }
    }
    const bool myTurn = reply.game_status != 2 && !reply.chaal.isEmpty() && reply.chaal == userId();
    // The action of this turn is sent: a status fetched before the server took it still names the player.
    if (!myTurn)
        m_actionSent = false;
    // The panels exclude each other: check 0 offers call and raise, check 1 offers check, and any
    // other value shows neither.
    setActive(callRaisePanel.get(), myTurn && !m_actionSent && reply.check == 0);
    setActive(checkPanel.get(), myTurn && !m_actionSent && reply.check == 1);
    // The slider did not move, but the bet it builds on may have changed with this status, so its
    // amount is worked out again.
    if (myTurn)
        SliderRaise(raiseSlider ? raiseSlider->value() : 0.0f);
}

// Shows the winner for winnerSeconds and then clears the table. A winner id that matches no seat
// skips the display but not the wait or the reset.
engine::Routine PokerGameSocketManager::winnerRoutine() {
    PokerSeat* winner = seatOf(gamedata.winner_user_id);
    if (winner)
        winner->setWinner(true);
    showWinnings(winner);
    // Held as a reference across the wait and tested afterwards, since the seat may be gone by
    // then.
    const engine::Ref<PokerSeat> shown(winner);
    co_await engine::WaitForSeconds(winnerSeconds);
    if (shown)
        shown->setWinner(false);
    ResetEverythingAndStart();
}

// Returns the table to its state before a game. Clearing gamestart sends the next status back to
// waiting or counting, and clearing the other flags lets the deal, the board steps and the winner
// display run again.
void PokerGameSocketManager::ResetEverythingAndStart() {
    if (typetext)
        typetext->setText(QString());
    gamestart = gameended = isstarted = m_actionSent = false;
    middle3anim = middle4anim = middle5anim = false;
    if (cardAnimation)
        cardAnimation->setEnabled(false);
    clearChips();
    if (winText)
        winText->gameObject()->setActive(false);
    for (const engine::Ref<PokerSeat>& seat : seats)
        if (seat) {
            seat->showCards(QString(), QString());
            seat->setInGame(false);
            if (seat->timer())
                seat->timer()->resetForNewGame();
        }
    for (const engine::Ref<engine::Image>& card : middleCards)
        showCardFace(card.get(), QString());
    // Starts the next round from the players of the last status, without waiting for a new one.
    waitOrCount();
}

// ---- Turn timers -------------------------------------------------------------------------------------

bool PokerGameSocketManager::takeFirstTurn() {
    // Answers true once after each countdown: reading the flag also clears it.
    return std::exchange(m_firstTurn, false);
}

// The test for an empty id keeps a seat without a user from matching when the stored user id is
// empty too.
bool PokerGameSocketManager::isUserSeat(const QString& id) const {
    return !id.isEmpty() && id == userId();
}

void PokerGameSocketManager::turnEnded(const rummy::ChaalSlider& seat) {
    // The server passes a turn that runs out; the player's own buttons go with it.
    if (isUserSeat(seat.id))
        hideActions();
}

// Finds a seat by the user placeSeats put there. An empty id returns null at once, as it would
// otherwise match the first free seat. Callers must expect null for a player without a seat on
// screen.
PokerSeat* PokerGameSocketManager::seatOf(const QString& id) const {
    if (id.isEmpty())
        return nullptr;
    for (const engine::Ref<PokerSeat>& seat : seats)
        if (seat && seat->userId() == id)
            return seat.get();
    return nullptr;
}

void PokerGameSocketManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("socket", socket);
    fields.refs("seats", seats);
    fields.refs("middleCards", middleCards);
    fields.ref("walletText", walletText);
    fields.ref("userNameText", userNameText);
    fields.ref("userPicture", userPicture);
    fields.ref("totalBetText", totalBetText);
    fields.ref("typetext", typetext);
    fields.ref("waitingText", waitingText);
    fields.ref("countdownText", countdownText);
    fields.ref("checkPanel", checkPanel);
    fields.ref("callRaisePanel", callRaisePanel);
    fields.ref("callText", callText);
    fields.ref("raiseText", raiseText);
    fields.ref("raiseLabel", raiseLabel);
    fields.ref("raiseSlider", raiseSlider);
    fields.ref("sliderText", sliderText);
    fields.ref("cardAnimation", cardAnimation);
    fields.ref("pot", pot);
    fields.ref("winText", winText);
    fields.value("TableID", TableID);
    fields.value("gameID", gameID);
    fields.value("chaalID", chaalID);
    fields.value("gamestart", gamestart);
    fields.value("isstarted", isstarted);
    fields.value("gameended", gameended);
    fields.value("role", role);
    // Given as a function, so the text is made from the current amount whenever it is asked for.
    fields.value("slideramount", [this] { return slideramount.toText(); });
}

} // namespace cardtables
