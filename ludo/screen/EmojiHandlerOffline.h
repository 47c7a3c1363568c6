#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <array>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace ludo {

class SocketNumberEventReceiverOffline;

// The emoji of the game screen and the four seat info panels that share the user's corner with it: a tap
// on an emoji shows it on the user's seat and, online, sends it to the table; another player's emoji shows
// on that player's seat. An info button shows on a seat that missed a turn and opens that seat's panel.
class EmojiHandlerOffline : public engine::Cloneable<EmojiHandlerOffline> {
public:
    // How long an emoji stays on its seat.
    static constexpr float EmojiSeconds = 2.2f;

    void InsidePopUpEmojiClick(int emojiNo);
    // Shows emoji number on the seat at this screen position (0 is the user's place), with its sound.
    void EmojiAnimation(int number, int position);
    void EmojiOpen();
    void EmojiClose();
    void GreenInfoBtn();
    void BlueInfoBtn();
    void YellowInfoBtn();
    void RedInfoBtn();
    void GreenCloseBtn();
    void BLueCloseBtn();
    void YellowCloseBtn();
    void RedCloseBtn();

    // The seat at this position missed a turn: its info button grows in.
    void showInfoButton(int position, int missedTurns);
    // A turn started: the info buttons shrink away a little later.
    void hideInfoButtons();

    engine::Ref<SocketNumberEventReceiverOffline> table;
    engine::Ref<engine::GameObject> emojiPanel;
    engine::Ref<engine::GameObject> emojiCloseBtn;
    engine::Ref<engine::GameObject> emojiBtn;
    // By screen position, in the board's colour order: green, blue, yellow, red.
    std::array<engine::Ref<engine::GameObject>, 4> infoPanels;
    std::array<engine::Ref<engine::Text>, 4> infoTexts;
    std::array<engine::Ref<engine::GameObject>, 4> infoButtons;
    // Where each position's emoji appear (emojiTransform; the user's is emojiParent).
    std::array<engine::Ref<engine::GameObject>, 4> emojiTransform;
    // What an info panel says: %1 the seat's name, %2 its missed turns.
    QString infoMessage;
    std::array<engine::Ref<engine::Text>, 4> userNames;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    void openInfo(int position);
    void closeInfo(int position);

    std::array<int, 4> m_missed{};
    int m_shown{0};
};

} // namespace ludo
