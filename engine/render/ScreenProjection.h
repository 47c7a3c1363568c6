#pragma once

#include <QMatrix4x4>
#include <QPointF>
#include <QSizeF>
#include <QVector3D>

namespace engine {

// How world points land on the screen for one pass of drawing: through a camera, or for a canvas, where world
// units are screen pixels. Results are Qt painter positions (pixels from the top-left, y down).
class ScreenProjection {
public:
    ScreenProjection() = default;
    // worldToClip: the camera's projection times view (clip x, y in -1..1, y up; w > 0 in front).
    ScreenProjection(const QMatrix4x4& worldToClip, const QSizeF& screen, const QVector3D& viewRight)
        : m_worldToClip(worldToClip), m_screen(screen), m_viewRight(viewRight) {}
    // The canvas pass: world x, y are screen pixels with y up.
    static ScreenProjection canvas(const QSizeF& screen);

    // The painter position of a world point; visible is false for points behind the camera.
    QPointF toScreen(const QVector3D& world, bool* visible = nullptr) const;
    // Pixels covered by one world unit across the view at a world point (for widths and sizes).
    float pixelsPerUnit(const QVector3D& world) const;
    QSizeF screenSize() const { return m_screen; }

private:
    QMatrix4x4 m_worldToClip;
    QSizeF m_screen;
    QVector3D m_viewRight{1.0f, 0.0f, 0.0f};
};

} // namespace engine
