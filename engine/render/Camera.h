#pragma once

#include "engine/input/Ray.h"
#include "engine/render/ScreenProjection.h"
#include "engine/scene/Cloneable.h"

#include <QColor>
#include <QMatrix4x4>
#include <QPointF>
#include <QVector3D>

#include <vector>

namespace engine {

// A view of the world onto the whole screen. The camera sits at its object's position and looks along the
// object's local +z axis with local +y up; turning the object turns the view. Orthographic cameras show
// orthographicSize world units from the centre to the top edge; perspective ones a vertical fieldOfView.
//
// Screen points are pixels from the bottom-left corner of the Screen, y up; their z is the distance in front
// of the camera, in world units.
class Camera : public Cloneable<Camera> {
public:
    bool orthographic() const { return m_orthographic; }
    void setOrthographic(bool orthographic) { m_orthographic = orthographic; }
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size) { m_orthographicSize = size; }
    // Vertical, in degrees.
    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float nearClipPlane() const { return m_near; }
    void setNearClipPlane(float distance) { m_near = distance; }
    float farClipPlane() const { return m_far; }
    void setFarClipPlane(float distance) { m_far = distance; }
    // Cameras draw in ascending depth; the first one clears the screen to its background colour.
    float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color) { m_background = color; }

    // Screen width over height.
    static float aspect();
    QMatrix4x4 viewMatrix() const;
    QMatrix4x4 projectionMatrix() const;
    ScreenProjection projection() const;

    QVector3D worldToScreenPoint(const QVector3D& world) const;
    QVector3D screenToWorldPoint(const QVector3D& screen) const;
    // The ray from the near plane through a screen point, away from the camera.
    Ray screenPointToRay(const QPointF& screen) const;

    // Enabled cameras of active objects in drawing order (ascending depth, then the order they were enabled).
    static std::vector<Camera*> allCameras();
    // The first of allCameras(), or null.
    static Camera* main();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Camera-space point (x right, y up, z forward) for a screen point at a distance.
    QVector3D screenToView(const QVector3D& screen) const;

    bool m_orthographic = true;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    float m_depth = 0.0f;
    QColor m_background{25, 35, 50};
    static inline std::vector<Camera*> s_enabled;
};

} // namespace engine
