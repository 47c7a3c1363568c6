/*
 * Runs one bet panel: button handlers check the state and start a routine, which posts a request,
 * waits and applies the reply. Meanwhile the manager's calls move the stake through the round, so
 * a flight can start or end while a reply is outstanding. isBet, betId and m_inFlight describe the
 * stake, and becomeIdle resets them together. m_pending keeps a second request from starting, and
 * m_lostIfRefused carries a flight's end over to the routine still waiting for its answer.
 */
#include "crash/aviator/AviatorBetPanel.h"

#include "core/config/Configuration.h"
#include "core/network/APIManager.h"
#include "core/ui/CommonUtil.h"
#include "crash/Log.h"
#include "crash/aviator/AviatorManager.h"
#include "crash/aviator/AviatorRecords.h"
#include "crash/aviator/FlightCurve.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/TaskError.h"
#include "engine/tween/Tweens.h"

namespace crash {

namespace {

const QString LostNotice = QStringLiteral("You Lost!!! Better Luck next time...");

void show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button)
        button->gameObject()->setActive(shown);
}

// A missing button counts as hidden.
bool shown(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject()->activeSelf();
}

void setText(const engine::Ref<engine::Text>& label, const QString& text) {
    if (label)
        label->setText(text);
}

void showLabel(const engine::Ref<engine::Text>& label, bool shown) {
    if (label)
        label->gameObject()->setActive(shown);
}

} // namespace

void AviatorBetPanel::declareFields(engine::FieldList& fields) {
    engine::Component::declareFields(fields);
    fields.ref("manager", manager);
    fields.ref("betText", betText);
    fields.ref("putBetAmount", putBetAmount);
    fields.ref("betPlacedText", betPlacedText);
    fields.ref("coinsText", coinsText);
    fields.ref("betButton", betButton);
    fields.ref("cancel", cancel);
    fields.ref("redeem", redeem);
    fields.ref("multiplyText", multiplyText);
    fields.ref("textPrefab", textPrefab);
    fields.ref("parentOfText", parentOfText);
    fields.ref("betToggle", betToggle);
    fields.value("bet", bet);
    fields.value("betId", betId);
    fields.value("isBet", isBet);
    fields.value("inFlight", m_inFlight);
    fields.value("requestPending", m_pending);
    fields.value("initialAmt", m_amount.step());
}

void AviatorBetPanel::fixedAmount(int amount) {
    m_amount.fixed(amount);
    showAmount();
}

void AviatorBetPanel::plus() {
    m_amount.plus();
    showAmount();
}

void AviatorBetPanel::minus() {
    m_amount.minus();
    showAmount();
}

// Both labels are derived from m_amount, so whatever changes it must call this afterwards.
void AviatorBetPanel::showAmount() {
    setText(betText, m_amount.label());
    setText(putBetAmount, m_amount.caption());
}

// One flag covers all three kinds of request, while only the given button is disabled. The other
// handlers therefore test the flag themselves.
void AviatorBetPanel::setPending(engine::Button* button, bool pending) {
    m_pending = pending;
    if (button)
        button->setInteractable(!pending);
}

void AviatorBetPanel::putBet() {
    // isIdle rules out both a standing stake and a request still being answered, so a repeated
    // click cannot send a second bet.
    if (!manager || !isIdle())
        return;
    const int stake = m_amount.amount();
    if (manager->gameId.isEmpty()) {
        core::CommonUtil::showToast(QStringLiteral("Please wait for next round"));
        return;
    }
    // Set before the server answers, so bet alone does not mean that a stake stands; isBet does.
    bet = stake;
    startRoutine(placeBet(manager->gameId, stake, manager->flightNumber()));
}

// The parameters are taken by value because the routine uses them across a suspension, when a
// caller's objects may be gone. flightAtSend keeps the flight number of the moment of sending for
// the comparison after the reply.
engine::Routine AviatorBetPanel::placeBet(QString gameId, int stake, int flightAtSend) {
    setPending(betButton.get(), true);
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()},
                                 {"game_id", gameId},
                                 {"amount", QString::number(stake)}};
    const engine::Task<BetResponse> call = core::APIManager::postRaw<BetResponse>(
        core::Configuration::socketUrl("/api/aviator/place_bet"), fields);
    BetResponse reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcCrash) << "place bet failed:" << error.message();
        // Each way out of the wait has to clear the flag, otherwise isIdle stays false and the
        // panel accepts no further bet.
        setPending(betButton.get(), false);
        co_return;
    }
    setPending(betButton.get(), false);
    if (reply.code != 200) {
        core::CommonUtil::showToast(reply.message);
        co_return;
    }
    if (manager)
        manager->updateData();
    // A success reply with id 0 brings no standing bet: isBet stays false and the panel remains
    // idle, showing only the notice.
    if (reply.result.id == 0) {
        startRoutine(waitNotice());
        co_return;
    }
    betId = reply.result.id;
    isBet = true;
    // The stake joins the first flight that takes off after it was sent.
    if (manager && manager->flightUnderWay() && manager->flightNumber() == flightAtSend + 1) {
        // Sent at flight number 7 and answered while number 8 is under way, the stake enters at
        // once, since that take-off came before isBet was set. With the number still at 7 it waits
        // for takeOff.
        enterFlight();
        co_return;
    }
    show(cancel, true);
    show(betButton, false);
    setText(betPlacedText, QStringLiteral("Bet Placed, Please Wait For The Round to Start!"));
    showLabel(betPlacedText, true);
}

engine::Routine AviatorBetPanel::waitNotice() {
    setText(betPlacedText, QStringLiteral("Please wait for the next round"));
    showLabel(betPlacedText, true);
    co_await engine::WaitForSeconds(2.0f);
    showLabel(betPlacedText, false);
}

void AviatorBetPanel::cancelBet() {
    // Only a waiting stake can be cancelled; once in flight it can leave by cash-out or by the end
    // of the flight.
    if (!isBet || m_inFlight || m_pending)
        return;
    startRoutine(cancelStake(betId));
}

engine::Routine AviatorBetPanel::cancelStake(int standingBetId) {
    setPending(cancel.get(), true);
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()},
                                 {"bet_id", QString::number(standingBetId)}};
    const engine::Task<AviatorCancelBet> call = core::APIManager::postRaw<AviatorCancelBet>(
        core::Configuration::socketUrl("/api/aviator/cancelBet"), fields);
    AviatorCancelBet reply;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcCrash) << "cancel bet failed:" << error.message();
        setPending(cancel.get(), false);
        // takeOff moves a stake into flight even while its cancel request is open. If that flight
        // also ended meanwhile, endOfRound left the loss to be settled here.
        if (m_lostIfRefused) {
            m_lostIfRefused = false;
            lostRound();
        }
        co_return;
    }
    setPending(cancel.get(), false);
    if (reply.code != 200) {
        // The stake stands: it flies, can be cashed out, and is lost if its flight has already ended.
        core::CommonUtil::showToast(reply.message);
        if (m_lostIfRefused) {
            m_lostIfRefused = false;
            lostRound();
        }
        co_return;
    }
    m_lostIfRefused = false;
    // Stored before the label is set, because coinsText is filled from the stored wallet and not
    // from the reply. A wallet that tests false keeps the stored amount.
    if (reply.data.wallet) {
        core::CommonUtil::storeAmount(QStringLiteral("wallet"), reply.data.wallet);
        engine::PreferenceStore::save();
    }
    setText(coinsText, core::CommonUtil::money(core::CommonUtil::storedWallet()));
    becomeIdle();
    // becomeIdle leaves this label alone, so it is hidden separately.
    showLabel(betPlacedText, false);
    if (manager)
        manager->updateData();
}

void AviatorBetPanel::redeemBet() {
    if (!m_inFlight || m_pending || !manager)
        return;
    // The multiplier is copied at the click. showPayout may go on raising multiplyTimer during the
    // request, but the value sent stays the same.
    startRoutine(cashOut(manager->gameId, betId, multiplyTimer));
}

engine::Routine AviatorBetPanel::cashOut(QString gameId, int standingBetId, double multiplier) {
    setPending(redeem.get(), true);
    const net::FormFields fields{{"user_id", core::Configuration::getId()},
                                 {"token", core::Configuration::getToken()},
                                 {"amount", FlightCurve::wireText(multiplier)},
                                 {"game_id", gameId},
                                 {"bet_id", QString::number(standingBetId)}};
    const engine::Task<AviatorRedeemUserData> call = core::APIManager::postRaw<AviatorRedeemUserData>(
        core::Configuration::socketUrl("/api/aviator/redeem"), fields);
    AviatorRedeemUserData reply;
    // Tells a failed call, which has no message to show, from a refusal by the server; both leave
    // the stake standing.
    bool answered = true;
    try {
        reply = co_await call;
    } catch (const engine::TaskError& error) {
        qCWarning(lcCrash) << "cash out failed:" << error.message();
        answered = false;
    }
    setPending(redeem.get(), false);
    if (answered && reply.code == 200) {
        // An accepted cash-out counts even if the flight ended during the wait, so the postponed
        // loss is dropped.
        m_lostIfRefused = false;
        if (manager)
            manager->hideIntoValue();
        becomeIdle();
        setText(coinsText, core::CommonUtil::money(core::CommonUtil::storedWallet()));
        // The win shown is the sum of both amounts in the reply.
        showWin(core::CommonUtil::money(reply.user_winning_amt + reply.admin_winning_amt));
        if (manager)
            manager->updateData();
        co_return;
    }
    if (answered)
        core::CommonUtil::showToast(reply.message);
    // If the flight is still on, nothing more happens: the stake stays in it and the cash-out can
    // be tried again.
    if (m_lostIfRefused) {
        m_lostIfRefused = false;
        lostRound();
    }
}

void AviatorBetPanel::showWin(const QString& amount) {
    core::CommonUtil::showToast(QStringLiteral("Congratulation you win ") + amount);
    if (!textPrefab || !parentOfText)
        return;
    engine::Image* popup = instantiate(*textPrefab, parentOfText.get());
    engine::GameObject* object = popup->gameObject();
    object->setActive(true);
    if (object->childCount() > 0)
        if (auto* label = object->child(0)->getComponent<engine::Text>()) {
            label->setColor(Qt::green);
            label->setText(u'+' + amount);
        }
    engine::Transform* transform = popup->transform();
    QVector3D start = transform->localPosition();
    // The pop-up starts at -90 and rises to 250 within one second, while it fades out over the
    // same second.
    start.setY(-90.0f);
    transform->setLocalPosition(start);
    // The callback runs a second later, so it holds a Ref and tests it before destroying the
    // pop-up.
    const engine::Ref<engine::GameObject> done(object);
    engine::Tweens::localMoveY(transform, 250.0f, 1.0f);
    engine::Tweens::fade(popup, 0.0f, 1.0f).onComplete([done] {
        if (done)
            destroy(done.get());
    });
}

void AviatorBetPanel::takeOff() {
    showLabel(betPlacedText, false);
    // isBet is set only by an accepted reply. A bet still being answered takes the other branch,
    // and placeBet decides later whether it joins this flight.
    if (isBet) {
        enterFlight();
        return;
    }
    showLabel(multiplyText, false);
    show(redeem, false);
    show(cancel, false);
    show(betButton, true);
}

void AviatorBetPanel::enterFlight() {
    m_inFlight = true;
    showLabel(betPlacedText, false);
    showLabel(multiplyText, true);
    show(redeem, true);
    show(cancel, false);
    show(betButton, false);
}

void AviatorBetPanel::showPayout(double multiplier) {
    // Without a stake in flight multiplyTimer is not touched, so it keeps the last multiplier seen
    // in flight.
    if (!m_inFlight)
        return;
    multiplyTimer = multiplier;
    setText(multiplyText, core::CommonUtil::money(FlightCurve::payout(multiplier, bet)));
}

void AviatorBetPanel::endOfRound() {
    if (m_inFlight) {
        // An open request may still be accepted by the server, so the loss waits for its reply
        // instead of being announced now.
        if (m_pending)
            m_lostIfRefused = true;
        else
            lostRound();
    }
    show(redeem, false);
    // A visible cancel button means a stake is waiting for the next flight, and the bet button
    // must then stay hidden.
    if (!shown(cancel))
        show(betButton, true);
}

void AviatorBetPanel::lostRound() {
    core::CommonUtil::showToast(LostNotice);
    if (manager)
        manager->hideIntoValue();
    becomeIdle();
}

// Resets the stake and the buttons, but neither m_pending nor m_lostIfRefused; the request
// routines clear those before they come here.
void AviatorBetPanel::becomeIdle() {
    m_inFlight = false;
    isBet = false;
    betId = 0;
    showLabel(multiplyText, false);
    show(redeem, false);
    show(cancel, false);
    show(betButton, true);
}

void AviatorBetPanel::blast() {
    setText(multiplyText, QString());
    // A stake still in flight keeps isBet true, so for a panel that has just lost, auto-bet takes
    // effect only if endOfRound came first.
    if (betToggle && betToggle->isOn() && isIdle())
        putBet();
}

void AviatorBetPanel::hideStatus() {
    showLabel(betPlacedText, false);
}

} // namespace crash
