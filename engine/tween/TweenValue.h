#pragma once

#include <QColor>
#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>

#include <algorithm>
#include <cmath>

namespace engine {

// How a tween blends and adds values of each kind it can animate. Blends land exactly on the ends, so a
// finished tween leaves its end value unchanged by rounding; between the ends an overshooting ease may go
// past them (colours are clamped to their range, quaternions are not extrapolated).
template <class T> struct TweenValue {
    static T blend(const T& from, const T& to, float progress) {
        if (progress == 0.0f)
            return from;
        if (progress == 1.0f)
            return to;
        return from + (to - from) * progress;
    }
    static T add(const T& a, const T& b) { return a + b; }
};

// Whole numbers round to the nearest, halves to even.
template <> struct TweenValue<int> {
    static int blend(int from, int to, float progress) {
        return int(std::nearbyint(double(from) + double(to - from) * double(progress)));
    }
    static int add(int a, int b) { return a + b; }
};

template <> struct TweenValue<QColor> {
    static QColor blend(const QColor& from, const QColor& to, float progress) {
        if (progress == 0.0f)
            return from;
        if (progress == 1.0f)
            return to;
        const auto mix = [progress](float a, float b) {
            return std::clamp(a + (b - a) * progress, 0.0f, 1.0f);
        };
        return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                                mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
    }
    static QColor add(const QColor& a, const QColor& b) {
        const auto sum = [](float x, float y) { return std::clamp(x + y, 0.0f, 1.0f); };
        return QColor::fromRgbF(sum(a.redF(), b.redF()), sum(a.greenF(), b.greenF()),
                                sum(a.blueF(), b.blueF()), sum(a.alphaF(), b.alphaF()));
    }
};

// Rotations take the shortest way; adding turns a by b.
template <> struct TweenValue<QQuaternion> {
    static QQuaternion blend(const QQuaternion& from, const QQuaternion& to, float progress) {
        if (progress == 0.0f)
            return from;
        if (progress == 1.0f)
            return to;
        return QQuaternion::slerp(from, to, progress);
    }
    static QQuaternion add(const QQuaternion& a, const QQuaternion& b) { return a * b; }
};

} // namespace engine
