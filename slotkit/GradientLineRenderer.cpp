#include "slotkit/GradientLineRenderer.h"

#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/Log.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace slotkit {

namespace {

engine::GameObject* picture(engine::GameObject* parent, const QString& name, const QPointF& at,
                            const QSizeF& size, float degrees, const engine::Sprite& sprite,
                            const QColor& color) {
    engine::GameObject* object =
        engine::GameObject::create(name, parent, engine::GameObject::TransformKind::Rect);
    object->rectTransform()->setAnchoredPosition(QVector2D(float(at.x()), float(at.y())));
    object->rectTransform()->setSizeDelta(QVector2D(float(size.width()), float(size.height())));
    object->transform()->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 0, 1, degrees));
    auto* image = object->addComponent<engine::Image>();
    image->setSprite(sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    return object;
}

} // namespace

const QImage& GradientLineRenderer::procLineTexture(const QGradientStops& gradient) {
    if (s_procLineTexture.isNull()) {
        qCDebug(lcSlotKit) << "Create procedural texture";
        QImage texture(TextureWidth, TextureHeight, QImage::Format_ARGB32_Premultiplied);
        texture.fill(Qt::transparent);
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
    const engine::Sprite segment =
        engine::Sprite::fromImage(procLineTexture(gradient), QStringLiteral("line"));
    const engine::Sprite dot = engine::ProceduralArt::circle(32, Qt::white);
    for (std::size_t s = 0; s + 1 < points.size(); ++s) {
        const QPointF from = points[s];
        const QPointF to = points[s + 1];
        const float length = float(std::hypot(to.x() - from.x(), to.y() - from.y()));
        const float degrees = float(qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x())));
        m_rend.emplace_back(picture(gameObject(), QStringLiteral("Segment"), (from + to) / 2.0,
                                    QSizeF(length, width), degrees, segment, tint));
    }
    if (points.size() >= 2)
        for (const QPointF& joint : points)
            m_rend.emplace_back(picture(gameObject(), QStringLiteral("Dot"), joint, QSizeF(dotSize, dotSize),
                                        0.0f, dot, tint));
    SetLineVisible(false);
}

} // namespace slotkit
