#pragma once

#include "engine/platform/RandomSource.h"

#include <utility>
#include <vector>

namespace slots {

// Puts items in random order: each position from the first swaps with a uniformly drawn position from it
// to the end.
template <typename T> void shuffle(std::vector<T>& items, engine::RandomSource& random) {
    const int size = static_cast<int>(items.size());
    for (int p = 0; p < size; ++p)
        std::swap(items[p], items[random.range(p, size)]);
}

} // namespace slots
