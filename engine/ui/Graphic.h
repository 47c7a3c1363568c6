#pragma once

#include "engine/scene/Component.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <optional>

class QPainter;

namespace engine {

// Base of what a canvas draws (Text, Image): a colour with alpha, and whether the graphic is a hit target
// for pointer events. The painter draws every enabled graphic of an active object under a Canvas, in
// hierarchy order (parents before children, children in order), with the alpha of the CanvasGroups above
// it multiplied in. A graphic needs a RectTransform; on a plain Transform it is neither drawn nor hit.
class Graphic : public Component {
public:
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    // The colour's alpha, 0 to 1 (what fades change); values outside are clamped.
    float alpha() const { return float(m_color.alphaF()); }
    void setAlpha(float alpha);

    // A hit target takes the pointer events at its rectangle and hides what lies under it.
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool target) { m_raycastTarget = target; }

    // Multiplied into color() when drawn; selectables set it to show their state (pressed, disabled).
    QColor tint() const { return m_tint; }
    void setTint(const QColor& tint) { m_tint = tint; }
    // color() times tint(), channel by channel: what is drawn.
    QColor drawColor() const;

    // Draws the graphic into rect, its RectTransform's rectangle in painter coordinates: the painter maps the
    // object's local space with y growing downwards (rect.top() is the top edge), and its opacity already
    // holds the CanvasGroup alpha.
    virtual void paint(QPainter& painter, const QRectF& rect) = 0;

    // What paint(rect) would draw, told without drawing, for the window's change check: a hash of all it
    // draws from besides the painter's state, and the part of rect's space (painter coordinates) it stays
    // inside. Nothing when the graphic cannot tell: the check then records what it paints.
    struct PaintSummary {
        std::uint64_t hash = 0;
        QRectF bounds;
    };
    virtual std::optional<PaintSummary> paintSummary(const QRectF& rect);
    // Whether a point in the object's local space (y up, as RectTransform::rect()) hits the graphic. The
    // default: inside the rectangle.
    virtual bool hitTest(const QPointF& localPoint) const;

    // The rectangle of RectTransform::rect() in painter coordinates (y down).
    static QRectF paintRectOf(const QRectF& localRect);

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    QColor m_color{Qt::white};
    QColor m_tint{Qt::white};
    bool m_raycastTarget = true;
};

} // namespace engine
