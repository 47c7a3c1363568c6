#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"

#include <QColor>
#include <QRectF>

namespace engine {

// A sprite in the world: a quad of the sprite's size in world units (pixels / pixelsPerUnit), centred on the
// object in its x-y plane, multiplied by the colour.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
    const Sprite& sprite() const { return m_sprite; }
    void setSprite(const Sprite& sprite) { m_sprite = sprite; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    // The colour's alpha, 0 to 1 (what fades change); values outside are clamped.
    float alpha() const { return float(m_color.alphaF()); }
    void setAlpha(float alpha);
    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }

    // The quad in the object's local space (y up), centred on the origin.
    QRectF localBounds() const;

    void render(QPainter& painter, const ScreenProjection& projection) override;

protected:
    void declareFields(FieldList& fields) override;

private:
    Sprite m_sprite;
    QColor m_color{Qt::white};
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
