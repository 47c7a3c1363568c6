#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"

namespace slotkit {

// A colour gradient over the widget's rectangle, from startColor at the top (or left) to endColor at the
// bottom (or right), tinted by the graphic's colour.
class UIGradient : public engine::Cloneable<UIGradient, engine::Graphic> {
public:
    enum class Direction { Vertical, Horizontal };

    QColor startColor{Qt::white};
    QColor endColor{Qt::black};
    Direction direction = Direction::Vertical;

    void paint(QPainter& painter, const QRectF& rect) override;
    std::optional<PaintSummary> paintSummary(const QRectF& rect) override;

private:
    QColor tinted(const QColor& color) const;
};

} // namespace slotkit
