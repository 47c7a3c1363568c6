/*
 * Shows one chest and passes taps on to its game. The game deals the coins with SetCoins() and
 * answers an accepted tap by calling Open(), so a chest does not open itself or pay the purse.
 */
#include "slotkit/ChestBehavior.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slotkit/ChestMiniGamePU.h"
#include "slotkit/CoinProcAnim.h"
#include "slotkit/SlotMenuController.h"

namespace slotkit {

void ChestBehavior::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("game", game);
    fields.ref("button", button);
    fields.ref("lid", lid);
    fields.ref("coinsText", coinsText);
    fields.ref("fountain", fountain);
    fields.value("Coins", m_coins);
    fields.value("IsOpened", m_opened);
}

void ChestBehavior::awake() {
    const engine::Ref<ChestBehavior> self(this);
    if (button)
        button->onClick.addListener([self] {
            // The game may refuse, for instance when another chest has already been opened.
            if (self && self->game)
                self->game->OpenChest(self.get());
        });
}

void ChestBehavior::Open() {
    if (m_opened)
        return;
    // Coins must be set before this point: the text and the fountain read them once, and later
    // calls return early.
    m_opened = true;
    if (lid)
        lid->gameObject()->setActive(false);
    if (coinsText) {
        coinsText->setText(
            QStringLiteral("%1 %2").arg(m_coins).arg(SlotMenuController::GetMoneyName(m_coins)));
        coinsText->gameObject()->setActive(true);
    }
    // A chest worth 0 still shows its text but throws no coins.
    if (fountain && m_coins > 0) {
        fountain->Jump();
        fountain->MoveToTarget();
    }
}

} // namespace slotkit
