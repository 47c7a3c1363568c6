#pragma once

#include "engine/tween/TweenCore.h"

#include <QVector3D>

namespace engine {

// Moves a transform to an end position in a number of jumps: the position runs from the start to the end
// with the ease, and each jump adds an arc up the y axis (the world's, or the parent's for a local jump)
// that rises to power at its middle and lands back at its end.
class JumpTween : public TweenCore {
public:
    JumpTween(Transform* transform, const QVector3D& end, float power, int jumps, float duration, bool local);

protected:
    void startup() override;
    void render(double time) override;

private:
    QVector3D read() const;

    Transform* m_transform;
    QVector3D m_endParam;
    float m_power;
    int m_jumps;
    bool m_local;
    QVector3D m_start;
    QVector3D m_end;
};

} // namespace engine
