#pragma once

#include <QVector3D>

#include <vector>

namespace engine {

// The shape of a path tween: points joined by straight segments or by a Catmull-Rom curve through them,
// optionally closed back to the first point. Points along it are found by travelled distance, so a tween
// moves at an even speed.
class TweenPath {
public:
    enum class Type { Linear, CatmullRom };

    TweenPath() = default;
    TweenPath(std::vector<QVector3D> points, Type type, bool closed);

    float length() const { return m_length; }
    // The points passed through: the given ones, plus the first again at the end of a closed path.
    int pointCount() const;
    // The point at fraction (0 to 1, clamped) of the length.
    QVector3D pointAt(float fraction) const;
    // The fraction of the length at which point index is reached.
    float fractionAtPoint(int index) const;

private:
    QVector3D point(int index) const;
    QVector3D onSegment(int segment, float t) const;
    int segmentCount() const;
    int samplesPerSegment() const { return m_type == Type::Linear ? 1 : 16; }

    std::vector<QVector3D> m_points;
    Type m_type = Type::Linear;
    bool m_closed = false;
    // Travelled distance at each sample, samplesPerSegment() per segment plus the end.
    std::vector<float> m_distances;
    float m_length = 0.0f;
};

} // namespace engine
