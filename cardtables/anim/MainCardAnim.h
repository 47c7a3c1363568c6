#pragma once

#include "engine/scene/Cloneable.h"

#include <QVector3D>

namespace cardtables {

// A card that glides to a spot and grows as it goes; it stops, and disables itself, once there.
class MainCardAnim : public engine::Cloneable<MainCardAnim> {
public:
    static constexpr float arrivedWithin = 0.1f;

    // The scale a gliding card grows to.
    static QVector3D grownScale() { return {1.5f, 1.6f, 1.5f}; }

    QVector3D targetPosition;
    float moveSpeed = 5.0f;
    float scaleSpeed = 1.0f;
    QVector3D initialScale;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;
};

} // namespace cardtables
