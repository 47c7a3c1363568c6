/*
 * Runs the flat roulette table: it turns server pushes into round state, bets into requests and
 * results into a timed show. Timer pushes open and close betting, while status pushes feed
 * m_round, which says whether bets are open and what won. Taps and results start routines that
 * wait for replies or pauses, and replies to bets and cancellations count only if their round is
 * still the current one. showWinner() ties the end of a round together: wheel, history, highlight,
 * win amount and finally the removal of the coins.
 */
#include "roulette/Roulette2DManager.h"

#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineWaits.h"
#include "roulette/BetCodes.h"
#include "roulette/Log.h"
#include "roulette/RotateBall.h"
#include "roulette/RotateRoulette.h"
#include "roulette/RouletteCalls.h"

namespace roulette {

// The first manager to wake keeps the shared instance; a later one leaves it alone, and
// onDestroy() clears it only for its holder.
void Roulette2DManager::awake() {
    if (!s_instance)
        s_instance = this;
}

void Roulette2DManager::onDestroy() {
    if (s_instance.get() == this)
        s_instance = nullptr;
}

void Roulette2DManager::start() {
    // A coin is chosen at once so that bet_amount has a value, but the buttons stay disabled until
    // the first timer push reaches showPlaceBet().
    if (!coin_button.empty())
        SelectCoin(coin_button.front().get());
    for (const auto& button : coin_button)
        if (button)
            button->setInteractable(false);
    showWallet();
    if (!connection)
        return;
    const QString nsp = QString::fromLatin1(Namespace);
    connection->on(nsp, QStringLiteral("connect"), this, [nsp, this](const core::SocketConnection::Args&) {
        qCDebug(lcRoulette) << "RES_Check + Connect : " << connection->socket(nsp)->id();
    });
    connection->on(nsp, QStringLiteral("disconnect"), this, [this](const core::SocketConnection::Args&) {
        // The server is gone for this visit: nothing more is received.
        can_bet = false;
    });
    // The handlers are in place before the socket opens, so the first pushes find them.
    followRoundPushes(
        *connection, nsp, this, [this](const QString& text) { onTimer(text); },
        [this](const records::Json& payload) { onStatus(payload); });
    connection->socket(nsp)->open();
}

// The button's first child is taken as its ring and lit after the listed rings are put out. The
// stake comes from the object's name: "50" gives 50, and a name that is no number gives 0, which
// PlceBet() rejects.
void Roulette2DManager::SelectCoin(engine::Button* button) {
    if (!button)
        return;
    for (const auto& ring : allCoinRings)
        if (ring)
            ring->setActive(false);
    const std::vector<engine::GameObject*> children = button->gameObject()->children();
    if (!children.empty())
        children.front()->setActive(true);
    selected_coin = button;
    for (std::size_t i = 0; i < coin_button.size(); ++i)
        if (coin_button[i].get() == button)
            coin_to_instantiate = int(i);
    bet_amount = button->gameObject()->name().toInt();
}

// Each push reopens can_bet, but isStopBet decides separately whether taps count. Above
// StopBetSeconds taps are accepted, and from 15 seconds down the timer image blinks. At
// StopBetSeconds and below taps are refused and the board zooms back. Text that is not a number is
// displayed and changes neither the blinking nor isStopBet.
void Roulette2DManager::onTimer(const QString& text) {
    qCDebug(lcRoulette) << "roulette_timer" << text;
    if (!show)
        startRoutine(showPlaceBet());
    if (timertext)
        timertext->setText(QStringLiteral("0 : ") + text);
    can_bet = true;
    bool isNumber = false;
    const int seconds = text.trimmed().toInt(&isNumber);
    if (!isNumber)
        return;
    if (seconds > StopBetSeconds) {
        isStopBet = false;
        // isTimerAnim is checked so that the pushes of each second do not start another blink
        // beside a running one.
        if (seconds <= 15 && !isTimerAnim)
            startRoutine(timerImageAnim());
        return;
    }
    if (!isTimerAnim)
        startRoutine(timerImageAnim());
    // Strictly below the limit: at exactly StopBetSeconds the image may still blink.
    if (seconds < StopBetSeconds) {
        isTimerAnim = false;
        if (timerImage)
            timerImage->gameObject()->setActive(false);
    }
    changeAnimationAsNormale();
}

engine::Routine Roulette2DManager::showPlaceBet() {
    for (const auto& button : coin_button)
        if (button)
            button->setInteractable(true);
    // Keeps later pushes from starting this again until showWinner() resets it.
    show = true;
    co_await engine::WaitForSeconds(2.0f);
}

engine::Routine Roulette2DManager::timerImageAnim() {
    isTimerAnim = true;
    // One blink is half a second on and half a second off. Clearing isTimerAnim ends the loop at
    // its next check, not in the middle of a wait.
    while (isTimerAnim && timerImage) {
        timerImage->gameObject()->setActive(true);
        co_await engine::WaitForSeconds(0.5f);
        // The image can be destroyed during the wait, so the reference is tested again before use.
        if (!timerImage)
            co_return;
        timerImage->gameObject()->setActive(false);
        co_await engine::WaitForSeconds(0.5f);
    }
}

void Roulette2DManager::changeAnimationAsNormale() {
    isStopBet = true;
    // This is called on every late timer push; the test lets the return animation play only once
    // per zoom.
    if (!isZoom)
        return;
    isZoom = false;
    if (mainBoardAnim) {
        mainBoardAnim->setEnabled(true);
        mainBoardAnim->play(QStringLiteral("mainPlayingBoardReverce"));
    }
}

// A payload that m_round does not accept changes nothing. The first known round fills the history
// straight away; later updates wait for showWinner(), so the new number does not appear before the
// wheel has shown it.
void Roulette2DManager::onStatus(const records::Json& payload) {
    if (!m_round.accept(payload))
        return;
    if (!history_shown && m_round.hasRound()) {
        history_shown = true;
        showHistoryPrediction();
    }
    if (!m_round.resultOut())
        return;
    for (const auto& button : coin_button)
        if (button)
            button->setInteractable(false);
    if (timertext)
        timertext->setText(QStringLiteral("0 : 0"));
    // The server repeats the result status; the wheel shows each round's result once.
    if (m_presentedRound == m_round.roundId())
        return;
    // Remembered before the routine starts, so a repeated status for the same round cannot start a
    // second show.
    m_presentedRound = m_round.roundId();
    qCDebug(lcRoulette) << "round" << m_presentedRound << "won by" << m_round.winning();
    startRoutine(showWinner(m_round.roundId(), m_round.winning()));
}

// The first tap zooms the board and can also place a bet, as the zoom does not return. The zoom
// needs only isStopBet to be clear; the bet also needs can_bet and an open round.
void Roulette2DManager::PlceBet(const QString& code) {
    if (isStopBet)
        return;
    if (!isZoom) {
        isZoom = true;
        if (mainBoardAnim) {
            mainBoardAnim->setEnabled(true);
            mainBoardAnim->play(QStringLiteral("mainPlayingBoard"));
        }
    }
    if (!can_bet || !m_round.bettingOpen())
        return;
    bool isNumber = false;
    const int betCode = code.toInt(&isNumber);
    // A code must be numeric and cover at least one number, and the chosen coin must be worth more
    // than zero.
    if (!isNumber || BetCodes::numbersCovered(betCode).empty() || bet_amount <= 0) {
        qCWarning(lcRoulette) << "no bet for the board space" << code;
        return;
    }
    // The round, code and amount are fixed at the tap, so choosing another coin while the request
    // runs does not alter this bet.
    startRoutine(putBet(m_round.roundId(), betCode, bet_amount));
}

engine::Routine Roulette2DManager::putBet(QString gameId, int code, int amount) {
    // Taken before the wait, so the coin laid has the colour of the button chosen when the bet was
    // sent.
    const engine::Ref<engine::Button> chip = selected_coin;
    auto call = RouletteCalls::placeBet(gameId, code, engine::Money::fromWhole(amount));
    const std::optional<RoulettePutBetResponse> reply = co_await call;
    if (!reply)
        co_return;
    qCDebug(lcRoulette) << "place bet" << code << amount << "answered" << reply->code;
    // A reply that arrives after the round has changed must not add to the new round's total or
    // coins.
    if (!RouletteCalls::accepted(reply->code) || gameId != m_round.roundId())
        co_return;
    // The total grows before the coin is made, so it counts the bet even when the space has no
    // object or there is no prefab.
    total_Bet += engine::Money::fromWhole(amount);
    if (total_text)
        total_text->setText(core::CommonUtil::money(total_Bet));
    if (RouletteCalls::storeWallet(reply->wallet))
        showWallet();
    const auto space = amount_button.find(code);
    if (!newCoinPrefab || space == amount_button.end() || !space->second)
        co_return;
    // The coin becomes a child of the space's object; the reference kept at the end lets
    // clearCoins() find it again.
    engine::GameObject* coin = engine::Object::instantiate(*newCoinPrefab, space->second.get());
    coin->setName(QStringLiteral("coin"));
    coin->setActive(true);
    if (chip)
        if (auto* face = coin->getComponent<engine::Image>())
            face->setColor(chip->targetGraphic() ? chip->targetGraphic()->color() : face->color());
    const std::vector<engine::GameObject*> children = coin->children();
    if (!children.empty())
        if (auto* label = children.front()->getComponent<engine::Text>())
            label->setText(QString::number(amount));
    if (engine::RectTransform* rect = coin->rectTransform()) {
        rect->setSizeDelta(QVector2D(100.0f, 100.0f));
        rect->setLocalScale(QVector3D(0.5f, 0.5f, 1.0f));
        rect->setAnchoredPosition(QVector2D(0.0f, 0.0f));
    }
    instantiated_coins.push_back(coin);
}

void Roulette2DManager::Cancel_Bet() {
    // One cancellation at a time: a second tap is ignored until the first is answered.
    if (!m_round.bettingOpen() || m_cancelInFlight)
        return;
    startRoutine(cancelBet(m_round.roundId()));
}

engine::Routine Roulette2DManager::cancelBet(QString gameId) {
    m_cancelInFlight = true;
    auto call = RouletteCalls::cancelBet(gameId);
    const std::optional<RoulettePutBetResponse> reply = co_await call;
    // Cleared before the reply is judged, so a failed or refused request does not block the next
    // attempt.
    m_cancelInFlight = false;
    if (!reply || !RouletteCalls::accepted(reply->code) || gameId != m_round.roundId())
        co_return;
    qCDebug(lcRoulette) << "bets cancelled";
    if (RouletteCalls::storeWallet(reply->wallet))
        showWallet();
    clearCoins();
}

void Roulette2DManager::clearCoins() {
    // A coin already destroyed elsewhere is skipped. The references go as well, and the total
    // returns to zero with them.
    for (const auto& coin : instantiated_coins)
        if (coin)
            engine::Object::destroy(coin.get());
    instantiated_coins.clear();
    total_Bet = engine::Money();
    if (total_text)
        total_text->setText(core::CommonUtil::money(total_Bet));
}

engine::Routine Roulette2DManager::showWinner(QString gameId, QString winning) {
    co_await engine::WaitForSeconds(0.5f);
    if (wheel) {
        // The ball needs the value before the wheel is enabled, because the wheel starts the ball
        // by itself.
        if (wheel->ball)
            wheel->ball->winning = winning;
        wheel->setEnabled(true);
    }
    // The wheel needs about 8 s: 1 to grow, 6 for the ball's run, drop and rest, and 1 to shrink.
    // A longer animation needs a longer wait here, or the history would show the result early.
    co_await engine::WaitForSeconds(9.0f);
    showHistoryPrediction();
    startRoutine(highlightWinner(BetCodes::shownNumber(winning)));
    // The round's clean-up.
    show = false;
    isZoom = false;
    // The win is requested 1.5 s into the highlight and the coins go a second later, without
    // waiting for the answer.
    co_await engine::WaitForSeconds(1.5f);
    startRoutine(getResult(gameId));
    co_await engine::WaitForSeconds(1.0f);
    clearCoins();
}

engine::Routine Roulette2DManager::highlightWinner(QString number) {
    engine::Ref<engine::GameObject> highlight;
    // The winning object is found by its name, which must equal the shown number; if several
    // match, the last is used. Without a match nothing blinks.
    for (const auto& object : win)
        if (object && object->name() == number)
            highlight = object;
    // Five blinks of one second each, given up if the object disappears.
    for (int i = 0; i < 5 && highlight; ++i) {
        highlight->setActive(true);
        co_await engine::WaitForSeconds(0.5f);
        if (!highlight)
            co_return;
        highlight->setActive(false);
        co_await engine::WaitForSeconds(0.5f);
    }
}

engine::Routine Roulette2DManager::getResult(QString gameId) {
    auto call = RouletteCalls::getResult(gameId);
    const std::optional<RouletteBetResult> reply = co_await call;
    if (!reply)
        co_return;
    qCDebug(lcRoulette) << "Res_Value + Result: " << reply->code << reply->win_amount.toText();
    // Other codes leave the text as it is. An amount that is not positive is written as zero, so a
    // result of -50 shows 0.
    if (winningText && (reply->code == 102 || reply->code == 103))
        winningText->setText(
            core::CommonUtil::money(reply->win_amount.isPositive() ? reply->win_amount : engine::Money()));
    startRoutine(resetWinningTextLater());
}

engine::Routine Roulette2DManager::resetWinningTextLater() {
    co_await engine::WaitForSeconds(3.0f);
    ResetWinningText();
}

void Roulette2DManager::ResetWinningText() {
    if (winningText)
        winningText->setText(core::CommonUtil::money(engine::Money()));
}

// Both zoom animations enable the animator again before playing, so switching it off here does not
// block them.
void Roulette2DManager::DisableAnimator() {
    if (mainBoardAnim)
        mainBoardAnim->setEnabled(false);
}

void Roulette2DManager::showHistoryPrediction() {
    const QStringList values = m_round.lastWinnings();
    // Stops at the shorter of the two lists; labels beyond the known results keep their text.
    for (qsizetype i = 0; i < values.size() && i < qsizetype(lastwinningpredictiontext.size()); ++i) {
        engine::Text* label = lastwinningpredictiontext[std::size_t(i)].get();
        if (!label)
            continue;
        const QString shown = BetCodes::shownNumber(values[i]);
        label->setText(shown);
        // A number without a known colour leaves the label's colour unchanged.
        if (const std::optional<NumberColor> color = BetCodes::colorOf(shown))
            label->setColor(BetCodes::labelColor(*color));
    }
    if (values.isEmpty() || !wheel || !wheel->targetObject)
        return;
    // The ball is placed at the first value's pocket, which matches the board to the history
    // before a spin has run.
    if (const std::optional<float> angle = RotateRoulette::positionOf(values.front()))
        wheel->targetObject->ballAngle = *angle;
}

void Roulette2DManager::showWallet() {
    if (UserWalletText)
        UserWalletText->setText(core::CommonUtil::money(core::CommonUtil::storedWallet()));
}

void Roulette2DManager::ExitGame() {
    // The connection is closed before leaving; the home scene opens even when there is none.
    if (connection && connection->manager())
        connection->manager()->close();
    core::SceneLoader::openHome();
}

void Roulette2DManager::showtoastmessage(const QString& text) {
    core::CommonUtil::showToast(text);
}

void Roulette2DManager::declareFields(engine::FieldList& fields) {
    fields.ref("connection", connection);
    fields.refs("coin_button", coin_button);
    fields.refs("allCoinRings", allCoinRings);
    fields.ref("newCoinPrefab", newCoinPrefab);
    fields.refs("win", win);
    fields.refs("lastwinningpredictiontext", lastwinningpredictiontext);
    fields.ref("wheel", wheel);
    fields.ref("mainBoardAnim", mainBoardAnim);
    fields.ref("timerImage", timerImage);
    fields.ref("timertext", timertext);
    fields.ref("UserWalletText", UserWalletText);
    fields.ref("total_text", total_text);
    fields.ref("winningText", winningText);
    fields.ref("stoptext", stoptext);
    fields.ref("stop", stop);
    fields.value("can_bet", can_bet);
    fields.value("isStopBet", isStopBet);
    fields.value("isZoom", isZoom);
    fields.value("bet_amount", bet_amount);
    // The total and the round are given as functions, which build their text from the current
    // state when called.
    fields.value("total_Bet", [this] { return total_Bet.toText(); });
    fields.value("round", [this] { return m_round.roundId(); });
}

} // namespace roulette
