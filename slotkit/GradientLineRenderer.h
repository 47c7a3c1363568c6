#pragma once

#include "engine/render/Sprite.h"
#include "slotkit/SlotLineRenderer.h"

#include <QGradientStops>

namespace slotkit {

// The line as segment pictures of a generated gradient texture (across the stroke) with a dot on every
// joint; it flashes and burns as the solid line does. The texture is made once and shared by every line.
class GradientLineRenderer : public engine::Cloneable<GradientLineRenderer, SolidLineRenderer> {
public:
    static constexpr int TextureWidth = 4096;
    static constexpr int TextureHeight = 16;

    // Across the stroke, edge to edge.
    QGradientStops gradient{
        {0.0, QColor(255, 255, 255, 60)}, {0.5, Qt::white}, {1.0, QColor(255, 255, 255, 60)}};
    // Tints the pieces with the line's colour.
    bool useBehColor = true;
    float dotSize = 16.0f;

    void Create(LinesController* controller, LineBehavior* line) override;

    // The shared linear texture: made from the first gradient asked for.
    static const QImage& procLineTexture(const QGradientStops& gradient);
    static void resetTexture() { s_procLineTexture = QImage(); }

private:
    static inline QImage s_procLineTexture;
};

} // namespace slotkit
