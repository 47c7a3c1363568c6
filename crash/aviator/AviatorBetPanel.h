#pragma once

#include "crash/aviator/BetAmount.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <QString>

namespace crash {

class AviatorManager;

// One of the crash game's two bet panels: its stake controls, its standing bet and its bet, cancel and
// cash-out requests. The panel changes only on the server's success reply, and sends one request at a time.
//
// Idle (bet button) -> Waiting (cancel button, after an accepted bet) -> In flight (cash-out button and the
// live payout, from the take-off of the flight the stake joined) -> Idle again by a cash-out or by the end
// of the flight. A stake placed during a flight waits for the next one.
class AviatorBetPanel : public engine::Cloneable<AviatorBetPanel> {
public:
    // unit: what minus takes off; stepFollowsMinus: minus also sets the plus step (the second panel).
    AviatorBetPanel(int unit = 10, bool stepFollowsMinus = false) : m_amount(unit, stepFollowsMinus) {}

    // Handlers of the panel's controls.
    void putBet();
    void cancelBet();
    void redeemBet();
    void plus();
    void minus();
    void fixedAmount(int amount);

    // Called by the manager as the round goes.
    void takeOff();
    void showPayout(double multiplier);
    // The flight is over: a stake still in it is lost (unless a cash-out is still being answered).
    void endOfRound();
    // The server's crash: the payout empties and auto-bet places the next stake from an idle panel.
    void blast();
    void hideStatus();

    bool isIdle() const { return !isBet && !m_pending; }
    bool inFlight() const { return m_inFlight; }
    bool requestPending() const { return m_pending; }

    engine::Ref<AviatorManager> manager;
    engine::Ref<engine::Text> betText;
    engine::Ref<engine::Text> putBetAmount;
    engine::Ref<engine::Text> betPlacedText;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Button> betButton;
    engine::Ref<engine::Button> cancel;
    engine::Ref<engine::Button> redeem;
    engine::Ref<engine::Text> multiplyText;
    // The win pop-up: a picture whose first child is a text; copies go under parentOfText.
    engine::Ref<engine::Image> textPrefab;
    engine::Ref<engine::GameObject> parentOfText;
    engine::Ref<engine::Toggle> betToggle;

    // The stake sent with the last bet, the server's id of the standing bet (0: none), whether a stake
    // stands, and the multiplier a cash-out would send.
    int bet = 0;
    int betId = 0;
    bool isBet = false;
    double multiplyTimer = 1.0;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine placeBet(QString gameId, int stake, int flightAtSend);
    engine::Routine cancelStake(int standingBetId);
    engine::Routine cashOut(QString gameId, int standingBetId, double multiplier);
    engine::Routine waitNotice();
    void showAmount();
    void enterFlight();
    void becomeIdle();
    void lostRound();
    void showWin(const QString& amount);
    void setPending(engine::Button* button, bool pending);

    BetAmount m_amount;
    bool m_pending = false;
    bool m_inFlight = false;
    // The flight ended while a cash-out was being answered: a refusal then loses the stake.
    bool m_lostIfRefused = false;
};

} // namespace crash
