#include "engine/platform/RandomSource.h"

#include <chrono>

namespace engine {

namespace {
RandomSource* installed = nullptr;

SeededRandom& defaultSource() {
    static SeededRandom source(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return source;
}
} // namespace

RandomSource& RandomSource::shared() {
    return installed ? *installed : defaultSource();
}

void RandomSource::setShared(RandomSource* source) {
    installed = source;
}

int SeededRandom::range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(m_engine);
}

float SeededRandom::range(float min, float max) {
    if (max <= min)
        return min;
    return std::uniform_real_distribution<float>(min, max)(m_engine);
}

} // namespace engine
