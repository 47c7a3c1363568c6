#pragma once

#include <algorithm>
#include <cmath>

namespace slotkit {

// The kit's number helpers.
namespace MathTv {

// a + (b - a) x t with t kept within 0 .. 1, rounded to the nearest whole number, halves to even.
inline int Lerp(int a, int b, float t) {
    return int(std::nearbyint(double(a) + double(b - a) * double(std::clamp(t, 0.0f, 1.0f))));
}

} // namespace MathTv

} // namespace slotkit
