#pragma once

#include <QStringList>

#include <vector>

namespace engine {
class Sprite;
}

namespace roundtables {

class LightRun;
class RoundTableOpening;
struct RoundGame;

// What the dice, coin and wheel table scenes share around their own draw: the seats, crowd, timer, history
// strip, chips, player's bar and banner about the betting areas.
class WheelTable {
public:
    // The option areas as tiles of their colours (the scene data places them round a ring), each with the
    // light that runs round them, in option order.
    static LightRun* ringOfTiles(RoundTableOpening& opening, const QStringList& colours);
    // The history pictures of a ring of tiles: each option's name on its tile's colour.
    static std::vector<engine::Sprite> tileBadges(const RoundGame& game, const QStringList& colours);
    // Builds the shared parts with a history picture per option, then wakes the controller.
    static void finish(RoundTableOpening& opening, const std::vector<engine::Sprite>& historyPictures);
};

} // namespace roundtables
