/*
 * Measures a path once, then finds points on it by distance. The constructor walks each segment in
 * samples and stores the distance travelled up to each one. pointAt() searches that table and
 * turns the hit back into a segment and a position for onSegment(). This relies on entry segment *
 * samplesPerSegment() being the start of that segment.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

// m_closed tests the member m_points, as the parameter is already moved from, so m_points must
// stay declared before it.
TweenPath::TweenPath(std::vector<QVector3D> points, Type type, bool closed)
    : m_points(std::move(points)), m_type(type), m_closed(closed && m_points.size() > 1) {
    const int samples = samplesPerSegment();
    m_distances.push_back(0.0f);
    QVector3D last = onSegment(0, 0.0f);
    for (int segment = 0; segment < segmentCount(); ++segment) {
        for (int i = 1; i <= samples; ++i) {
            const QVector3D next = onSegment(segment, float(i) / float(samples));
            m_distances.push_back(m_distances.back() + (next - last).length());
            last = next;
        }
    }
    m_length = m_distances.back();
}

int TweenPath::segmentCount() const {
    if (m_points.size() < 2)
        return 0;
    return int(m_points.size()) - (m_closed ? 0 : 1);
}

int TweenPath::pointCount() const {
    return int(m_points.size()) + (m_closed ? 1 : 0);
}

// Indexes past the ends are allowed: with 4 points, -1 gives point 3 when closed and point 0 when
// open. The path must not be empty.
QVector3D TweenPath::point(int index) const {
    const int count = int(m_points.size());
    if (m_closed)
        return m_points[std::size_t(((index % count) + count) % count)];
    return m_points[std::size_t(std::clamp(index, 0, count - 1))];
}

QVector3D TweenPath::onSegment(int segment, float t) const {
    if (m_points.empty())
        return {};
    const QVector3D p1 = point(segment);
    const QVector3D p2 = point(segment + 1);
    if (m_type == Type::Linear || m_points.size() < 2)
        return p1 + (p2 - p1) * t;
    const QVector3D p0 = point(segment - 1);
    const QVector3D p3 = point(segment + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

QVector3D TweenPath::pointAt(float fraction) const {
    if (m_points.empty())
        return {};
    if (fraction <= 0.0f || m_length <= 0.0f)
        return point(0);
    if (fraction >= 1.0f)
        return point(pointCount() - 1);
    const float distance = fraction * m_length;
    // With distances 0, 3, 10 and a distance of 5, upper_bound finds the 10, so sample is 1 and
    // within is 2/7. The clamp keeps sample + 1 inside the table if rounding brings distance up to
    // the full length.
    const auto above = std::upper_bound(m_distances.begin(), m_distances.end(), distance);
    const int sample = std::clamp(int(above - m_distances.begin()) - 1, 0, int(m_distances.size()) - 2);
    const float from = m_distances[std::size_t(sample)];
    const float span = m_distances[std::size_t(sample) + 1] - from;
    const float within = span > 0.0f ? (distance - from) / span : 0.0f;
    const int samples = samplesPerSegment();
    return onSegment(sample / samples, (float(sample % samples) + within) / float(samples));
}

float TweenPath::fractionAtPoint(int index) const {
    if (m_length <= 0.0f)
        return index <= 0 ? 0.0f : 1.0f;
    // On a linear path with distances 0, 3, 10, point 1 gives 0.3.
    const int sample = std::clamp(index, 0, segmentCount()) * samplesPerSegment();
    return m_distances[std::size_t(sample)] / m_length;
}

} // namespace engine
