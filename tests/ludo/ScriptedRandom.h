#pragma once

#include "engine/platform/RandomSource.h"

#include <deque>
#include <utility>
#include <vector>

// Dice and number draws (ranges starting at 1) come from a script, in order; every other draw (computer
// delays and choices, shuffle keys) takes its lowest value. Past the script, dice come from a seed.
// A scripted value outside the range asked for is recorded as a fault and returned anyway.
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> script = {}, std::uint32_t seed = 7)
        : m_script(script.begin(), script.end()), m_fallback(seed) {}

    void push(std::vector<int> values) { m_script.insert(m_script.end(), values.begin(), values.end()); }

    int range(int min, int maxExclusive) override {
        asked.emplace_back(min, maxExclusive);
        if (min != 1)
            return min;
        if (m_script.empty())
            return m_fallback.range(min, maxExclusive);
        const int value = m_script.front();
        m_script.pop_front();
        if (value < min || value >= maxExclusive)
            outOfRange = true;
        return value;
    }
    float range(float min, float) override { return min; }

    int scriptLeft() const { return int(m_script.size()); }

    std::vector<std::pair<int, int>> asked;
    bool outOfRange = false;

private:
    std::deque<int> m_script;
    engine::SeededRandom m_fallback;
};
