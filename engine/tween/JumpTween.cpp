/*
 * Blends in a straight line from start to end and lifts y by one parabola per jump. Start and end
 * are fixed in startup(), in the same space, local or world, that render() writes to.
 */
#include "engine/tween/JumpTween.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTween::JumpTween(Transform* transform, const QVector3D& end, float power, int jumps, float duration,
                     bool local)
    : TweenCore(duration), m_transform(transform), m_endParam(end), m_power(power),
      m_jumps(std::max(0, jumps)), m_local(local) {
    setTarget(transform);
}

QVector3D JumpTween::read() const {
    return m_local ? m_transform->localPosition() : m_transform->position();
}

void JumpTween::startup() {
    m_start = read();
    m_end = relative ? m_start + m_endParam : m_endParam;
}

void JumpTween::render(double time) {
    const float p = progress(time);
    QVector3D position = p == 1.0f ? m_end : m_start + (m_end - m_start) * p;
    // Clamped because an ease may overshoot 0 to 1, which would add arcs beyond the asked jumps.
    const float along = std::clamp(p, 0.0f, 1.0f) * float(m_jumps);
    const float within = along - std::floor(along);
    // 4w(1 - w) is 0 at both ends and 1 halfway: with two jumps, p = 0.25 gives w = 0.5 and the
    // full power.
    position.setY(position.y() + m_power * 4.0f * within * (1.0f - within));
    if (m_local)
        m_transform->setLocalPosition(position);
    else
        m_transform->setPosition(position);
}

} // namespace engine
