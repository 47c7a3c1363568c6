/*
 * Starts as a plain value tween, then swaps each end angle for the equivalent one nearest to the
 * start.
 */
#include "engine/tween/EulerRotateTween.h"

#include <cmath>

namespace engine {

void EulerRotateTween::startup() {
    PropertyTween::startup();
    if (m_mode != RotateMode::Shortest || relative || m_fromApplied)
        return;
    for (int axis = 0; axis < 3; ++axis) {
        // From 350 to 10 the turn is 20, so the end becomes 370.
        float turn = std::remainder(m_end[axis] - m_start[axis], 360.0f);
        if (turn == -180.0f)
            turn = 180.0f;
        m_end[axis] = m_start[axis] + turn;
    }
}

} // namespace engine
