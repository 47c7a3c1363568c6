#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace slotkit {

class LockButton;

// The kit's lobby: one button per slot scene, each unlocked once the purse's level reaches its own, and
// unlocked at once when a level-up reaches it while the lobby is open.
class LobbyController : public engine::Cloneable<LobbyController> {
public:
    std::vector<engine::Ref<LockButton>> buttons;

    // Locks and unlocks every button for level.
    void Refresh(int level);
    // The purse back to its default coins.
    void ResetPlayer();

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
};

} // namespace slotkit
