/*
 * Rolls a die from a window of recent values and a count of sixes drawn in the turn chain.
 */
#include "ludo/DiceRoller.h"

#include "engine/platform/RandomSource.h"

#include <algorithm>

namespace ludo {

int DiceRoller::roll(engine::RandomSource& random) {
    int value = 0;
    if (int(m_window.size()) >= windowSize) {
        const bool hadSix = std::find(m_window.begin(), m_window.end(), 6) != m_window.end();
        // Cleared before the new value is pushed, so the next window starts with this roll, forced
        // or drawn.
        m_window.clear();
        value = hadSix ? draw(random) : 6;
    } else {
        value = draw(random);
    }
    m_window.push_back(value);
    return value;
}

int DiceRoller::draw(engine::RandomSource& random) {
    const int value = m_sixValueCount == 0 ? random.range(1, 7) : random.range(1, 6);
    if (value == 6)
        ++m_sixValueCount;
    return value;
}

} // namespace ludo
