#pragma once

#include "core/pictures/SeatPicture.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace ludo {

class LudoNumberPlayerHomeOffline;

// One of the four player places round the board: its panel, its dice (or number box), its turn ring and
// its four tokens. Position 0 is the user's.
class LudoNumberPlayerControlOffline : public engine::Cloneable<LudoNumberPlayerControlOffline> {
public:
    // Shows a dice face 1 to 6 (its pips), or no pips for 0.
    void showDiceFace(int value);
    // The turn ring at fill 0 to 1: green, red from 30 % down.
    void showRing(float fill);
    // The missed-turn marks: the inner mark of the first count of them.
    void showLives(int count);

    int SeatIndex{-1};
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> scoreBox;
    engine::Ref<engine::GameObject> smallRoundImage;
    engine::Ref<engine::Image> timeImage;
    engine::Ref<engine::GameObject> turnProfileBlink;
    engine::Ref<engine::Button> dice;
    std::vector<engine::Ref<engine::GameObject>> dicePips;
    engine::Ref<engine::GameObject> diceNumber;
    engine::Ref<engine::Text> diceNumberText;
    engine::Ref<engine::GameObject> quorvalLogo;
    // The seat's downloaded picture over its initial; the initial shows while it loads or when it fails.
    engine::Ref<engine::Image> playerProfile;
    core::SeatPicture picture;
    std::vector<engine::Ref<engine::GameObject>> coockieMovementList;
    std::vector<engine::Ref<engine::GameObject>> rings;
    // The inner marks of the missed-turn marks, and what shows once the seat has left the table.
    std::vector<engine::Ref<engine::GameObject>> lives;
    engine::Ref<engine::GameObject> leaveTableImage;
    // The corner's tie-break line.
    engine::Ref<LudoNumberPlayerHomeOffline> PlayerHome;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace ludo
