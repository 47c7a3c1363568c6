#pragma once

#include <functional>

namespace net {

// Reconnection delays as the reference Socket.IO client computes them: min * 2^attempts, moved up or down
// by up to factor * that amount, capped at max. The random source is injected so tests can fix it.
class Backoff {
public:
    // `random` yields values in [0, 1).
    Backoff(int minMs, int maxMs, double factor, std::function<double()> random);

    // The delay before the next attempt; counts the attempt.
    int duration();
    void reset() { m_attempts = 0; }
    int attempts() const { return m_attempts; }

private:
    int m_minMs{1000};
    int m_maxMs{5000};
    double m_factor{0.5};
    std::function<double()> m_random;
    int m_attempts{0};
};

} // namespace net
