#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of randomness. Game code draws through shared(); tests install a seeded source so a
// seed reproduces a game.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    virtual int range(int min, int maxExclusive) = 0;
    // Uniform real in [min, max].
    virtual float range(float min, float max) = 0;
    // Uniform real in [0, 1].
    float value() { return range(0.0f, 1.0f); }

    static RandomSource& shared();
    // Replaces the shared source; nullptr restores the default, seeded from the clock.
    static void setShared(RandomSource* source);
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : m_engine(seed) {}

    int range(int min, int maxExclusive) override;
    float range(float min, float max) override;

private:
    std::mt19937 m_engine;
};

} // namespace engine
