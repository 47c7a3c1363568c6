#include "Backoff.h"

#include <algorithm>
#include <cmath>

namespace net {

Backoff::Backoff(int minMs, int maxMs, double factor, std::function<double()> random)
    : m_minMs(minMs), m_maxMs(maxMs), m_factor(factor), m_random(std::move(random)) {}

int Backoff::duration() {
    double ms = m_minMs * std::pow(2.0, std::min(m_attempts, 62));
    ++m_attempts;
    if (m_factor > 0) {
        const double rand = m_random();
        const double deviation = std::floor(rand * m_factor * ms);
        // One draw decides both the size and the direction, as in the reference client.
        ms = (int(std::floor(rand * 10)) & 1) == 0 ? ms - deviation : ms + deviation;
    }
    return int(std::min<double>(ms, m_maxMs));
}

} // namespace net
