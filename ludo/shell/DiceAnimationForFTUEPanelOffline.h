#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

namespace ludo {

// The tutorial's dice: it rolls as the game's does (23 rolling faces, one every 0.01 s) and lands on the
// face the tutorial's step wants.
class DiceAnimationForFTUEPanelOffline : public engine::Cloneable<DiceAnimationForFTUEPanelOffline> {
public:
    static constexpr int RollFrames = 23;
    static constexpr float FrameTime = 0.01f;

    void DiceAnimationStart(int diceValue);
    // The face at once, without a roll.
    void showFace(int diceValue);

    engine::Ref<engine::Text> faceText;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine roll(int diceValue);
    void setFace(int diceValue);

    int m_face{1};
    bool m_rolling{false};
    engine::RoutineHandle m_roll;
};

} // namespace ludo
