/*
 * Keeps a text in step with the purse. start() launches follow(), which waits for the player,
 * builds the counter and subscribes to the coin events. Changes run through the counter, while
 * loads and Refresh() write directly; both end in showCents(), which works in whole cents.
 */
#include "slotkit/BalanceGUIController.h"

#include "engine/format/DecimalNumber.h"
#include "engine/format/NumberFormat.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Text.h"
#include "slotkit/SlotPlayer.h"

namespace slotkit {

void BalanceGUIController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("balanceAmountText", balanceAmountText);
}

void BalanceGUIController::onCopied(const engine::ObjectMap&) {
    // A copy sharing this pointer would drive the original's counter, whose callback writes the
    // original's text; follow() makes a new one.
    m_balanceTween.reset();
}

void BalanceGUIController::start() {
    startRoutine(follow());
}

engine::Routine BalanceGUIController::follow() {
    auto purse = [] { return SlotPlayer::Instance() != nullptr; };
    // The player may not exist yet when this starts, and everything below needs it.
    co_await engine::WaitUntil(purse);
    SlotPlayer* player = SlotPlayer::Instance();
    const engine::Ref<BalanceGUIController> self(this);
    // 100 coins a second is 10000 cents a second.
    m_balanceTween = std::make_shared<TweenLongValue>(gameObject(), player->Coins().roundedCents(), 1.0f,
                                                      3.0f, true, [self](qint64 cents) {
                                                          if (self)
                                                              self->showCents(cents);
                                                      });
    // A gain of 250 coins is 25000 cents and takes 2.5 s; 50 coins would take 0.5 s and is held to
    // 1 s, 1000 coins would take 10 s and is cut to 3 s.
    player->ChangeCoinsEvent.addListener([self](engine::Money coins) {
        if (self && self->m_balanceTween)
            self->m_balanceTween->tween(coins.roundedCents(), 10000.0f);
    });
    player->LoadCoinsEvent.addListener([self](engine::Money coins) {
        if (self)
            self->show(coins);
    });
    // The events tell only of later changes, so the present balance is shown here.
    Refresh();
}

void BalanceGUIController::Refresh() {
    if (SlotPlayer* player = SlotPlayer::Instance())
        show(player->Coins());
}

void BalanceGUIController::show(engine::Money amount) {
    showCents(amount.roundedCents());
}

void BalanceGUIController::showCents(qint64 cents) {
    if (!balanceAmountText)
        return;
    // Money goes through decimal text, not floating point; if parsing or the format fails, that
    // plain text is shown.
    const QString plain = engine::Money::fromCents(cents).twoDecimals();
    const auto number = engine::DecimalNumber::parse(plain);
    const auto text = number ? engine::NumberFormat::apply(*number, coinsFormat) : std::nullopt;
    balanceAmountText->setText(text.value_or(plain));
}

} // namespace slotkit
