/*
 * Locks the lobby's buttons by the player's level, once at start and again at each level change.
 */
#include "slotkit/LobbyController.h"

#include "engine/scene/FieldList.h"
#include "slotkit/LockButton.h"
#include "slotkit/SlotPlayer.h"

namespace slotkit {

void LobbyController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("buttons", buttons);
}

void LobbyController::start() {
    SlotPlayer* player = SlotPlayer::Instance();
    if (!player) {
        // Without a player level 0 applies, so only buttons with an unlockLevel of 0 or less open.
        Refresh(0);
        return;
    }
    const engine::Ref<LobbyController> self(this);
    player->ChangeLevelEvent.addListener([self](int level, qint64, bool) {
        if (self)
            self->Refresh(level);
    });
    Refresh(player->Level());
}

void LobbyController::Refresh(int level) {
    // Reaching the level is enough: at level 5 a button with unlockLevel 5 opens and one with 6
    // stays locked.
    for (const engine::Ref<LockButton>& button : buttons)
        if (button)
            button->SetLocked(level < button->unlockLevel);
}

void LobbyController::ResetPlayer() {
    if (SlotPlayer* player = SlotPlayer::Instance())
        player->SetDefaultData();
}

} // namespace slotkit
