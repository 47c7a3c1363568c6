#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Frame-time figures the frame benchmarks print: the median and the 99th percentile of their samples.
namespace bench {

struct Figures {
    double median;
    double p99;
};

inline Figures figures(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[std::min(samples.size() - 1, samples.size() * 99 / 100)]};
}

inline double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
