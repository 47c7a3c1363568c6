#pragma once

#include <QtGlobal>

#include <array>

namespace slotkit {

// A Mersenne Twister (MT19937) seeded by multiplying by 69069 from the seed with its low bit set.
class RandomMT {
public:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr quint32 K = 2567483615u;
    static constexpr quint32 DEFAULT_SEED = 4357u;

    explicit RandomMT(quint32 seed = DEFAULT_SEED) { SeedMT(seed); }

    void SeedMT(quint32 seed);
    quint32 RandomInt();
    // lo + |draw mod (hi - lo + 1)| on the signed draw; lo when hi is below lo.
    int RandomRange(int lo, int hi);
    // The sum of n draws of 1 .. face.
    int RollDice(int face, int n);
    bool HeadsOrTails() { return RandomInt() % 2 == 1; }
    int D6(int count = 1) { return RollDice(6, count); }
    int D8(int count = 1) { return RollDice(8, count); }
    int D10(int count = 1) { return RollDice(10, count); }
    int D12(int count = 1) { return RollDice(12, count); }
    int D20(int count = 1) { return RollDice(20, count); }
    int D25(int count = 1) { return RollDice(25, count); }

private:
    void reload();

    std::array<quint32, N + 1> m_state{};
    int m_next = N;
    quint32 m_seedValue = DEFAULT_SEED;
};

} // namespace slotkit
