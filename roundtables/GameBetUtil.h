#pragma once

#include "engine/format/Money.h"
#include "engine/scene/Ref.h"

#include <QString>
#include <QVector3D>

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace roundtables {

struct ChipRack;

// The round tables' chip helpers: the chip buttons' enabling by balance, the stake labels of the betting
// areas, chip flights onto an area and the end-of-round gathering of the table chips to the winners.
class GameBetUtil {
public:
    // Enables the chips the balance allows and keeps an affordable selection, its glow lit; before the
    // first timer tick of a round (gameStart false) every chip is disabled and dark. A balance that is not
    // a number changes nothing (logged).
    static void updateButtonInteractability(const QString& walletAmount, ChipRack& rack, bool gameStart);
    static void disableAllButtons(ChipRack& rack);
    // The highest chip at most walletAmount, from the last; -1 when none is.
    static int findLastInteractableButton(const engine::Money& walletAmount, const ChipRack& rack);
    static void stopAllParticles(ChipRack& rack);
    // A tap on a chip's glow: a second tap on the lit one puts it out.
    static void onButtonClickParticle(int index, ChipRack& rack);

    // The digits of the text as a number: 0 when there are none, the largest 32-bit integer when too large.
    static int getIntegerFromString(const QString& input);
    // Whether amount is a stake the server may be sent: a whole number of 1 or more.
    static bool isStake(const QString& amount);

    // A local position, z 0, where a chip of chipRadius lies inside the area clear of its texts
    // (ChipLanding::freeParts); anywhere in the area when the texts leave no room.
    static QVector3D getRandomPositionInCollider(const engine::RectTransform* area, float chipRadius = 0.0f);
    // Puts chip under area at its present place, drawn below the area's labels, scales it to placedScale,
    // flies it in 0.8 s to a random free point of the area and then settles it to lyingScale in 0.2 s.
    static void flyChipOnto(engine::GameObject* chip, engine::RectTransform* area, float placedScale,
                            float lyingScale);

    // The table chips left after thinning: from the front, every second chip of a shrinking list goes
    // (destroyed), about one in three in all; a single chip stays.
    static void thinChips(std::vector<engine::Ref<engine::GameObject>>& chips);

    struct Gathering {
        std::vector<engine::Ref<engine::GameObject>> chips;
        engine::Ref<engine::GameObject> firstMovePosition;
        engine::Ref<engine::RectTransform> winningArea;
        // Whether the player staked in this round; only then do chips fly to the player's seat.
        bool playerStaked = false;
        // Asked as each chip lands on the winning area, so a late own result still counts.
        std::function<bool()> playerWon;
        engine::Ref<engine::GameObject> userChipPoint;
        std::vector<engine::Ref<engine::GameObject>> seatChipPoints;
        // Called with each chip as it arrives at a seat, just before it is destroyed.
        std::function<void(engine::GameObject* chip)> onChipArrived;
        // Called once every chip has arrived, at once when there is none.
        std::function<void()> onAllArrived;
    };
    // Each chip goes to the gathering point (0.6 s), then onto the winning area (0.6 s), then to the
    // player's seat (at most 10 chips, when the player staked and won) or to a random seat (0.7 s), where
    // it is destroyed. The multiple-coins sound plays as the first chip leaves for the area and as it lands.
    static void moveAllCoinsIntoTop(Gathering gathering);
};

} // namespace roundtables
