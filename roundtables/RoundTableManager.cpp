/*
 * Runs one round table from the server's pushed timer and status events through to its animations,
 * bets and balance. A status passes from onStatus to applyStatus, which opens or closes betting,
 * collects the round's cards and, when the round is over, calls endRound, which starts the
 * gameover routine. Taps pass through the checks in clickedOption to placeBet, whose reply moves
 * the wallet and the totals on the table. Replies and waits can outlast a round, so routines carry
 * their own round id and compare it with m_status or m_presentedRound before touching shared
 * totals or showing a result. Wallet requests are numbered for the same reason, so that an older
 * balance does not replace a newer one on screen.
 */
#include "roundtables/RoundTableManager.h"

#include "account/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioSwitches.h"
#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/network/Endpoints.h"
#include "core/network/SocketConnection.h"
#include "core/network/WebRequest.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RandomSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/TaskError.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/JsonReader.h"
#include "records/CoreRecords.h"
#include "roundtables/BotsUser.h"
#include "roundtables/CardUtil.h"
#include "roundtables/DealSlots.h"
#include "roundtables/GameBetUtil.h"
#include "roundtables/Log.h"
#include "roundtables/ObjectPoolUtil.h"

namespace roundtables {

namespace {

// Picks the way of posting from the call's kind. Both form kinds leave the switch and use the
// plain post at the end; getResult handles a url-encoded call itself and does not come here for
// it.
template <class T> engine::Task<T> call(const RoundCall& roundCall, const net::FormFields& fields) {
    const QString url = core::Configuration::url(roundCall.endpoint);
    switch (roundCall.kind) {
    case CallKind::Json:
        return core::APIManager::postRaw<T>(url, fields);
    case CallKind::FormWithSessionToken:
        return core::APIManager::postWithCustomToken<T>(url, fields, core::Configuration::getToken());
    case CallKind::Form:
    case CallKind::UrlEncodedForm:
        break;
    }
    return core::APIManager::post<T>(url, fields);
}

core::AudioManager* audio() {
    return core::AudioManager::instance();
}

void setText(const engine::Ref<engine::Text>& label, const QString& text) {
    if (label)
        label->setText(text);
}

// A string argument is returned bare, while any other JSON value is serialised, so both "12" and
// the number 12 give the text 12. No arguments give an empty string.
QString textOf(const net::SocketIoSocket::Args& args) {
    if (args.empty())
        return {};
    const auto& first = args.front();
    if (first.is_string())
        return QString::fromStdString(first.get<std::string>());
    return QString::fromStdString(first.dump());
}

void storeString(const QString& key, const QString& value) {
    engine::PreferenceStore::setString(key, value);
    engine::PreferenceStore::save();
}

void storeWallet(const std::optional<engine::Money>& wallet) {
    core::CommonUtil::storeAmount(QStringLiteral("wallet"), wallet);
    engine::PreferenceStore::save();
}

} // namespace

// An option outside the table's range reads as a zero amount, so callers need no bounds check of
// their own.
engine::Money RoundTableManager::ownTotal(int option) const {
    return option >= 0 && option < int(m_ownTotals.size()) ? m_ownTotals[option] : engine::Money();
}

void RoundTableManager::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("connection", connection);
    fields.ref("timertext", timertext);
    fields.ref("phaseText", phaseText);
    fields.ref("UserNameText", UserNameText);
    fields.ref("UserWalletText", UserWalletText);
    fields.ref("UserProfilePic", UserProfilePic);
    chips.declareFields(fields);
    fields.refs("coins", coins);
    fields.refs("m_ColliderList", m_ColliderList);
    fields.refs("m_colidertext", m_colidertext);
    fields.refs("ownAmountTexts", ownAmountTexts);
    fields.refs("highlights", highlights);
    fields.ref("m_FirstMovePosition", m_FirstMovePosition);
    fields.ref("userChipPoint", userChipPoint);
    fields.refs("m_Bots", m_Bots);
    fields.ref("onlineuser", onlineuser);
    fields.ref("allcards", allcards);
    fields.ref("bl2", bl2);
    fields.ref("startPosition", startPosition);
    fields.refs("endPositions", endPositions);
    fields.ref("cardTable", cardTable);
    fields.ref("maincard", maincard);
    fields.ref("maincard2", maincard2);
    fields.refs("lastwinningimagestoshow", lastwinningimagestoshow);
    fields.refs("lastwinning", lastwinning);
    fields.ref("dealSlots", dealSlots);
    fields.ref("showstop", showstop);
    fields.ref("stoptext", stoptext);
    fields.ref("soundToggle", soundToggle);
    fields.ref("musicToggle", musicToggle);
    fields.ref("historyprediction", historyprediction);
    fields.ref("abpredictionslider", abpredictionslider);
    fields.refs("predictionCounts", predictionCounts);
    fields.refs("predictionPercents", predictionPercents);
    fields.ref("ownWinText", ownWinText);
    fields.value("roundId", [this] { return m_status.roundId; });
    fields.value("roundStatus", [this] { return m_status.status; });
    fields.value("gamestart", m_gamestart);
    fields.value("online", m_online);
    fields.value("connected", m_connected);
    fields.value("ownTotals", [this] {
        QStringList totals;
        for (const engine::Money& total : m_ownTotals)
            totals.push_back(total.toText());
        return totals;
    });
    fields.value("tableChips", [this] { return int(m_DummyObjects.size()); });
}

// Both lists get one zero total per option of the game. placeBet indexes them directly with an
// option index, and showServerStakes compares sizes with them, so they must keep this length.
void RoundTableManager::awake() {
    if (game) {
        m_ownTotals.assign(game->options.size(), engine::Money());
        m_areaTotals.assign(game->options.size(), engine::Money());
    }
}

// Shows the stored name and balance at once, before any status has come in, and then connects.
// Without a game or a connection it stops before either is used.
void RoundTableManager::onEnable() {
    if (!game || !connection) {
        qCWarning(lcRoundtables) << "a round table without its game or connection does nothing";
        return;
    }
    setText(UserNameText, core::Configuration::getName());
    setText(UserWalletText, core::CommonUtil::money(core::CommonUtil::storedWallet()));
    // Without a cached picture the bar keeps what the scene gave it.
    if (auto* pictures = account::SpriteManager::instance();
        pictures && UserProfilePic && !pictures->profile_image.isNull())
        UserProfilePic->setSprite(pictures->profile_image);
    connect();
    core::AudioSwitches::show(musicToggle.get(), soundToggle.get());
    // Lets the next status draw the history again for games that draw it on opening.
    m_showresult = false;
}

// Builds one pool per coin, ten copies each, and selects the starting chip.
void RoundTableManager::start() {
    for (const engine::Ref<engine::GameObject>& coin : coins) {
        auto* pool = gameObject()->addComponent<ObjectPoolUtil>();
        if (coin)
            pool->initializePool(coin.get(), 10);
        // The pool is added even for an empty coin slot, so that index i means the same chip in
        // m_pools and in coins; simulatedBets uses one index for both.
        m_pools.emplace_back(pool);
    }
    GameBetUtil::onButtonClickParticle(chips.selected, chips);
    refreshChips();
}

// Registers the handlers on the game's namespace and opens the socket last, so that no event can
// arrive before its handler is in place. It runs again after a resume, on the new connection
// component.
void RoundTableManager::connect() {
    core::SocketConnection* link = connection.get();
    link->on(game->nsp, QStringLiteral("connect"), this, [this](const auto&) { onConnected(); });
    link->on(game->nsp, QStringLiteral("disconnect"), this, [this](const auto&) { onDisconnected(); });
    link->on(game->nsp, game->timerEvent, this, [this](const auto& args) { onTimer(args); });
    link->on(game->nsp, game->statusEvent, this, [this](const auto& args) { onStatus(args); });
    for (const QString& event : game->loggedEvents)
        link->on(game->nsp, event, this,
                 [event](const auto& args) { qCInfo(lcRoundtables).noquote() << event << textOf(args); });
    link->socket(game->nsp)->open();
}

// Also ends the hold that onApplicationPause put on m_invoke, if the connection is up before
// holdInvoke has finished waiting.
void RoundTableManager::onConnected() {
    m_invoke = true;
    m_connected = true;
    refreshChips();
    getTimer();
}

// Emits the game's request event with the event's own name as payload. A game with an empty name
// sends nothing, so callers need not check for it.
void RoundTableManager::getTimer() {
    if (!game->connectEmit.isEmpty())
        connection->socket(game->nsp)->emitEvent(game->connectEmit, game->connectEmit.toStdString());
}

// The connection comes back by itself; until it does, no bet goes out for a round the table cannot follow.
void RoundTableManager::onDisconnected() {
    qCInfo(lcRoundtables) << "RES_Check + Disconnected";
    m_connected = false;
    core::AudioManager::stopAudio();
    refreshChips();
}

// Acts only on the return to the foreground, and only for games that rebuild their connection
// then. The new component goes on the same object that carried the old one.
void RoundTableManager::onApplicationPause(bool paused) {
    if (paused || !game->rebuildsOnResume)
        return;
    qCInfo(lcRoundtables) << "RES_Check + resume";
    // The old connection is closed first, so its pushes never arrive twice.
    m_invoke = false;
    engine::GameObject* root = connection ? connection->gameObject() : gameObject();
    if (connection)
        engine::Object::destroy(connection.get());
    connection = root->addComponent<core::SocketConnection>();
    connect();
    // The next openBetting sees this flag and removes the chips still lying on the table from
    // before the pause.
    m_reconnected = true;
    startRoutine(holdInvoke());
}

// Raises m_invoke after the hold even if no connect event has come. Until it is raised, a timer
// text of "1" does not end a round in applyStatus.
engine::Routine RoundTableManager::holdInvoke() {
    co_await engine::WaitForSeconds(invokeHoldSeconds);
    m_invoke = true;
}

// The first tick after a round's end marks the game as started, which unlocks the chips; endRound
// takes the mark away again. The text written here is also state: applyStatus reads "1" from the
// label as the sign that the round is ending.
void RoundTableManager::onTimer(const net::SocketIoSocket::Args& args) {
    const QString seconds = textOf(args);
    qCDebug(lcRoundtables).noquote() << "timer" << seconds;
    if (!m_gamestart) {
        m_gamestart = true;
        refreshChips();
    }
    setText(timertext, seconds);
    if (onTick)
        onTick(seconds);
}

// Accepts the payload either as a string holding JSON or as an already parsed value. A payload
// that cannot be read, or a status of an earlier round, is dropped before it changes m_status.
void RoundTableManager::onStatus(const net::SocketIoSocket::Args& args) {
    if (game->emitsOnEveryStatus)
        getTimer();
    std::optional<records::Json> payload;
    if (!args.empty() && args.front().is_string()) {
        const std::string text = args.front().get<std::string>();
        payload = net::JsonReader::parse(text.data(), text.size());
    } else if (!args.empty()) {
        payload = args.front();
    }
    const std::optional<RoundStatus> status = payload ? game->readStatus(*payload) : std::nullopt;
    if (!status) {
        qCWarning(lcRoundtables) << "a status that is not a JSON object is ignored";
        return;
    }
    if (isEarlierRound(status->roundId)) {
        qCInfo(lcRoundtables).noquote() << "a status of the earlier round" << status->roundId << "is ignored";
        return;
    }
    applyStatus(*status);
}

// Only a numeric id can count as earlier. With 120 as the highest round seen, 119 is dropped,
// while 120 passes, since one round sends several statuses, and so does an id such as "abc".
bool RoundTableManager::isEarlierRound(const QString& roundId) const {
    bool numeric = false;
    const qint64 round = roundId.toLongLong(&numeric);
    return numeric && round < m_highestRound;
}

// The order matters: m_status is replaced first because the helpers read it, betting is opened or
// closed next, the cards are gathered after that, and the end of the round is tested last because
// endRound deals from m_cards.
void RoundTableManager::applyStatus(const RoundStatus& status) {
    m_status = status;
    // An id that is not a number converts to 0, so it does not push the highest round back.
    if (const qint64 round = status.roundId.toLongLong(); round > m_highestRound)
        m_highestRound = round;
    if (!m_showresult) {
        if (game->drawsHistoryAtOpen)
            showLast10Win();
        m_showresult = true;
    }
    updateProfile();
    // True for the first status after the table opens or after endRound has cleared m_start, so
    // the flip sound and the joker's flash play once and not with every status.
    if (!m_start) {
        showJoker();
        const engine::Ref<RoundTableManager> self(this);
        engine::Tweens::delayedCall(0.2f, [self] {
            if (self)
                CardUtil::playCardFlipSound();
        });
        m_start = true;
        flashJoker();
    }
    // The table's own joker shows once per round, whatever statuses follow.
    if (onJoker && !m_status.mainCard.isEmpty() && m_status.roundId != m_jokerRound) {
        m_jokerRound = m_status.roundId;
        onJoker(m_status.mainCard);
    }
    // The list is rebuilt with each status, so endRound deals the cards of the latest one and
    // repeated statuses do not pile up duplicates.
    m_cards.clear();
    if (status.bettingOpen())
        openBetting();
    else
        closeBetting();
    showJoker();
    for (const QString& code : status.cards) {
        const QString name = code.toLower();
        // This card has its own reference and is not looked up among the children of allcards.
        if (name == QLatin1String("bl2")) {
            m_cards.emplace_back(bl2.get());
            continue;
        }
        bool found = false;
        if (allcards)
            for (engine::GameObject* card : allcards->children())
                if (card->name() == name) {
                    m_cards.emplace_back(card);
                    found = true;
                }
        // A table without card objects draws something else (the dice's total).
        if (!found && allcards)
            qCWarning(lcRoundtables).noquote() << "RES_CHECK Card not found: " + code;
    }
    // There are two ways to end a round. Some games end it with the first status that has betting
    // closed, and m_presentedRound keeps further closed statuses of that round from ending it
    // again. The others end it when a status arrives while the timer shows "1"; endRound then
    // writes "0", so the next status does not repeat it unless another "1" has ticked in.
    if (game->endsRoundOnClosedStatus) {
        if (!status.bettingOpen() && status.roundId != m_presentedRound)
            endRound();
    } else if (timertext && timertext->text() == QLatin1String("1") && m_invoke) {
        endRound();
    }
}

// Runs for each status with betting open, so the part that belongs to the start of betting is
// guarded by m_online, and the rest must bear being repeated within one round.
void RoundTableManager::openBetting() {
    clearDealtCards();
    setText(phaseText, QStringLiteral("Bets close in"));
    // closeBetting clears m_online, so this block runs once for each stretch of open betting:
    // banner, sound, a zeroed win label, occupied seats and the simulated bets.
    if (!m_online) {
        showBanner(QStringLiteral("PLACE BET"));
        if (audio())
            audio()->playPlaceBetSound();
        m_online = true;
        setText(ownWinText, core::CommonUtil::money(engine::Money()));
        if (onlineuser)
            onlineuser->setActive(true);
        for (const engine::Ref<BotsUser>& seat : m_Bots)
            if (seat)
                seat->setOccupied(true);
        // The table may be gone, disabled or already closed when the delay ends, so all of that is
        // tested again before the two loops start.
        const engine::Ref<RoundTableManager> self(this);
        engine::Tweens::delayedCall(0.2f, [self] {
            if (self && self->m_online && self->isActiveAndEnabled() && self->game->simulatesBets) {
                self->startRoutine(self->simulatedBets(true));
                self->startRoutine(self->simulatedBets(false));
            }
        });
    }
    // Without a stored key, the round this visit last saw open is the one to compare.
    const bool same = game->roundIdKey.isEmpty()
                          ? m_openRound == m_status.roundId
                          : engine::PreferenceStore::getString(game->roundIdKey) == m_status.roundId;
    // Overwritten only after the comparison above, as is the stored id further down. Saving either
    // one earlier would make every round look like the same one, and the totals would not be
    // reset.
    m_openRound = m_status.roundId;
    resetAmounts(same);
    if (same && game->growsOtherTotals)
        growOtherTotals();
    // Chips from before the rebuilt connection are removed once, at the first open status after
    // it.
    if (m_reconnected) {
        clearGameObjects();
        m_reconnected = false;
    }
    if (!game->roundIdKey.isEmpty())
        storeString(game->roundIdKey, m_status.roundId);
    // Comes after resetAmounts, so the server's stakes replace the kept or zeroed own totals and
    // their labels.
    showServerStakes();
}

// The server's own stakes are its last word on what the player has on the table.
void RoundTableManager::showServerStakes() {
    // A status without stakes, or with a list that does not match the options one to one, leaves
    // the locally counted totals alone. Taking over a shorter list would break the direct indexing
    // in placeBet.
    if (m_status.ownStakes.size() != m_ownTotals.size())
        return;
    m_ownTotals = m_status.ownStakes;
    for (std::size_t i = 0; i < ownAmountTexts.size() && i < m_ownTotals.size(); ++i)
        setText(ownAmountTexts[i], core::CommonUtil::money(m_ownTotals[i]));
}

// Clearing m_online also ends both simulatedBets loops, each at its next check after its current
// wait.
void RoundTableManager::closeBetting() {
    qCInfo(lcRoundtables) << "STOP BET:";
    setText(phaseText, QStringLiteral("Bets closed"));
    if (m_online)
        m_online = false;
}

// Puts the table into its result state, prepares hidden copies of the cards and hands over to
// gameover. It relies on m_cards and m_status having been filled by applyStatus just before.
void RoundTableManager::endRound() {
    if (game->showsRoundEndToast)
        core::CommonUtil::showToast(QStringLiteral("winning: ") + m_status.winning +
                                    QStringLiteral(" , Game Id: ") + m_status.roundId);
    setText(timertext, QStringLiteral("0"));
    setText(phaseText, QStringLiteral("Result"));
    if (onlineuser)
        onlineuser->setActive(false);
    // For games that end on the timer, any status other than "1" stops here: the labels already
    // say Result, but no cards are dealt, gameover does not start and the chips stay as they were.
    if (m_status.status != QLatin1String("1") && !game->endsRoundOnClosedStatus)
        return;
    if (onRoundEnd)
        onRoundEnd(m_status.roundId, m_status.winning);
    // Copies from an earlier deal go first, since the loop below appends to the same list.
    clearDealtCards();
    // Where the table has deal slots, the end positions are laid out anew for the number of cards
    // in this round, replacing those set before.
    if (dealSlots)
        endPositions = dealSlots->layout(int(m_cards.size()));
    // Copies are dealt and the originals under allcards stay where they are, as showJoker and the
    // history still read their sprites. Each copy starts hidden at its end position.
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        if (!m_cards[i] || i >= endPositions.size() || !endPositions[i])
            continue;
        engine::GameObject* copy =
            engine::Object::instantiate(*m_cards[i], cardTable ? cardTable.get() : endPositions[i]->parent());
        copy->transform()->setPosition(endPositions[i]->transform()->position());
        copy->setActive(false);
        m_cardsRotateList.emplace_back(copy);
    }
    // Set before gameover starts, because getResult shows a result only for the round named here,
    // and applyStatus uses it to avoid ending the round twice.
    m_presentedRound = m_status.roundId;
    // The id and the winners are passed by value, so a status that replaces m_status during the
    // waits cannot change what this presentation shows.
    startRoutine(gameover(m_status.roundId, m_status.winning, m_status.alsoWinning));
    // Locks the chips and the options until the next timer tick.
    m_gamestart = false;
    refreshChips();
    m_start = false;
}

// Plays the end of a round in sequence: banner and two seconds, the deal, the optional draw time,
// then blinking, chips and result, and after two more seconds the history. A new round may begin
// during these waits, hence the comparisons with roundId before anything shared is cleared.
engine::Routine RoundTableManager::gameover(QString roundId, QString winning, QStringList alsoWinning) {
    if (audio())
        audio()->playStopBetSound();
    showBanner(QStringLiteral("STOP BET"));
    co_await engine::WaitForSeconds(2.0f);
    engine::Routine deal = CardUtil::moveAllCards(m_cardsRotateList, endPositions, startPosition);
    co_await std::move(deal);
    if (game->drawSeconds > 0)
        co_await engine::WaitForSeconds(game->drawSeconds);

    // Asked ahead of the chips' movement so that the answer can already be in
    // m_coinMoveToUserRound when the gathering calls playerWon.
    if (game->asksEarlyResult)
        startRoutine(getResult(roundId, true));
    // The number is taken when the request starts. If a bet sent later is answered first,
    // updatedata finds its own number outdated and drops its reply.
    startRoutine(updatedata(++m_walletRequests));
    const int winningOption = game->optionIndex(winning);
    startRoutine(blinkWinningArea(winningOption, true));
    // The side bets that won blink with it, to the one sound.
    for (const QString& side : alsoWinning)
        startRoutine(blinkWinningArea(game->optionIndex(side), false));

    // Must be read before the own totals are zeroed at the end of this routine.
    bool staked = false;
    for (const engine::Money& total : m_ownTotals)
        staked = staked || total.isPositive();
    // The chips are handed over and m_DummyObjects is emptied, so chips laid from now on belong to
    // the next round and are not swept up with these.
    GameBetUtil::Gathering gathering;
    gathering.chips = m_DummyObjects;
    m_DummyObjects.clear();
    gathering.firstMovePosition = m_FirstMovePosition;
    if (winningOption >= 0 && winningOption < int(m_ColliderList.size()))
        gathering.winningArea = m_ColliderList[winningOption];
    gathering.playerStaked = staked;
    const engine::Ref<RoundTableManager> self(this);
    // Evaluated when the gathering calls it, not now, which gives the early result time to arrive.
    // Comparing the round id keeps a win of another round from sending these chips to the player.
    gathering.playerWon = [self, roundId] { return self && self->m_coinMoveToUserRound == roundId; };
    gathering.userChipPoint = userChipPoint;
    for (const engine::Ref<BotsUser>& seat : m_Bots)
        if (seat && seat->chipPoint)
            gathering.seatChipPoints.push_back(seat->chipPoint);
    gathering.onAllArrived = [self] {
        if (self)
            self->clearDealtCards();
    };
    // On this path onAllArrived is not handed on, so the dealt cards stay until the next
    // openBetting or endRound clears them.
    if (!gathering.winningArea || !game->gathersChips) {
        // A winning option the table does not know: the chips simply go.
        for (const engine::Ref<engine::GameObject>& chip : gathering.chips)
            if (chip)
                engine::Object::destroy(chip.get());
    } else {
        GameBetUtil::moveAllCoinsIntoTop(std::move(gathering));
    }

    // The second request is the one that shows the result to the player; the early one only
    // decides where the chips go.
    startRoutine(getResult(roundId, false));
    // If a newer round has already sent a status, the labels and area totals belong to that round
    // and must not be wiped.
    if (m_status.roundId == roundId) {
        for (const engine::Ref<engine::Text>& label : ownAmountTexts)
            setText(label, core::CommonUtil::money(engine::Money()));
        std::fill(m_areaTotals.begin(), m_areaTotals.end(), engine::Money());
        for (int option = 0; option < int(m_colidertext.size()); ++option)
            showStake(option);
    }
    // Makes the next status write the name and the stored balance to the labels again.
    m_check = false;
    co_await engine::WaitForSeconds(2.0f);
    // The own totals outlive their labels by two seconds, so ownTotal still returns the stakes
    // during that time. The round is compared again because it may have changed in the wait.
    if (m_status.roundId == roundId)
        std::fill(m_ownTotals.begin(), m_ownTotals.end(), engine::Money());
    showLast10Win();
    if (game->emitsAfterRound && connection)
        getTimer();
}

// Three phases of half a second white and half a second green, about three seconds in all, ending
// on white. An option without a highlight, including -1 for an unknown code, ends it at once.
engine::Routine RoundTableManager::blinkWinningArea(int option, bool withSound) {
    if (option < 0 || option >= int(highlights.size()) || !highlights[option])
        co_return;
    if (withSound && audio())
        audio()->playHighlightWinSound();
    const engine::Ref<engine::Image> area = highlights[option];
    // The image can be destroyed during a wait, so the reference is tested again after each one.
    for (int phase = 0; phase < 3 && area; ++phase) {
        area->setColor(Qt::white);
        co_await engine::WaitForSeconds(0.5f);
        if (!area)
            co_return;
        area->setColor(QColor::fromRgbF(0, 1, 0, 1));
        co_await engine::WaitForSeconds(0.5f);
    }
    if (area)
        area->setColor(Qt::white);
}

// Checks a tap on an option before a bet is sent. The first failing check decides the message, so
// the order of the checks is also the order of priority of the toasts.
void RoundTableManager::clickedOption(const QString& code) {
    const int option = game ? game->optionIndex(code) : -1;
    if (option < 0) {
        qCWarning(lcRoundtables).noquote() << "Invalid card value" << code;
        return;
    }
    if (chips.betAmount == QLatin1String("0")) {
        core::CommonUtil::showToast(QStringLiteral("Insufficient balance"));
        return;
    }
    if (!GameBetUtil::isStake(chips.betAmount)) {
        qCWarning(lcRoundtables).noquote() << "a stake of" << chips.betAmount << "is not sent";
        return;
    }
    // The optional has three cases: unset falls through to the closed-betting check, set but empty
    // refuses silently, and a text refuses with a toast.
    if (!m_gamestart && game->notStartedToast) {
        if (!game->notStartedToast->isEmpty())
            core::CommonUtil::showToast(*game->notStartedToast);
        return;
    }
    // An open status is not enough: a timer tick must also have come since the last round ended.
    if (!m_status.bettingOpen() || !m_gamestart) {
        if (!game->closedBettingToast.isEmpty())
            core::CommonUtil::showToast(game->closedBettingToast);
        return;
    }
    if (!m_connected) {
        core::CommonUtil::showToast(QStringLiteral("Connection lost, reconnecting..."));
        return;
    }
    // One bet per option may be under way. A tap on another option still goes out, as the set
    // holds option codes.
    if (m_betsInFlight.contains(code)) {
        qCInfo(lcRoundtables).noquote() << "a bet on" << code << "is still on its way";
        return;
    }
    if (game->checksBalance &&
        core::CommonUtil::storedWallet() < engine::Money::parse(chips.betAmount).value_or(engine::Money())) {
        core::CommonUtil::showToast(QStringLiteral("Insufficient Balance"));
        return;
    }
    // Marked before the routine starts, so a quick second tap finds the code here; placeBet takes
    // it out once the reply or an error is in.
    m_betsInFlight.insert(code);
    startRoutine(placeBet(code, chips.betAmount, chips.selected, m_status.roundId, ++m_walletRequests));
}

// Sends one stake and books it when the server accepts. Amount, chip and round are copies taken at
// the tap, so selecting another chip or starting a new round meanwhile does not alter this bet.
engine::Routine RoundTableManager::placeBet(QString code, QString amount, int chipIndex, QString roundId,
                                            int sequence) {
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()},
                                 {"game_id", roundId},
                                 {"bet", code},
                                 {"amount", amount}};
    const engine::Task<JsonResponse> request = call<JsonResponse>(game->placeBet, fields);
    std::optional<JsonResponse> reply;
    // The error is caught so that the code below still removes the option from m_betsInFlight;
    // otherwise a lost request would block that option from further bets.
    try {
        reply = co_await request;
    } catch (const engine::TaskError& error) {
        qCWarning(lcRoundtables).noquote() << "the bet was not placed:" << error.message();
    }
    m_betsInFlight.remove(code);
    if (!reply) {
        refreshChips();
        co_return;
    }
    // The wallet is taken over whatever the round, since the money has moved. The stake is added
    // to the table only if the round it was sent for is still the current one.
    if (reply->code == 200) {
        storeWallet(reply->wallet);
        showWallet(reply->wallet, sequence);
        const int option = game->optionIndex(code);
        if (roundId == m_status.roundId && option >= 0) {
            // The stake is the whole amount the request sent.
            const engine::Money stake = engine::Money::parse(amount).value_or(engine::Money());
            m_ownTotals[option] += stake;
            if (option < int(ownAmountTexts.size()))
                setText(ownAmountTexts[option], core::CommonUtil::money(m_ownTotals[option]));
            // The area total holds the player's stakes and the simulated ones together, while
            // m_ownTotals holds the player's alone.
            m_areaTotals[option] += stake;
            showStake(option);
            // flyOwnChip plays the drop sound itself, so the sound is played here only when no
            // chip flies.
            if (game->fliesOwnChip)
                flyOwnChip(chipIndex, option);
            else if (audio())
                audio()->playCoinDrop();
        } else {
            qCInfo(lcRoundtables).noquote()
                << "a bet of the earlier round" << roundId << "only moves the balance";
        }
        refreshChips();
    } else if (game->silentRefusals.contains(reply->code)) {
        // The refusals are tested from the most specific down: codes the game wants kept quiet,
        // its own text for 226, then the server's message for 402, 406 or a game that shows every
        // refusal. Anything else only refreshes the chips.
        qCInfo(lcRoundtables) << "the bet was refused with" << reply->code;
    } else if (reply->code == 226 && !game->sameOptionBetToast.isEmpty()) {
        core::CommonUtil::showToast(game->sameOptionBetToast);
    } else if (reply->code == 402 || reply->code == 406 || game->toastsEveryRefusal) {
        core::CommonUtil::showToast(reply->message);
    } else {
        refreshChips();
    }
}

// Does nothing if the chip, the player's chip point or the target area is missing; the stake has
// been booked by then and does not depend on the animation.
void RoundTableManager::flyOwnChip(int chipIndex, int option) {
    if (chipIndex < 0 || chipIndex >= int(coins.size()) || !coins[chipIndex] || !userChipPoint ||
        option >= int(m_ColliderList.size()) || !m_ColliderList[option])
        return;
    engine::GameObject* chip = engine::Object::instantiate(*coins[chipIndex], userChipPoint.get());
    // Named apart from the simulated chips: the player's own stake on the table.
    chip->setName(QStringLiteral("Own") + chip->name());
    chip->setActive(true);
    chip->transform()->setLocalPosition(QVector3D());
    if (audio())
        audio()->playCoinDrop();
    // Listed with the simulated chips, so gameover gathers it and clearGameObjects removes it in
    // the same way.
    m_DummyObjects.emplace_back(chip);
    GameBetUtil::flyChipOnto(chip, m_ColliderList[option].get(), game->placedChipScale, game->lyingChipScale);
}

// Asks for the player's result of one round. The early call only records whether the chips should
// go to the player; the later call plays the sound and shows the amount.
engine::Routine RoundTableManager::getResult(QString roundId, bool early) {
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()},
                                 {"game_id", roundId}};
    RoundBetResult reply;
    // This kind of request yields an optional, and an empty answer ends the routine with nothing
    // shown.
    if (game->ownResult.kind == CallKind::UrlEncodedForm) {
        const engine::Task<std::optional<RoundBetResult>> request =
            core::WebRequest::postForm<RoundBetResult>(core::Configuration::url(game->ownResult.endpoint),
                                                       fields, QStringLiteral("RES_Check + Result"));
        const std::optional<RoundBetResult> answer = co_await request;
        if (!answer)
            co_return;
        reply = *answer;
    } else {
        const engine::Task<RoundBetResult> request = call<RoundBetResult>(game->ownResult, fields);
        reply = co_await request;
    }
    // Another round may have been presented while the request was out; its sounds and labels must
    // not be mixed with this answer.
    if (roundId != m_presentedRound) {
        qCInfo(lcRoundtables).noquote() << "the result of the earlier round" << roundId << "is not shown";
        co_return;
    }
    // Code 102 is a win. Code 103 is a win only for games that allow it and with a positive
    // amount: there 103 with 50 won counts as a win, and 103 with 0 as a loss. Any other code is
    // neither, and shows nothing.
    const bool won =
        reply.code == 102 || (reply.code == 103 && game->wins103WithAmount && reply.win_amount.isPositive());
    const bool lost = reply.code == 103 && !won;
    if (early) {
        // A code that is neither win nor loss leaves the recorded round as it is.
        if (won)
            m_coinMoveToUserRound = roundId;
        else if (lost)
            m_coinMoveToUserRound.clear();
        co_return;
    }
    if (won) {
        if (audio())
            audio()->playWinSound();
        core::CommonUtil::showToast(QStringLiteral("congratulation!! You Won ") +
                                    core::CommonUtil::money(reply.win_amount));
        setText(ownWinText, core::CommonUtil::money(reply.win_amount));
    } else if (lost) {
        if (audio())
            audio()->playLoseSound();
        core::CommonUtil::showToast(QStringLiteral("Better Luck Next Time, You Lost ") +
                                    core::CommonUtil::money(reply.bet_amount));
    }
}

// Fetches the balance after a round. It is stored and shown only if no request with the same or a
// higher number has been shown already: if 8 is on screen, the reply to 7 is dropped before it
// reaches the store.
engine::Routine RoundTableManager::updatedata(int sequence) {
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()}};
    const engine::Task<records::Wallet> request =
        core::APIManager::post<records::Wallet>(core::Configuration::adminUrl("/api/User/wallet"), fields);
    const records::Wallet reply = co_await request;
    if (reply.code != 200) {
        qCWarning(lcRoundtables).noquote() << "Error_new:" + reply.message;
        co_return;
    }
    if (sequence <= m_walletShown)
        co_return;
    storeWallet(reply.wallet);
    showWallet(reply.wallet, sequence);
}

// Keeps the label on the newest request. With 8 shown, a reply numbered 7 is ignored and one
// numbered 9 is written. A reply without a balance changes neither the label nor the number.
void RoundTableManager::showWallet(const std::optional<engine::Money>& wallet, int sequence) {
    if (!wallet || sequence < m_walletShown)
        return;
    m_walletShown = sequence;
    setText(UserWalletText, core::CommonUtil::money(*wallet));
}

// Checks the label list and the totals separately, as the scene may hold more or fewer labels than
// the game has options.
void RoundTableManager::showStake(int option) {
    if (option >= 0 && option < int(m_colidertext.size()) && option < int(m_areaTotals.size()))
        setText(m_colidertext[option], core::CommonUtil::money(m_areaTotals[option]));
}

// One loop lays chips from random seats and the other from the online-user object, for as long as
// m_online holds. These chips change only the area totals and the table's look; no request is sent
// and m_ownTotals is not touched.
engine::Routine RoundTableManager::simulatedBets(bool isAI) {
    qCDebug(lcRoundtables) << (isAI ? "AIBet started" : "OnlineBet started");
    engine::RandomSource& random = engine::RandomSource::shared();
    while (m_online) {
        const int chip = random.range(0, int(m_pools.size()));
        const int area = random.range(0, int(m_ColliderList.size()));
        engine::GameObject* from = nullptr;
        if (isAI) {
            const int seat = random.range(0, int(m_Bots.size()));
            if (seat < int(m_Bots.size()) && m_Bots[seat])
                from = m_Bots[seat]->chipPoint.get();
        } else {
            from = onlineuser.get();
        }
        // The indexes are tested again after the draw, so an empty list of pools or areas, or a
        // seat without a chip point, skips this turn and the loop goes on.
        if (from && chip < int(m_pools.size()) && m_pools[chip] && area < int(m_ColliderList.size())) {
            if (area < int(m_areaTotals.size()) && chip < int(coins.size()) && coins[chip]) {
                // The chip's value is read from the number in the coin object's name, so renaming
                // a coin changes what it adds.
                m_areaTotals[area] +=
                    engine::Money::fromWhole(GameBetUtil::getIntegerFromString(coins[chip]->name()));
                showStake(area);
            }
            engine::GameObject* copy = m_pools[chip]->getObject();
            // The total above has already grown even if the pool hands out no copy.
            if (copy) {
                copy->setParent(from);
                copy->transform()->setLocalPosition(QVector3D());
                m_DummyObjects.emplace_back(copy);
                GameBetUtil::flyChipOnto(copy, m_ColliderList[area].get(), game->placedChipScale,
                                         game->lyingChipScale);
                if (audio())
                    audio()->playCoinDrop();
            }
        }
        co_await engine::WaitForSeconds(random.range(0.2f, 0.6f));
    }
    qCDebug(lcRoundtables) << (isAI ? "AIBet finished" : "OnlineBet finished");
}

// The player's name and balance are rewritten only when m_check has been cleared, which gameover
// does, while the seats follow each status. The shorter of the seat and bot lists sets how many
// are filled.
void RoundTableManager::updateProfile() {
    if (!m_check) {
        setText(UserNameText, core::Configuration::getName());
        setText(UserWalletText, core::CommonUtil::money(core::CommonUtil::storedWallet()));
        m_check = true;
    }
    for (std::size_t i = 0; i < m_Bots.size() && i < m_status.bots.size(); ++i) {
        BotsUser* seat = m_Bots[i].get();
        if (!seat)
            continue;
        setText(seat->BotName, m_status.bots[i].name);
        setText(seat->BotCoin, core::CommonUtil::money(m_status.bots[i].coin));
        const QString& avatar = m_status.bots[i].avatar;
        // An empty avatar is passed on as an empty string and not as the bare image folder
        // address.
        seat->showPicture(
            avatar.isEmpty() ? QString() : core::Configuration::url(core::Endpoints::ProfileImage) + avatar);
    }
}

// Takes the joker's picture from the card object with the same lower-case name. If the status
// names no card or the object is not found, the picture stays as it is.
void RoundTableManager::showJoker() {
    if (!maincard || !allcards || m_status.mainCard.isEmpty())
        return;
    if (engine::GameObject* card = allcards->find(m_status.mainCard.toLower()))
        if (auto* face = card->getComponent<engine::Image>())
            maincard->setSprite(face->sprite());
}

// Swaps the joker for its flash image for 0.3 seconds. The callback holds references to the two
// images and not to the table, and tests each in case the scene has gone by then.
void RoundTableManager::flashJoker() {
    if (!maincard || !maincard2)
        return;
    maincard->gameObject()->setActive(false);
    maincard2->gameObject()->setActive(true);
    const engine::Ref<engine::Image> joker = maincard;
    const engine::Ref<engine::Image> flash = maincard2;
    engine::Tweens::delayedCall(0.3f, [joker, flash] {
        if (joker)
            joker->gameObject()->setActive(true);
        if (flash)
            flash->gameObject()->setActive(false);
    });
}

// Also copies the winnings into m_lastwinningdata, which showhistory tests, so the history panel
// opens only after this has run with some winnings. Pictures come either from the joker cards or
// from one sprite per option, as the game chooses; a picture without a match keeps its old sprite.
void RoundTableManager::showLast10Win() {
    m_lastwinningdata = m_status.lastWinnings;
    for (int i = 0; i < int(m_lastwinningdata.size()) && i < int(lastwinning.size()); ++i)
        setText(lastwinning[i], m_lastwinningdata[i]);
    if (game->historyShowsCards) {
        for (int i = 0; i < int(m_status.lastJokers.size()) && i < int(lastwinningimagestoshow.size()); ++i) {
            engine::GameObject* card = allcards ? allcards->find(m_status.lastJokers[i].toLower()) : nullptr;
            auto* face = card ? card->getComponent<engine::Image>() : nullptr;
            if (face && lastwinningimagestoshow[i])
                lastwinningimagestoshow[i]->setSprite(face->sprite());
        }
        return;
    }
    for (int i = 0; i < int(m_status.lastWinnings.size()) && i < int(lastwinningimagestoshow.size()); ++i) {
        const int option = game->optionIndex(m_status.lastWinnings[i]);
        if (option >= 0 && option < int(lastwinningsprite.size()) && lastwinningimagestoshow[i])
            lastwinningimagestoshow[i]->setSprite(lastwinningsprite[option]);
    }
}

// Turns the last winnings into counts and percentages per option, leaving out codes the game does
// not know. With ten winnings, one unknown and six for the first option, the share is 6 of 9: the
// label says 67% and the slider stands near 0.667.
void RoundTableManager::showHistoryPrediction() {
    std::vector<int> counts(game->options.size(), 0);
    int counted = 0;
    for (const QString& winning : m_status.lastWinnings)
        if (const int option = game->optionIndex(winning); option >= 0) {
            ++counts[option];
            ++counted;
        }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Without any counted winning the share is 0, which avoids dividing by zero. Each share is
        // rounded on its own, so the labels need not add up to 100: three equal options show 33%
        // each.
        const double share = counted > 0 ? counts[i] * 100.0 / counted : 0.0;
        if (i < predictionCounts.size())
            setText(predictionCounts[i], QString::number(counts[i]));
        if (i < predictionPercents.size())
            setText(predictionPercents[i], QString::number(qRound(share)) + QStringLiteral("%"));
        if (i == 0 && abpredictionslider)
            abpredictionslider->setValue(float(share / 100.0));
    }
    if (historyprediction)
        historyprediction->setActive(true);
}

void RoundTableManager::showhistory(engine::GameObject* panel) {
    if (m_lastwinningdata.isEmpty()) {
        engine::Platform::instance().showToast(
            QStringLiteral("Please play atleast 1 round to view winning history"), 1.5);
        return;
    }
    if (panel)
        panel->setActive(true);
}

// A new round zeroes both sets of totals and redraws the area labels. Within the same round the
// totals stay, and only the own labels are written again, as gameover may have set them to zero.
void RoundTableManager::resetAmounts(bool same) {
    if (!same) {
        std::fill(m_ownTotals.begin(), m_ownTotals.end(), engine::Money());
        std::fill(m_areaTotals.begin(), m_areaTotals.end(), engine::Money());
        for (int option = 0; option < int(m_colidertext.size()); ++option)
            showStake(option);
    }
    for (std::size_t i = 0; i < ownAmountTexts.size() && i < m_ownTotals.size(); ++i)
        setText(ownAmountTexts[i], core::CommonUtil::money(m_ownTotals[i]));
}

// Adds a random multiple of ten to each area, for example 70 for a draw of 7. For games that use
// it, this happens with each further open status of the same round.
void RoundTableManager::growOtherTotals() {
    engine::RandomSource& random = engine::RandomSource::shared();
    for (int option = 0; option < int(m_areaTotals.size()); ++option) {
        m_areaTotals[option] += engine::Money::fromWhole(10 * random.range(1, 15));
        showStake(option);
    }
}

// A chip may have been destroyed elsewhere while still listed, hence the test before each destroy.
void RoundTableManager::clearGameObjects() {
    for (const engine::Ref<engine::GameObject>& chip : m_DummyObjects)
        if (chip)
            engine::Object::destroy(chip.get());
    m_DummyObjects.clear();
}

// Destroys only the copies made by endRound; the card objects they were made from remain.
void RoundTableManager::clearDealtCards() {
    for (const engine::Ref<engine::GameObject>& card : m_cardsRotateList)
        if (card)
            engine::Object::destroy(card.get());
    m_cardsRotateList.clear();
}

// The chips need a started game and a live connection. Call this after changing m_gamestart,
// m_connected or the wallet, or the buttons keep their old state.
void RoundTableManager::refreshChips() {
    GameBetUtil::updateButtonInteractability(core::Configuration::getWallet(), chips,
                                             m_gamestart && m_connected);
}

void RoundTableManager::showBanner(const QString& text) {
    setText(stoptext, text);
    if (showstop)
        showstop->setActive(true);
    // The earlier timer has to stop first. If a second banner came 1.5 seconds after the first,
    // the first timer would hide it after only half a second.
    stopRoutine(m_banner);
    m_banner = startRoutine(hideBannerLater());
}

engine::Routine RoundTableManager::hideBannerLater() {
    co_await engine::WaitForSecondsRealtime(2.0f);
    if (showstop)
        showstop->setActive(false);
}

// An index outside the button list is ignored. The choice takes effect at the next tap on an
// option, when clickedOption reads the amount and the selected chip from chips.
void RoundTableManager::chipClicked(int index) {
    if (index < 0 || index >= int(chips.buttons.size()))
        return;
    chips.select(index);
    GameBetUtil::onButtonClickParticle(index, chips);
}

// Leaves for the home scene even when there is no connection to close, so the player is not kept
// at a table that never connected.
void RoundTableManager::disconnect() {
    if (connection && game)
        connection->socket(game->nsp)->close();
    core::AudioManager::stopAudio();
    core::SceneLoader::openHome();
}

void RoundTableManager::onMusicToggleChanged(bool isOn) {
    core::AudioSwitches::setMusic(isOn);
}

void RoundTableManager::onSoundToggleChanged(bool isOn) {
    core::AudioSwitches::setSound(isOn);
}

} // namespace roundtables
