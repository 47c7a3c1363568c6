#pragma once

#include "engine/tween/TweenCore.h"

#include <QVector3D>

#include <functional>
#include <vector>

namespace engine {

// Shakes a vector value (a local position, scale or rotation) around where it stands when the tween
// starts, and brings it back there at the end. The shake visits vibrato points per second (at least two),
// each at strength from the start in a random direction that turns by up to randomness degrees from the
// opposite of the last one; with fadeOut the strength falls to nothing over the duration. Directions come
// from RandomSource::shared(). The ease is not used: the points are joined linearly.
class ShakeTween : public TweenCore {
public:
    using Getter = std::function<QVector3D()>;
    using Setter = std::function<void(const QVector3D&)>;

    struct Options {
        QVector3D strength{1.0f, 1.0f, 1.0f};
        int vibrato = 10;
        float randomness = 90.0f;
        bool fadeOut = true;
    };

    ShakeTween(Getter getter, Setter setter, float duration, Options options);

protected:
    void startup() override;
    void render(double time) override;

private:
    Getter m_get;
    Setter m_set;
    Options m_options;
    QVector3D m_origin;
    // Offsets from the origin at evenly spaced times; the first and last are zero.
    std::vector<QVector3D> m_offsets;
};

} // namespace engine
