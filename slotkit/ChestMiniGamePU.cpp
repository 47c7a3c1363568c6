/*
 * Runs a pick-one game: awake() deals shuffled rewards to the chests, and a chest's tap comes back
 * through OpenChest(), which opens it, locks the buttons, pays the purse and shows the win.
 * m_opened allows one pick per popup.
 */
#include "slotkit/ChestMiniGamePU.h"

#include "engine/format/Money.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slotkit/ChestBehavior.h"
#include "slotkit/Log.h"
#include "slotkit/SlotMenuController.h"
#include "slotkit/SlotPlayer.h"

#include <utility>

namespace slotkit {

std::vector<int> ChestMiniGamePU::deal(const std::vector<int>& rewards, int chestCount) {
    std::vector<int> coins(std::size_t(std::max(chestCount, 0)), 0);
    // Without rewards every chest holds 0; returning here also keeps the remainder below from
    // dividing by zero.
    if (rewards.empty())
        return coins;
    // Rewards repeat in turn: 10, 20, 30 over five chests gives 10, 20, 30, 10, 20. With fewer
    // chests than rewards, the last ones are not dealt.
    for (std::size_t i = 0; i < coins.size(); ++i)
        coins[i] = rewards[i % rewards.size()];
    engine::RandomSource& random = engine::RandomSource::shared();
    // Shuffles from the end, swapping each place with one at or before it; this relies on range()
    // leaving out its upper bound.
    for (int i = int(coins.size()) - 1; i > 0; --i)
        std::swap(coins[std::size_t(i)], coins[std::size_t(random.range(0, i + 1))]);
    return coins;
}

void ChestMiniGamePU::declareFields(engine::FieldList& fields) {
    PopUpsController::declareFields(fields);
    fields.refs("chests", chests);
    fields.ref("infoText", infoText);
    fields.ref("closeButton", closeButton);
    fields.value("Opened", m_opened);
}

void ChestMiniGamePU::awake() {
    PopUpsController::awake();
    const std::vector<int> coins = deal(rewards, int(chests.size()));
    // An unset chest still uses up its share, so the indexes stay matched.
    for (std::size_t i = 0; i < chests.size(); ++i)
        if (chests[i])
            chests[i]->SetCoins(coins[i]);
    const engine::Ref<ChestMiniGamePU> self(this);
    if (closeButton)
        closeButton->onClick.addListener([self] {
            if (self)
                self->closeWindow();
        });
    if (infoText)
        infoText->setText(QStringLiteral("Pick a chest"));
}

int ChestMiniGamePU::OpenChest(ChestBehavior* chest) {
    // A refused pick returns 0, as does an accepted chest worth 0, so the result alone does not
    // tell them apart.
    if (m_opened || !chest || chest->IsOpened())
        return 0;
    m_opened = true;
    const int coins = chest->Coins();
    chest->Open();
    // The opened chest's button is locked along with the rest.
    for (const engine::Ref<ChestBehavior>& other : chests)
        if (other && other->button)
            other->button->setInteractable(false);
    // The coins are the purse's at once; the fountain only shows them on their way.
    if (SlotPlayer* purse = SlotPlayer::Instance(); purse && coins > 0)
        purse->AddCoins(engine::Money::fromWhole(coins));
    qCDebug(lcSlotKit) << "chest opened," << coins << "coins";
    if (infoText)
        infoText->setText(
            QStringLiteral("You won %1 %2").arg(coins).arg(SlotMenuController::GetMoneyName(coins)));
    return coins;
}

} // namespace slotkit
