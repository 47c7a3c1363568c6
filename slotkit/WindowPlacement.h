#pragma once

#include "slotkit/WindowOptions.h"

#include <QRectF>
#include <QVector3D>

namespace engine {
class RectTransform;
}

namespace slotkit {

// Geometry of window panels in world space (x right, y up; rotations are not taken into account).
class WindowPlacement {
public:
    // The rectangle of transform in world coordinates.
    static QRectF worldRect(const engine::RectTransform* transform);
    // The world position for panel's pivot that puts the panel at place against area; the present one for
    // AsIs and CustomPosition (which is set through the anchored position instead).
    static QVector3D pivotPositionFor(const engine::RectTransform* panel, const QRectF& area, Position place);
    // Moves panel to place against area.
    static void place(engine::RectTransform* panel, const QRectF& area, Position place,
                      const QVector2D& custom);
};

} // namespace slotkit
