/*
 * Moves a transform along a path and reports the points it reaches. The path is built in startup()
 * from the present position and the waypoints; render() then turns the eased fraction into a
 * position and reports the points newly passed. The last report and fraction are carried from one
 * render to the next, and rewind() resets them between loops.
 */
#include "engine/tween/PathTween.h"

#include "engine/scene/GuardedCall.h"
#include "engine/scene/Transform.h"

namespace engine {

PathTween::PathTween(Transform* transform, std::vector<QVector3D> waypoints, float duration, Options options)
    : TweenCore(duration), m_transform(transform), m_waypoints(std::move(waypoints)), m_options(options) {
    setTarget(transform);
}

void PathTween::startup() {
    std::vector<QVector3D> points;
    points.reserve(m_waypoints.size() + 1);
    points.push_back(m_options.local ? m_transform->localPosition() : m_transform->position());
    points.insert(points.end(), m_waypoints.begin(), m_waypoints.end());
    m_path = TweenPath(std::move(points), m_options.type, m_options.closed);
}

void PathTween::place(const QVector3D& position) {
    if (m_options.local)
        m_transform->setLocalPosition(position);
    else
        m_transform->setPosition(position);
}

void PathTween::render(double time) {
    const float fraction = progress(time);
    place(m_path.pointAt(fraction));
    const bool forward = fraction >= m_shown;
    m_shown = fraction;
    int reached = 0;
    while (reached + 1 < m_path.pointCount() && m_path.fractionAtPoint(reached + 1) <= fraction)
        ++reached;
    // Going back is silent, but the mark moves back too, so those points are reported again on the
    // next way forward.
    if (!forward) {
        m_reported = reached;
        return;
    }
    while (m_reported < reached) {
        ++m_reported;
        // The last point of a closed path is the start again, hence index 0.
        const bool backAtStart = m_options.closed && m_reported == m_path.pointCount() - 1;
        const int index = backAtStart ? 0 : m_reported;
        if (onWaypoint)
            guardedCall("path waypoint callback", m_transform->gameObject(),
                        [this, index] { onWaypoint(index); });
        // The callback may have killed the tween.
        if (!running())
            return;
    }
}

void PathTween::rewind() {
    render(0.0);
    // On a closed path the arrival already counted as point 0, so the next loop begins its reports
    // at 1.
    m_reported = m_options.closed && m_reported >= 0 ? 0 : -1;
    m_shown = 0.0f;
}

} // namespace engine
