/*
 * Runs the table's betting rounds from socket pushes, taps and web calls. A timer tick opens
 * betting, a tap lays its chip at once and putBet confirms it or takes it back, and a status with
 * a result starts the spin, after which restart times the ball, the own result and the reset. The
 * bet, cancel, undo and repeat coroutines carry the round id they began with and compare it with
 * m_round after the reply. m_cancelInFlight and m_repeatInFlight lock the table meanwhile. The
 * stored wallet, total_bet, the pool and the chips on the spaces describe the same stakes and have
 * to change together.
 */
#include "roulette/RouletteManager.h"

#include "core/config/Configuration.h"
#include "core/scenes/SceneLoader.h"
#include "core/ui/CommonUtil.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "roulette/BetCodes.h"
#include "roulette/BetPool.h"
#include "roulette/BetSpace.h"
#include "roulette/Log.h"
#include "roulette/RouletteCalls.h"
#include "roulette/SceneRoulette.h"
#include "roulette/TapRules.h"
#include "roulette/Wheel.h"

namespace roulette {

namespace {

QColor tileColor(const QString& shown) {
    return BetCodes::paintColor(BetCodes::colorOf(shown).value_or(NumberColor::Black));
}

} // namespace

void RouletteManager::start() {
    buttonclick(1);
    for (const auto& space : betspace)
        if (space)
            space->Clear();
    // A spin switches this static flag off, and a static outlives the scene, so start switches it
    // on again.
    BetSpace::BetsEnabled = true;
    BetSpace::numLenght = 36;
    if (UserNameText)
        UserNameText->setText(core::Configuration::getName());
    showWallet();
    showTotal();
    if (ball)
        ball->landed = [self = engine::Ref<RouletteManager>(this)](int result) {
            if (self)
                self->onBallLanded(result);
        };
    findLastInteractableButton();
    if (!connection)
        return;
    const QString nsp = QString::fromLatin1(custom_namespace);
    connection->on(nsp, QStringLiteral("connect"), this, [this](const core::SocketConnection::Args&) {
        qCDebug(lcRoulette) << "connected";
        GameEnded = false;
        if (Reconn_Canvas)
            Reconn_Canvas->setActive(false);
    });
    connection->on(nsp, QStringLiteral("disconnect"), this, [this](const core::SocketConnection::Args&) {
        if (Reconn_Canvas)
            Reconn_Canvas->setActive(true);
    });
    followRoundPushes(
        *connection, nsp, this, [this](const QString& text) { onTimer(text); },
        [this](const records::Json& payload) { onStatus(payload); });
    // Opened last, so the handlers above are in place before the first connect, timer or status
    // push can come in.
    connection->socket(nsp)->open();
}

void RouletteManager::update() {
    if (!engine::Input::getMouseButtonDown(0) || engine::Input::touchCount() > 1)
        return;
    if (settingPanel && settingPanel->activeSelf())
        return;
    engine::GameObject* hit = engine::EventSystem::raycast(engine::Input::mousePosition());
    if (!hit)
        return;
    // The hit has to carry both a BoxCollider and a BetSpace; another object under the pointer
    // swallows the tap.
    if (!hit->getComponent<engine::BoxCollider>()) {
        return;
    }
    if (auto* space = hit->getComponent<BetSpace>())
        tapSpace(space);
}

void RouletteManager::buttonclick(int value) {
    if (!BetSpace::BetsEnabled)
        return;
    betamount = QString::number(value);
}

// Turns a tap into a bet in two steps: TapRules judges a snapshot of the table, then the chip is
// laid before the server has answered. putBet later keeps that chip or removes it by its chipId.
void RouletteManager::tapSpace(BetSpace* space) {
    // A cancel or repeat on its way decides the table first.
    if (m_cancelInFlight || m_repeatInFlight)
        return;
    const QString name = space->gameObject()->name();
    const std::optional<int> code = BetCodes::resolveSpace(name);
    qCDebug(lcRoulette) << "tapped" << name;
    TapState tap;
    tap.chipValue = betamount.toInt();
    tap.stakeOnSpace = space->total_bet;
    tap.spaceResolves = code.has_value();
    tap.roundKnown = m_round.hasRound();
    tap.bettingOpen = m_round.bettingOpen();
    tap.canBet = canbet;
    tap.balance = core::CommonUtil::storedWallet();
    const TapRules::Outcome outcome = TapRules::check(tap);
    if (!code)
        qCWarning(lcRoulette) << "the space" << name << "names no bet; nothing is sent";
    if (outcome.verdict == TapRules::Verdict::Refused)
        core::CommonUtil::showToast(outcome.message);
    // A verdict that is neither Refused nor Bet ends here without a message. Going on relies on
    // TapRules not answering Bet for a space that did not resolve, because code is dereferenced
    // below.
    if (outcome.verdict != TapRules::Verdict::Bet)
        return;
    const int amount = tap.chipValue;
    const int chipId = space->ApplyBet(amount);
    startRoutine(putBet(m_round.roundId(), *code, amount, space, chipId,
                        makeStakeLabel(engine::Money::fromWhole(amount)), engine::Time::unscaledTime()));
}

// Makes the red text with the negated stake. Without parentoftext it returns null, which
// floatLabel and putBet both accept.
engine::GameObject* RouletteManager::makeStakeLabel(engine::Money amount) {
    if (!parentoftext)
        return nullptr;
    engine::GameObject* label = engine::GameObject::create(QStringLiteral("stake"), parentoftext.get(),
                                                           engine::GameObject::TransformKind::Rect);
    label->rectTransform()->setSizeDelta(QVector2D(200.0f, 50.0f));
    label->rectTransform()->setAnchoredPosition(QVector2D(0.0f, -90.0f));
    auto* text = label->addComponent<engine::Text>();
    text->setText(core::CommonUtil::money(-amount));
    text->setFontSize(30);
    text->setColor(QColor::fromRgbF(1, 0, 0, 1));
    text->setRaycastTarget(false);
    return label;
}

// The arguments are values and Refs because the coroutine outlives the tap: the space, the label
// or the round may be gone when the reply comes.
engine::Routine RouletteManager::putBet(QString gameId, int code, int amount, engine::Ref<BetSpace> space,
                                        int chipId, engine::Ref<engine::GameObject> label, double tappedAt) {
    auto call = RouletteCalls::placeBet(gameId, code, engine::Money::fromWhole(amount));
    const std::optional<RoulettePutBetResponse> reply = co_await call;
    const bool booked = reply && RouletteCalls::accepted(reply->code);
    // Both tests are needed. A bet accepted after the round has changed must not enter the new
    // round's total, so it falls through and its chip is taken back.
    if (booked && gameId == m_round.roundId()) {
        startRoutine(floatLabel(label));
        bookBet(space.get(), code, amount, reply->wallet);
        co_return;
    }
    if (label)
        engine::Object::destroy(label.get());
    if (reply && !booked && !reply->message.isEmpty())
        showtoastmessage(reply->message);
    const int refusal = reply && gameId == m_round.roundId() ? reply->code : 0;
    if (refusal == 204 || refusal == 226) {
        // The chip stays where it was laid; only the stake the server did not take goes.
        if (space)
            space->RefuseStake(amount);
    } else {
        // A 402 takes the chip back a second after its tap; a failure, another code or a round that is
        // over takes it back at once.
        const double wait = refusal == 402 ? tappedAt + 1.0 - engine::Time::unscaledTime() : 0.0;
        // For a 402 that arrives 0.3 s after the tap the wait is 0.7 s; after 1.4 s it is -0.4 and
        // the chip goes at once.
        if (wait > 0.0)
            co_await engine::WaitForSecondsRealtime(float(wait));
        if (space)
            space->RefuseBet(chipId, amount);
    }
    findLastInteractableButton();
}

// Books one accepted bet, both for a tap and for the bets undoBet places again. The chip already
// lies on the space, so only the pool, wallet and total change here. The wallet is stored before
// findLastInteractableButton, which reads it to decide which chips are affordable.
void RouletteManager::bookBet(BetSpace* space, int code, int amount,
                              const std::optional<engine::Money>& wallet) {
    if (pool && space)
        pool->Add(space, code, amount);
    if (roul)
        roul->hideRebet();
    if (RouletteCalls::storeWallet(wallet))
        showWallet();
    total_bet += engine::Money::fromWhole(amount);
    showTotal();
    findLastInteractableButton();
    updateButtons();
}

engine::Routine RouletteManager::floatLabel(engine::Ref<engine::GameObject> label) {
    for (float t = 0.0f; t < 1.0f && label; t += 1.0f / 30.0f) {
        auto* rect = label->rectTransform();
        rect->setAnchoredPosition(QVector2D(rect->anchoredPosition().x(), -90.0f + 340.0f * t));
        if (auto* text = label->getComponent<engine::Text>())
            text->setAlpha(1.0f - t);
        co_await engine::WaitForSeconds(1.0f / 30.0f);
    }
    if (label)
        engine::Object::destroy(label.get());
}

void RouletteManager::onTimer(const QString& text) {
    // Betting opens on the first tick of a round, once the round itself is known.
    if (!timeshow && m_round.bettingOpen())
        stopShowWait();
    if (timertext)
        timertext->setText(text);
}

// Opens the table for a round. gamestart lets onStatus act on this round's result, canbet lets
// taps through, and timeshow keeps later ticks from opening it again until restart clears it.
// BetsEnabled undoes what spin switched off.
void RouletteManager::stopShowWait() {
    if (resultText)
        resultText->setText(QString());
    gamestart = true;
    canbet = true;
    BetSpace::BetsEnabled = true;
    if (WinPopup)
        WinPopup->setActive(false);
    timeshow = true;
    if (roul)
        roul->EnableBets();
    updateButtons();
    startRoutine(showPlaceBet());
}

engine::Routine RouletteManager::showPlaceBet() {
    if (stoptext)
        stoptext->setText(QStringLiteral("PLACE BET"));
    if (putbetanim)
        putbetanim->setActive(true);
    co_await engine::WaitForSeconds(2.0f);
    // restart may have put "STOP BET" on the same banner during the two seconds; the text test
    // keeps this coroutine from hiding it.
    if (putbetanim && stoptext && stoptext->text() == QLatin1String("PLACE BET"))
        putbetanim->setActive(false);
}

void RouletteManager::onStatus(const records::Json& payload) {
    if (!m_round.accept(payload))
        return;
    if (!show_history && m_round.hasRound()) {
        show_history = true;
        showHistoryPrediction();
    }
    // A result is played only if betting was opened on this screen before, so joining during a
    // spin starts no wheel. m_spinRound makes a repeated status for the same round do nothing.
    if (!gamestart || !m_round.resultOut() || m_spinRound == m_round.roundId())
        return;
    m_spinRound = m_round.roundId();
    if (timertext)
        timertext->setText(QStringLiteral("0"));
    GameEnded = true;
    gamestart = false;
    spin();
    startRoutine(restart(m_round.roundId(), m_round.winning()));
}

void RouletteManager::spin() {
    canbet = false;
    BetSpace::BetsEnabled = false;
    if (roul)
        roul->hideRebet();
    // A ball that is already running is not started again, and the camera move is skipped with it.
    if (ball && !ball->spinning) {
        ball->StartSpin();
        startRoutine(moveCamera(true));
    }
    updateButtons();
}

// Plays the round out by waits: the banner goes at 2 s, the ball gets the number at 5 s, the own
// result is asked for at 16 s and the table is reset at 17 s. The first two waits are realtime and
// the later two are scaled, so the times hold at normal time scale.
engine::Routine RouletteManager::restart(QString gameId, QString winning) {
    if (stoptext)
        stoptext->setText(QStringLiteral("STOP BET"));
    if (putbetanim)
        putbetanim->setActive(true);
    co_await engine::WaitForSecondsRealtime(2.0f);
    if (putbetanim)
        putbetanim->setActive(false);
    // The ball learns the result after 5 s of running.
    co_await engine::WaitForSecondsRealtime(3.0f);
    // The landing comes back through the landed callback and not through this coroutine, so the
    // wait below has to be long enough for it.
    if (ball)
        ball->FindNumber(winning);
    co_await engine::WaitForSeconds(11.0f);
    startRoutine(getResult(gameId));
    co_await engine::WaitForSeconds(1.0f);
    canbet = false;
    for (const auto& space : betspace)
        if (space) {
            space->NewRound();
            space->highlighted = false;
        }
    // With timeshow cleared, the next tick that finds betting open runs stopShowWait for the new
    // round.
    timeshow = false;
    GameEnded = false;
    // The balance is fetched anew here, since neither getResult nor the landing stores one.
    startRoutine(updatedata());
    showHistoryPrediction();
    placed_previous_bet = false;
    updateButtons();
}

void RouletteManager::onBallLanded(int result) {
    engine::Money win;
    for (const auto& space : betspace)
        if (space)
            win += space->ResolveBet(result);
    qCDebug(lcRoulette) << "the ball lies on" << result << "; local estimate" << win.toText();
    if (pool)
        pool->ResetStatus();
    // Both -1 and 37 are read as 00, so the result text, its colour and the history tile agree.
    const QString shown = result == -1 || result == 37 ? QStringLiteral("00") : QString::number(result);
    if (resultText) {
        resultText->setText(shown);
        resultText->setColor(BetCodes::labelColor(BetCodes::colorOf(shown).value_or(NumberColor::Black)));
    }
    if (historyContent) {
        engine::GameObject* tile = engine::GameObject::create(QStringLiteral("tile"), historyContent.get(),
                                                              engine::GameObject::TransformKind::Rect);
        // The newest tile goes first, so the tiles from index HistoryTiles on are the oldest, and
        // those are destroyed below.
        tile->setSiblingIndex(0);
        tile->rectTransform()->setSizeDelta(QVector2D(40.0f, 40.0f));
        tile->addComponent<engine::Image>()->setColor(tileColor(shown));
        auto* label = engine::GameObject::create(QStringLiteral("number"), tile,
                                                 engine::GameObject::TransformKind::Rect)
                          ->addComponent<engine::Text>();
        label->rectTransform()->setAnchorMin(QVector2D(0, 0));
        label->rectTransform()->setAnchorMax(QVector2D(1, 1));
        label->setText(shown);
        label->setColor(Qt::white);
        label->setAlignment(engine::TextAnchor::MiddleCenter);
        label->setFontSize(20);
        const std::vector<engine::GameObject*> tiles = historyContent->children();
        for (std::size_t i = HistoryTiles; i < tiles.size(); ++i)
            engine::Object::destroy(tiles[i]);
    }
    startRoutine(moveCamera(false));
}

engine::Routine RouletteManager::moveCamera(bool toWheel) {
    if (!camera)
        co_return;
    engine::Transform* view = camera->transform();
    const QVector3D from = view->position();
    const QVector3D to = toWheel ? WheelView : TableView;
    const QVector3D look = toWheel ? WheelLook : TableLook;
    // view is a plain pointer taken from the camera, so the loop tests this Ref before each step
    // and stops once the camera is gone.
    const engine::Ref<engine::Camera> held = camera;
    for (float t = 0.0f; t <= 1.0f && held; t += 1.0f / 30.0f) {
        // Sine in and out over a second.
        const float eased = float(0.5 - 0.5 * std::cos(double(t) * M_PI));
        // With t = 0.25 eased is about 0.15 and with t = 0.5 it is 0.5, so the camera starts and
        // stops slowly.
        const QVector3D at = from + (to - from) * eased;
        view->setPosition(at);
        view->setRotation(QQuaternion::fromDirection(look - at, QVector3D(0.0f, 0.0f, -1.0f)));
        co_await engine::WaitForSeconds(1.0f / 30.0f);
    }
}

void RouletteManager::Cancel_Bet() {
    if (!m_round.bettingOpen()) {
        showtoastmessage(QStringLiteral("Game not started"));
        return;
    }
    if (m_cancelInFlight || m_repeatInFlight)
        return;
    startRoutine(cancelBet(m_round.roundId()));
}

engine::Routine RouletteManager::cancelBet(QString gameId) {
    m_cancelInFlight = true;
    updateButtons();
    auto call = RouletteCalls::cancelBet(gameId);
    const std::optional<RoulettePutBetResponse> reply = co_await call;
    // The flag falls before the checks below, so a failed, late or refused cancel also unlocks the
    // table.
    m_cancelInFlight = false;
    updateButtons();
    // A late reply belongs to an earlier round and must not clear the stakes that lie on the table
    // now.
    if (!reply || gameId != m_round.roundId())
        co_return;
    if (!RouletteCalls::accepted(reply->code)) {
        showtoastmessage(QStringLiteral("No bet to cancel"));
        co_return;
    }
    showtoastmessage(reply->message);
    bookCancel(*reply);
}

// Empties the table after an accepted cancel, which takes back the round's whole stake: the total,
// the pool and the spaces are cleared together. undoBet uses it as its first half.
void RouletteManager::bookCancel(const RoulettePutBetResponse& reply) {
    if (RouletteCalls::storeWallet(reply.wallet))
        showWallet();
    total_bet = engine::Money();
    showTotal();
    if (pool)
        pool->Clear();
    for (const auto& space : betspace)
        if (space)
            space->Clear();
    findLastInteractableButton();
    updateButtons();
}

void RouletteManager::undoLastBet() {
    if (!m_round.bettingOpen()) {
        showtoastmessage(QStringLiteral("Game not started"));
        return;
    }
    // undoBet drops the last footprint without a test of its own, so the pool has to be set and
    // non-empty here.
    if (m_cancelInFlight || m_repeatInFlight || !pool || pool->empty())
        return;
    startRoutine(undoBet(m_round.roundId()));
}

// Undoes the newest bet by cancelling the whole round and placing the earlier bets again. With
// bets of 10, 50 and 100 it cancels, then sends 10 and 50 one after the other.
engine::Routine RouletteManager::undoBet(QString gameId) {
    // A copy, because bookCancel clears the pool and bookBet fills it again while the loop still
    // walks this list.
    std::vector<BetFootprint> kept = pool->footprints();
    kept.pop_back();
    m_cancelInFlight = true;
    updateButtons();
    auto call = RouletteCalls::cancelBet(gameId);
    const std::optional<RoulettePutBetResponse> reply = co_await call;
    if (!reply || gameId != m_round.roundId() || !RouletteCalls::accepted(reply->code)) {
        m_cancelInFlight = false;
        updateButtons();
        if (reply && gameId == m_round.roundId())
            showtoastmessage(QStringLiteral("No bet to cancel"));
        co_return;
    }
    bookCancel(*reply);
    // The bets before the newest go back on the table one by one, as the server books them.
    for (const BetFootprint& bet : kept) {
        // The round may end or a space may vanish between two replies. The loop then stops, and
        // what has been booked so far stays on the table.
        if (gameId != m_round.roundId() || !m_round.bettingOpen() || !bet.betSpace)
            break;
        auto again = RouletteCalls::placeBet(gameId, bet.code, engine::Money::fromWhole(bet.value));
        const std::optional<RoulettePutBetResponse> placed = co_await again;
        if (!placed || gameId != m_round.roundId() || !RouletteCalls::accepted(placed->code)) {
            if (placed && !placed->message.isEmpty())
                showtoastmessage(placed->message);
            break;
        }
        bet.betSpace->ApplyPreviousBet(engine::Money::fromWhole(bet.value));
        bookBet(bet.betSpace.get(), bet.code, bet.value, placed->wallet);
    }
    // Held from the cancel to the last bet placed again, so no tap, cancel or repeat can slip in
    // between.
    m_cancelInFlight = false;
    updateButtons();
}

void RouletteManager::Place_Previous_Bet() {
    if (placed_previous_bet) {
        showtoastmessage(QStringLiteral("Previous bets already placed"));
        return;
    }
    if (!m_round.bettingOpen()) {
        showtoastmessage(QStringLiteral("Game not started"));
        return;
    }
    if (m_cancelInFlight || m_repeatInFlight)
        return;
    // Set before the request, so a second press gets the message above. repeatBet clears it when
    // the call fails, is refused or comes back too late, and restart clears it for the next round.
    placed_previous_bet = true;
    startRoutine(repeatBet(m_round.roundId()));
}

engine::Routine RouletteManager::repeatBet(QString gameId) {
    m_repeatInFlight = true;
    updateButtons();
    auto call = RouletteCalls::repeatBet(gameId);
    const std::optional<RouletteBetResponse> reply = co_await call;
    m_repeatInFlight = false;
    updateButtons();
    if (!reply || gameId != m_round.roundId()) {
        placed_previous_bet = false;
        co_return;
    }
    if (!RouletteCalls::accepted(reply->code)) {
        showtoastmessage(QStringLiteral("No bets to be placed"));
        placed_previous_bet = false;
        co_return;
    }
    startRoutine(floatLabel(makeStakeLabel(reply->amount)));
    if (RouletteCalls::storeWallet(reply->wallet))
        showWallet();
    // The reply's amount covers the whole repeat and is added once here, so the loop below lays
    // chips and fills the pool without touching the total.
    total_bet += reply->amount;
    showTotal();
    if (roul)
        roul->hideRebet();
    // An entry whose code is no number or has no matching space is passed over, and the rest are
    // still laid.
    for (const BetData& bet : reply->bet) {
        bool isNumber = false;
        const int code = bet.bet.toInt(&isNumber);
        if (!isNumber)
            continue;
        if (BetSpace* space = spaceNamed(BetCodes::spaceNameOf(code))) {
            space->ApplyPreviousBet(bet.amount);
            if (pool)
                pool->Add(space, code, int(bet.amount.units() / engine::Money::unitsPerWhole));
        }
    }
    findLastInteractableButton();
    updateButtons();
}

BetSpace* RouletteManager::spaceNamed(const QString& name) const {
    for (const auto& space : betspace)
        if (space && space->gameObject()->name() == name)
            return space.get();
    return nullptr;
}

engine::Routine RouletteManager::getResult(QString gameId) {
    auto call = RouletteCalls::getResult(gameId);
    const std::optional<RouletteBetResult> reply = co_await call;
    if (!reply)
        co_return;
    qCDebug(lcRoulette) << "own result" << reply->code << reply->win_amount.toText();
    // 102 counts as a win as it is, 103 only with a positive amount. A 103 with 0 is a loss, and
    // with other codes only the total is cleared.
    if (reply->code == 102 || (reply->code == 103 && reply->win_amount.isPositive())) {
        const QString amount = core::CommonUtil::money(reply->win_amount);
        showtoastmessage(QStringLiteral("congratulation!! You Won ") + amount);
        if (winresulttext)
            winresulttext->setText(amount);
        if (WinPopupText)
            WinPopupText->setText(amount);
        startRoutine(winPopup());
    } else if (reply->code == 103) {
        // Shows the own stake as a negative amount, so it has to run before total_bet is cleared
        // below.
        if (winresulttext)
            winresulttext->setText(core::CommonUtil::money(-total_bet));
        showtoastmessage(QStringLiteral("Better Luck Next Time, You Lost ") +
                         core::CommonUtil::money(reply->diff_amount));
    }
    total_bet = engine::Money();
    showTotal();
}

engine::Routine RouletteManager::winPopup() {
    if (WinPopup)
        WinPopup->setActive(true);
    co_await engine::WaitForSecondsRealtime(4.0f);
    if (WinPopup)
        WinPopup->setActive(false);
}

engine::Routine RouletteManager::updatedata() {
    auto call = RouletteCalls::profile();
    const std::optional<records::newLogInOutputs> reply = co_await call;
    if (!reply || reply->code != 200)
        co_return;
    for (const records::UserDatum& user : reply->user_data)
        RouletteCalls::storeWallet(engine::Money::parse(user.wallet));
    showWallet();
    findLastInteractableButton();
}

// A chip's value is its object's name. With a balance of 100 the chip named "100" can be pressed
// and "500" cannot; a name that is no number disables the button.
void RouletteManager::findLastInteractableButton() {
    const engine::Money balance = core::CommonUtil::storedWallet();
    for (const auto& button : coinbtns) {
        if (!button)
            continue;
        bool isNumber = false;
        const int value = button->gameObject()->name().toInt(&isNumber);
        button->setInteractable(isNumber && engine::Money::fromWhole(value) <= balance);
    }
}

void RouletteManager::showWallet() {
    if (UserWalletText)
        UserWalletText->setText(core::CommonUtil::money(core::CommonUtil::storedWallet()));
}

void RouletteManager::showTotal() {
    if (total_text)
        total_text->setText(QStringLiteral("Total: ") + core::CommonUtil::money(total_bet));
}

void RouletteManager::showHistoryPrediction() {
    m_history = m_round.lastWinnings();
    // Stops at the shorter of the two lists, so labels beyond a short history keep what they show.
    for (qsizetype i = 0; i < m_history.size() && i < qsizetype(lastwinningpredictiontext.size()); ++i) {
        engine::Text* label = lastwinningpredictiontext[std::size_t(i)].get();
        if (!label)
            continue;
        const QString shown = BetCodes::shownNumber(m_history[i]);
        label->setText(shown);
        if (engine::GameObject* parent = label->gameObject()->parent())
            if (auto* image = parent->getComponent<engine::Image>())
                image->setColor(tileColor(shown));
    }
}

void RouletteManager::exit() {
    canbet = false;
    if (roul)
        roul->buttonclick(exitPanel.get());
}

void RouletteManager::backtogame() {
    CanBetRoulette(true);
    if (roul)
        roul->buttoncancel(exitPanel.get());
}

// Taps are stopped twice while the settings are up: canbet is off, and update ignores presses
// while settingPanel is active.
void RouletteManager::OpenSetting() {
    canbet = false;
    if (roul)
        roul->buttonclick(settingPanel.get());
}

void RouletteManager::closeSetting() {
    CanBetRoulette(true);
    if (roul)
        roul->buttoncancel(settingPanel.get());
}

void RouletteManager::cannotbet() {
    canbet = false;
}

void RouletteManager::CanBetRoulette(bool value) {
    // Only a round that takes bets on this screen takes them again.
    if (gamestart && m_round.bettingOpen())
        canbet = value;
}

// Tells roul whether bets are open here, whether a cancel or repeat is pending and whether the
// ball is running. Code that changes one of these has to call this, or the buttons keep their old
// state until the next call.
void RouletteManager::updateButtons() {
    if (roul)
        roul->refreshButtons(gamestart && m_round.bettingOpen(), m_cancelInFlight || m_repeatInFlight,
                             ball && ball->spinning);
}

// The connection is closed first so that no push starts new work, then the running coroutines are
// stopped so that no late reply touches the scene being left.
void RouletteManager::leaveForRoom() {
    if (connection && connection->manager())
        connection->manager()->close();
    stopAllRoutines();
}

void RouletteManager::CALL_Leave_table() {
    leaveForRoom();
    core::SceneLoader::openHome();
}

void RouletteManager::showtoastmessage(const QString& text) {
    core::CommonUtil::showToast(text);
}

void RouletteManager::declareFields(engine::FieldList& fields) {
    fields.ref("connection", connection);
    fields.refs("betspace", betspace);
    fields.refs("coinbtns", coinbtns);
    fields.ref("ball", ball);
    fields.ref("pool", pool);
    fields.ref("roul", roul);
    fields.ref("exitPanel", exitPanel);
    fields.ref("settingPanel", settingPanel);
    fields.ref("camera", camera);
    fields.ref("putbetanim", putbetanim);
    fields.ref("WinPopup", WinPopup);
    fields.ref("Reconn_Canvas", Reconn_Canvas);
    fields.ref("historyContent", historyContent);
    fields.ref("parentoftext", parentoftext);
    fields.ref("stoptext", stoptext);
    fields.ref("timertext", timertext);
    fields.ref("total_text", total_text);
    fields.ref("UserWalletText", UserWalletText);
    fields.ref("winresulttext", winresulttext);
    fields.refs("lastwinningpredictiontext", lastwinningpredictiontext);
    fields.value("betamount", betamount);
    fields.value("canbet", canbet);
    fields.value("gamestart", gamestart);
    fields.value("total_bet", [this] { return total_bet.toText(); });
    fields.value("placed_previous_bet", placed_previous_bet);
    fields.value("round", [this] { return m_round.roundId(); });
}

} // namespace roulette
