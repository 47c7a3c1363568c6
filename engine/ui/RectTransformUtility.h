#pragma once

#include "engine/Forward.h"

#include <QPointF>
#include <QVector3D>

namespace engine {

class Camera;

// Conversions between screen points (pixels from the bottom-left, y up) and canvas rectangles. camera is
// null for rectangles of screen-space canvases (whose world units are screen pixels); for rectangles in the
// world, the camera that shows them.
class RectTransformUtility {
public:
    // The point of rect's plane under the screen point, in rect's local space (y up, as rect.rect()). False
    // when the plane is seen edge-on.
    static bool screenPointToLocalPointInRectangle(const RectTransform* rect, const QPointF& screenPoint,
                                                   const Camera* camera, QPointF& localPoint);
    // The same point in world space.
    static bool screenPointToWorldPointInRectangle(const RectTransform* rect, const QPointF& screenPoint,
                                                   const Camera* camera, QVector3D& worldPoint);
    static bool rectangleContainsScreenPoint(const RectTransform* rect, const QPointF& screenPoint,
                                             const Camera* camera = nullptr);
    // Where a world point appears on the screen.
    static QPointF worldToScreenPoint(const Camera* camera, const QVector3D& worldPoint);
};

} // namespace engine
