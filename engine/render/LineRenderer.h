#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Cloneable.h"

#include <QColor>
#include <QVector3D>

#include <vector>

namespace engine {

// A line through points, its width and colour running from the start values to the end values along it.
// Points are world positions, or with useWorldSpace off, positions in the object's local space. Widths are
// in world units (pixels under a screen-space canvas).
class LineRenderer : public Cloneable<LineRenderer, Renderer> {
public:
    const std::vector<QVector3D>& positions() const { return m_positions; }
    void setPositions(const std::vector<QVector3D>& positions) { m_positions = positions; }
    int positionCount() const { return int(m_positions.size()); }
    // New points start at the origin.
    void setPositionCount(int count);
    // Out-of-range indices are ignored (position() gives the origin).
    QVector3D position(int index) const;
    void setPosition(int index, const QVector3D& position);
    bool useWorldSpace() const { return m_useWorldSpace; }
    void setUseWorldSpace(bool world) { m_useWorldSpace = world; }
    // Joins the last point back to the first.
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }

    float startWidth() const { return m_startWidth; }
    void setStartWidth(float width) { m_startWidth = width; }
    float endWidth() const { return m_endWidth; }
    void setEndWidth(float width) { m_endWidth = width; }
    void setWidth(float width) { m_startWidth = m_endWidth = width; }
    QColor startColor() const { return m_startColor; }
    void setStartColor(const QColor& color) { m_startColor = color; }
    QColor endColor() const { return m_endColor; }
    void setEndColor(const QColor& color) { m_endColor = color; }
    void setColor(const QColor& color) { m_startColor = m_endColor = color; }

    void render(QPainter& painter, const ScreenProjection& projection) override;

private:
    std::vector<QVector3D> m_positions;
    bool m_useWorldSpace = true;
    bool m_loop = false;
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    QColor m_startColor{Qt::white};
    QColor m_endColor{Qt::white};
};

} // namespace engine
