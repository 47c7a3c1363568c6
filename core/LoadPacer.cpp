/*
 * Paces a loading bar: each step adds StepSize to the progress, capped at 1, and returns the
 * estimate's share for one step.
 */
#include "core/LoadPacer.h"

#include <algorithm>

namespace Torvik {

float LoadPacer::step(double elapsed, float fraction) {
    m_measured += elapsed;
    m_progress = std::min(1.0f, m_progress + StepSize);
    // Once half the estimate has passed, a load under half done stretches it by a tenth, within
    // the limits.
    if (m_measured >= m_estimate / 2.0f) {
        if (fraction < 0.5f)
            m_estimate = std::min(MaxEstimate, m_estimate * 1.1f);
        else if (fraction > 0.5f)
            m_estimate = std::max(MinEstimate, m_estimate / 1.1f);
    }
    return m_estimate / float(Steps);
}

} // namespace Torvik
