#pragma once

namespace engine {

// Where content sits inside a rectangle: text in a label, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1: the horizontal and vertical fraction of the free space left before the content (vertical
// measured from the top).
inline float horizontalFraction(TextAnchor anchor) {
    return float(int(anchor) % 3) * 0.5f;
}
inline float verticalFraction(TextAnchor anchor) {
    return float(int(anchor) / 3) * 0.5f;
}

} // namespace engine
