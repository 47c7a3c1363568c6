/*
 * Advances the slider one step and adapts the load estimate to the load's real progress.
 */
#include "core/scenes/LoadPacer.h"

#include <algorithm>

namespace core {

float LoadPacer::step(double elapsed, float fraction) {
    m_measured += elapsed;
    m_progress = std::min(1.0f, m_progress + stepSize);
    if (m_measured >= m_estimate / 2.0f) {
        if (fraction < 0.5f)
            m_estimate = std::min(maxEstimate, m_estimate * 1.1f);
        else if (fraction > 0.5f)
            m_estimate = std::max(minEstimate, m_estimate / 1.1f);
    }
    // At the starting estimate of 0.25 this waits 0.01 seconds.
    return m_estimate / float(steps);
}

} // namespace core
