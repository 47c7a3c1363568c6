#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

#include <QVector3D>

#include <functional>
#include <vector>

namespace engine {

// Moves a transform along waypoints, from where it stands when the tween starts (point 0) through the
// given waypoints (points 1 to n), at an even speed along the path; a closed path goes on back to point 0.
//
// onWaypoint(index) is called, in order, for every point the tween reaches while it runs forward: point 0
// when each loop begins, then 1 to n as they are passed. On a closed path, arriving back at the start
// counts as reaching point 0, and the next loop does not report it again.
class PathTween : public TweenCore {
public:
    struct Options {
        TweenPath::Type type = TweenPath::Type::Linear;
        bool closed = false;
        // Waypoints and movement in the parent's space instead of the world.
        bool local = false;
    };

    PathTween(Transform* transform, std::vector<QVector3D> waypoints, float duration, Options options);

    std::function<void(int index)> onWaypoint;
    const TweenPath& path() const { return m_path; }

protected:
    void startup() override;
    void render(double time) override;
    void rewind() override;

private:
    void place(const QVector3D& position);

    Transform* m_transform;
    std::vector<QVector3D> m_waypoints;
    Options m_options;
    TweenPath m_path;
    // The last point reported, -1 before the first; and the last fraction shown.
    int m_reported = -1;
    float m_shown = 0.0f;
};

} // namespace engine
