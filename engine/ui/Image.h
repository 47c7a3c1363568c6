#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture in a canvas rectangle, multiplied by the colour; without a sprite, a plain rectangle of the
// colour. Filled images show only fillAmount of the picture, cut horizontally, vertically or as a pie.
class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
    // 1 right, 2 top, 3 left.
    using FillOrigin = int;

    const Sprite& sprite() const { return m_sprite; }
    void setSprite(const Sprite& sprite) { m_sprite = sprite; }
    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod method) { m_fillMethod = method; }
    FillOrigin fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(FillOrigin origin) { m_fillOrigin = origin; }
    // 0 to 1; values outside are clamped. Only Filled images use it.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);
    // Radial fills turn clockwise from the origin unless this is off.
    bool fillClockwise() const { return m_fillClockwise; }
    void setFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    // Fits the picture inside the rectangle at the sprite's aspect ratio, centred.
    bool preserveAspect() const { return m_preserveAspect; }
    void setPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

    // Sizes the rectangle to the sprite's natural size in pixels.
    void setNativeSize();

    void paint(QPainter& painter, const QRectF& rect) override;
    std::optional<PaintSummary> paintSummary(const QRectF& rect) override;

protected:
    void declareFields(FieldList& fields) override;

private:
    QRectF pictureRect(const QRectF& rect) const;
    void clipToFill(QPainter& painter, const QRectF& rect) const;

    Sprite m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    FillOrigin m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
    // The device size of the last paint, its frame, and whether the picture was then changing size from
    // frame to frame (then drawn from a nearby rendering, scaled).
    QSize m_paintedSize;
    long long m_paintedFrame = -2;
    bool m_resizing = false;
};

} // namespace engine
