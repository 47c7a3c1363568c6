#pragma once

#include <vector>

namespace engine {
class RandomSource;
}

namespace ludo {

// The dice of "CLASSIC" and "DICE". Two rules keep it from streaking:
// - the last ten rolls of the whole table form a window; when it is full and holds no six, the next roll is
//   a six (a forced six does not count as a six of the turn chain), and a full window is emptied;
// - once a six has been drawn in the current turn chain, the draws are 1 to 5 until the turn passes.
class DiceRoller {
public:
    static constexpr int windowSize = 10;

    int roll(engine::RandomSource& random);
    // The turn passed to the next seat: sixes may be drawn again.
    void endTurnChain() { m_sixValueCount = 0; }

    const std::vector<int>& window() const { return m_window; }
    int sixValueCount() const { return m_sixValueCount; }

private:
    int draw(engine::RandomSource& random);

    std::vector<int> m_window;
    int m_sixValueCount{0};
};

} // namespace ludo
