#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"

#include <QQuaternion>
#include <QVector3D>

#include <vector>

namespace roundtables {

// Moves its object round a closed loop of points (in its parent's space) at an even speed, turning it the
// way it goes, until stopTime has passed; then it rests on point stopAtIndex (1-based).
class ManualCircularPathMovement : public engine::Cloneable<ManualCircularPathMovement> {
public:
    float speed = 5.0f;
    // 0 to 1 along the loop.
    float progress = 0.0f;
    std::vector<QVector3D> pathPoints;
    float stopTime = 8.0f;
    bool shouldStop = false;
    float elapsedTime = 0.0f;
    float totalPathLength = 0.0f;
    int stopAtIndex = 1;

    // The point at fraction t of the loop.
    QVector3D pointAt(float t) const;
    // A picture pointing right, turned by this under the moving object, faces the way it goes.
    static constexpr float bodyTurn = 187.941f;

    // The object's turn for direction (its present turn for a zero direction).
    static QQuaternion headingFor(const QVector3D& direction, const QQuaternion& current);

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    void measure();
};

} // namespace roundtables
