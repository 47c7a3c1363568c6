#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace ludo {

// The game screen's toasts: the wait-for-player toast slides in from the left while seats are empty and
// slides out (or goes at once) when the game can start.
class LudoNumberTostMessageOffline : public engine::Cloneable<LudoNumberTostMessageOffline> {
public:
    enum class ToastMessage { WAITFORPLAYER };

    static constexpr float SlideSeconds = 1.75f;
    static constexpr float HiddenX = -1120.0f;

    void ShowToastMessages(ToastMessage message);
    void HideWaitForPlayerToast(bool immediately);

    engine::Ref<engine::GameObject> waitForPlayerToast;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    int m_shown{0};
};

} // namespace ludo
