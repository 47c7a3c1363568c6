#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace ludo {

// A token's away popups: a number beside the token, on its right or its left, that pops in and out.
class CoockieMovementOffline : public engine::Cloneable<CoockieMovementOffline> {
public:
    // Whether a token score view shows on the right for the seat's home (named 1 to 4) and that score: the
    // side away from the board's edge where the token then stands.
    static bool isRightSide(int homeName, int score);

    void ShowAwayPopup(int awayPoint, bool isRight);
    void HideAwayPopup();

    engine::Ref<engine::GameObject> rightPopup;
    engine::Ref<engine::Text> rightText;
    engine::Ref<engine::GameObject> leftPopup;
    engine::Ref<engine::Text> leftText;
};

} // namespace ludo
