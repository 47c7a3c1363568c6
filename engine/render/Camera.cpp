/*
 * Converts points between world space and screen pixels, and keeps the list of enabled cameras. On
 * the way out a point passes through the view and projection matrices and is divided by w. On the
 * way back screenToView() undoes the projection by plain arithmetic, and the object's world matrix
 * does the rest. Both ways use z as the distance in front of the camera, so the result of one can
 * be fed to the other.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

#include <QVector4D>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// View space looks down -z (OpenGL); the camera looks along its local +z.
QMatrix4x4 flipZ() {
    QMatrix4x4 flip;
    flip.scale(1.0f, 1.0f, -1.0f);
    return flip;
}
} // namespace

float Camera::aspect() {
    // A screen without height counts as square, which avoids a division by zero.
    return Screen::height() > 0 ? float(Screen::width()) / float(Screen::height()) : 1.0f;
}

QMatrix4x4 Camera::viewMatrix() const {
    // Applied right to left: the inverse brings a world point into the camera's local space, then
    // the flip turns forward from +z to -z.
    return flipZ() * transform()->worldMatrix().inverted();
}

QMatrix4x4 Camera::projectionMatrix() const {
    QMatrix4x4 projection;
    if (m_orthographic) {
        const float halfHeight = m_orthographicSize;
        const float halfWidth = halfHeight * aspect();
        projection.ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, m_near, m_far);
    } else {
        projection.perspective(m_fieldOfView, aspect(), m_near, m_far);
    }
    return projection;
}

ScreenProjection Camera::projection() const {
    const QVector3D right = transform()->rotation().rotatedVector(QVector3D(1.0f, 0.0f, 0.0f));
    return ScreenProjection(projectionMatrix() * viewMatrix(), QSizeF(Screen::size()), right);
}

QVector3D Camera::worldToScreenPoint(const QVector3D& world) const {
    const QVector4D view = viewMatrix() * QVector4D(world, 1.0f);
    const QVector4D clip = projectionMatrix() * view;
    // A point level with the camera has a w near 0 in perspective; the small substitute keeps the
    // division finite.
    const float w = std::abs(clip.w()) > 1e-6f ? clip.w() : 1e-6f;
    return QVector3D((clip.x() / w + 1.0f) * 0.5f * float(Screen::width()),
                     (clip.y() / w + 1.0f) * 0.5f * float(Screen::height()), -view.z());
}

QVector3D Camera::screenToView(const QVector3D& screen) const {
    const float ndcX = 2.0f * screen.x() / float(Screen::width()) - 1.0f;
    const float ndcY = 2.0f * screen.y() / float(Screen::height()) - 1.0f;
    const float distance = screen.z();
    float halfHeight = m_orthographicSize;
    // Dividing by 360 both halves the angle and converts it to radians: 60 degrees at distance 10
    // gives 10 * tan(30°), about 5.77.
    if (!m_orthographic)
        halfHeight = distance * std::tan(m_fieldOfView * std::numbers::pi_v<float> / 360.0f);
    return QVector3D(ndcX * halfHeight * aspect(), ndcY * halfHeight, distance);
}

QVector3D Camera::screenToWorldPoint(const QVector3D& screen) const {
    return transform()->worldMatrix().map(screenToView(screen));
}

Ray Camera::screenPointToRay(const QPointF& screen) const {
    const QMatrix4x4 toWorld = transform()->worldMatrix();
    const float x = float(screen.x());
    const float y = float(screen.y());
    // Two points under the same pixel, one unit apart in depth, give the direction: parallel rays
    // for an orthographic camera, spreading ones for perspective.
    const QVector3D nearPoint = toWorld.map(screenToView(QVector3D(x, y, m_near)));
    const QVector3D farther = toWorld.map(screenToView(QVector3D(x, y, m_near + 1.0f)));
    return Ray{nearPoint, (farther - nearPoint).normalized()};
}

std::vector<Camera*> Camera::allCameras() {
    // Sorting a copy leaves s_enabled in enabling order, which the stable sort keeps for equal
    // depths.
    std::vector<Camera*> cameras = s_enabled;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

Camera* Camera::main() {
    const std::vector<Camera*> cameras = allCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::onEnable() {
    s_enabled.push_back(this);
}

void Camera::onDisable() {
    std::erase(s_enabled, this);
}

} // namespace engine
