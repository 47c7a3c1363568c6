/*
 * Fills a table row from its entry fee and player count, and hands the fee text to onPlay when the
 * button is clicked. The fee is kept both as text and as an amount, so a new player count can be
 * worked out without parsing again.
 */
#include "ludo/online/RoomPrefabController.h"

#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ludo/Log.h"

namespace ludo {

bool RoomPrefabController::SetPrefabData(const QString& entryFee, int totalPlayer) {
    if (entryFee != existing) {
        // Parsed before anything is written, so a bad fee leaves texts and stored values alone.
        const std::optional<engine::Money> fee = engine::Money::parse(entryFee);
        if (!fee) {
            qCWarning(lcLudo) << "RoomPrefab || a table's entry fee is no amount; the row is left out";
            return false;
        }
        m_storeEntryFee = entryFee;
        m_winningAmountFee = *fee;
        if (entryFeeText)
            entryFeeText->setText(QStringLiteral("Entry ") + core::CommonUtil::money(*fee));
    }
    // A fee of 10 with 4 players shows a win of 40.
    if (winningAmountFeeText)
        winningAmountFeeText->setText(QStringLiteral("Win ") +
                                      core::CommonUtil::money(m_winningAmountFee * totalPlayer));
    return true;
}

void RoomPrefabController::awake() {
    AddClickListner();
}

void RoomPrefabController::AddClickListner() {
    if (!playButton)
        return;
    // Cleared first, so that a repeated call does not make one click play twice.
    playButton->onClick.removeAllListeners();
    const engine::Ref<RoomPrefabController> self(this);
    playButton->onClick.addListener([self] {
        if (self && self->onPlay)
            self->onPlay(self->m_storeEntryFee);
    });
}

void RoomPrefabController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("entryFeeText", entryFeeText);
    fields.ref("winningAmountFeeText", winningAmountFeeText);
    fields.ref("playButton", playButton);
    fields.value("storeEntryFee", m_storeEntryFee);
}

} // namespace ludo
