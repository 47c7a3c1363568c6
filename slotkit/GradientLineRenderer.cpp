/*
 * Builds a line from stretched segment pictures and round dots that share one tint. Create() gets
 * the points and the shared texture, adds the pieces to m_rend and leaves the line hidden until
 * SetLineVisible() is called again.
 */
#include "slotkit/GradientLineRenderer.h"

#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/Log.h"

#include <QLinearGradient>
#include <QPainter>

namespace slotkit {

const QImage& GradientLineRenderer::procLineTexture(const QGradientStops& gradient) {
    // Once the texture exists the gradient argument is ignored; resetTexture() must come first for
    // another gradient to take effect.
    if (s_procLineTexture.isNull()) {
        qCDebug(lcSlotKit) << "Create procedural texture";
        QImage texture(TextureWidth, TextureHeight, QImage::Format_ARGB32_Premultiplied);
        texture.fill(Qt::transparent);
        // Runs down the 16 pixel height only, so each column is the same and the middle stop, 0.5,
        // falls at y = 8.
        QLinearGradient across(0, 0, 0, TextureHeight);
        across.setStops(gradient);
        QPainter painter(&texture);
        painter.fillRect(texture.rect(), across);
        painter.end();
        s_procLineTexture = texture;
        qCDebug(lcSlotKit) << "line procedural texture created";
    }
    return s_procLineTexture;
}

void GradientLineRenderer::Create(LinesController* controller, LineBehavior* line) {
    SlotLineRenderer::Create(controller, line);
    const std::vector<QPointF> points = linePoints();
    const QColor tint = useBehColor && lineBehavior ? lineBehavior->lineInfoColor : color;
    const engine::Sprite stroke =
        engine::Sprite::fromImage(procLineTexture(gradient), QStringLiteral("line"));
    const engine::Sprite dot = engine::ProceduralArt::circle(32, Qt::white);
    // Four points give three segments. Writing s + 1 on the left avoids size() - 1, which would
    // wrap round for an empty list.
    for (std::size_t s = 0; s + 1 < points.size(); ++s)
        m_rend.emplace_back(segment(points[s], points[s + 1], width, 0.0f, stroke, tint));
    // A lone point has no segment and so gets no dot either.
    if (points.size() >= 2)
        for (const QPointF& joint : points)
            m_rend.emplace_back(
                piece(QStringLiteral("Dot"), joint, QSizeF(dotSize, dotSize), 0.0f, dot, tint));
    SetLineVisible(false);
}

} // namespace slotkit
