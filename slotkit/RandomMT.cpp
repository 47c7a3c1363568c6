/*
 * Produces 32-bit pseudo-random numbers in blocks of N. reload() renews the block, RandomInt()
 * hands out one mixed word at a time, and ranges and dice draw from that. The same seed and the
 * same calls in the same order give the same numbers.
 */
#include "slotkit/RandomMT.h"

#include <cstdlib>

namespace slotkit {

void RandomMT::SeedMT(quint32 seed) {
    m_seedValue = seed;
    quint32 x = seed | 1u;
    m_state[0] = x;
    for (int j = 1; j < N; ++j) {
        x *= 69069u;
        m_state[std::size_t(j)] = x;
    }
    // Marks the block as used up, so the first RandomInt() reloads before it returns a number.
    m_next = N;
}

void RandomMT::reload() {
    const auto twist = [](quint32 upper, quint32 lower) {
        const quint32 y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
        return (y >> 1) ^ ((lower & 1u) ? K : 0u);
    };
    // Works in place and in rising order: from i = 227 on, (i + M) % N wraps round to words
    // already renewed in this pass.
    for (int i = 0; i < N; ++i) {
        const quint32 next = m_state[std::size_t((i + 1) % N)];
        m_state[std::size_t(i)] = m_state[std::size_t((i + M) % N)] ^ twist(m_state[std::size_t(i)], next);
    }
    m_next = 0;
}

quint32 RandomMT::RandomInt() {
    if (m_next >= N)
        reload();
    quint32 y = m_state[std::size_t(m_next++)];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

int RandomMT::RandomRange(int lo, int hi) {
    if (hi < lo)
        return lo;
    // Taken in 64 bits, because the span of a wide range does not fit an int.
    const qint64 span = qint64(hi) - qint64(lo) + 1;
    const qint64 draw = qint32(RandomInt());
    // A negative draw leaves a negative remainder, hence the absolute value: for 1 to 6, a draw of
    // -8 gives -2 and the result is 3.
    return int(qint64(lo) + std::llabs(draw % span));
}

int RandomMT::RollDice(int face, int n) {
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += RandomRange(1, face);
    return sum;
}

} // namespace slotkit
