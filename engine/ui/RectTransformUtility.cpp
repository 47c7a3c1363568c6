/*
 * Maps points between the screen and the plane of a rectangle. The tests build on each other:
 * containment asks for the local point, which asks for the world point, and a failure at any step
 * comes back as false. A null camera means throughout that screen coordinates equal world x and y.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              const QPointF& screenPoint,
                                                              const Camera* camera, QVector3D& worldPoint) {
    if (!rect)
        return false;
    const QMatrix4x4 world = rect->worldMatrix();
    // Mapping the local origin and unit axes gives the rectangle's plane in world space;
    // subtracting the origin leaves pure directions, including rotation and scale.
    const QVector3D origin = world.map(QVector3D(0.0f, 0.0f, 0.0f));
    const QVector3D across = world.map(QVector3D(1.0f, 0.0f, 0.0f)) - origin;
    const QVector3D up = world.map(QVector3D(0.0f, 1.0f, 0.0f)) - origin;
    if (!camera) {
        // Screen-space canvas: the screen looks straight along -z at the world x-y plane.
        const double det = double(across.x()) * up.y() - double(up.x()) * across.y();
        // The determinant vanishes when the rectangle is seen edge-on or scaled to nothing, and
        // then no single point lies under the screen point.
        if (std::abs(det) < 1e-12)
            return false;
        const double dx = screenPoint.x() - origin.x();
        const double dy = screenPoint.y() - origin.y();
        // Solves across * u + up * v = (dx, dy) by Cramer's rule. With origin (10, 10), axes (2,
        // 0) and (0, 2) and screen point (14, 16), det is 4, u is 2 and v is 3, which leads back
        // to (14, 16). On a tilted rectangle the same u and v also supply the depth.
        const float u = float((dx * up.y() - dy * up.x()) / det);
        const float v = float((across.x() * dy - across.y() * dx) / det);
        worldPoint = origin + across * u + up * v;
        return true;
    }
    const QVector3D normal = QVector3D::crossProduct(across, up);
    const Ray ray = camera->screenPointToRay(screenPoint);
    const float facing = QVector3D::dotProduct(ray.direction, normal);
    // A ray parallel to the plane never meets it, and dividing by this would blow up.
    if (std::abs(facing) < 1e-9f)
        return false;
    // The normal needs no normalising, as its length cancels between numerator and denominator.
    const float distance = QVector3D::dotProduct(origin - ray.origin, normal) / facing;
    worldPoint = ray.pointAt(distance);
    return true;
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const QPointF& screenPoint,
                                                              const Camera* camera, QPointF& localPoint) {
    QVector3D world;
    // A null rect already fails in this call, so the use of rect below needs no check of its own.
    // On failure localPoint is left untouched.
    if (!screenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    const QVector3D local = rect->inverseTransformPoint(world);
    localPoint = QPointF(local.x(), local.y());
    return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform* rect, const QPointF& screenPoint,
                                                        const Camera* camera) {
    QPointF local;
    if (!screenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    const QRectF area = rect->rect();
    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both.
    return local.x() >= area.left() && local.x() <= area.right() && local.y() >= area.top() &&
           local.y() <= area.bottom();
}

QPointF RectTransformUtility::worldToScreenPoint(const Camera* camera, const QVector3D& worldPoint) {
    if (!camera)
        return QPointF(worldPoint.x(), worldPoint.y());
    // The depth is dropped; only x and y are returned.
    const QVector3D screen = camera->worldToScreenPoint(worldPoint);
    return QPointF(screen.x(), screen.y());
}

} // namespace engine
