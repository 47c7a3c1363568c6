#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QVector2D>

#include <array>
#include <vector>

namespace engine {
class GameObject;
}

namespace ludo {

// Turns the board a quarter clockwise a press: the corners move round, each player position's panels
// (its seat panel and its info panel) move to the place of the next corner, and the tokens and the
// popups on the board stay upright. The turn is shared by every game screen of the run.
class BoardRotateManagerOffline : public engine::Cloneable<BoardRotateManagerOffline> {
public:
    // The screen place (0 bottom left, 1 top left, 2 top right, 3 bottom right) where a player position's
    // panels stand after the given number of quarter turns.
    static int placeOfPosition(int position, int quarterTurns);
    static int quarterTurns() { return s_quarterTurns; }
    // Back to the board as built (a new run, or a test).
    static void resetRotation() { s_quarterTurns = 0; }

    void ClickOnRotateBtn();

    engine::Ref<engine::GameObject> board;
    // Per player position, the panels that stand by its corner.
    std::array<std::vector<engine::Ref<engine::GameObject>>, 4> panels;
    // Children of the board that keep facing the player.
    std::vector<engine::Ref<engine::GameObject>> allPlayerTokens;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    void apply();

    static inline int s_quarterTurns = 0;
    // Where each position's panels stand on the unturned board, taken when the screen starts.
    std::array<std::vector<QVector2D>, 4> m_defaultPositions;
};

} // namespace ludo
