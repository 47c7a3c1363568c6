#include "slots/SymbolArt.h"

#include "engine/render/ProceduralArt.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace slots {

std::vector<engine::Sprite> SymbolArt::normalSymbols(int count) {
    std::vector<engine::Sprite> sprites;
    for (int i = 0; i < count; ++i)
        sprites.push_back(
            engine::ProceduralArt::chip(i + 1, QColor::fromHsvF(float(i) / float(count), 0.75f, 0.9f)));
    return sprites;
}

engine::Sprite SymbolArt::wild() {
    return engine::ProceduralArt::panel(QSize(96, 96), QColor(0xF5, 0xC5, 0x18), 24.0f);
}

engine::Sprite SymbolArt::scatter() {
    return engine::ProceduralArt::circle(96, QColor(0xB0, 0x3A, 0xE0));
}

engine::Sprite SymbolArt::rays() {
    return engine::Sprite::fromDrawing(
        QSize(256, 256),
        [](QPainter& painter, const QRectF& rect) {
            const QPointF centre = rect.center();
            const qreal radius = rect.width() / 2;
            QRadialGradient fade(centre, radius);
            fade.setColorAt(0.0, QColor(255, 255, 255, 220));
            fade.setColorAt(1.0, QColor(255, 255, 255, 0));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fade);
            constexpr int Rays = 12;
            for (int i = 0; i < Rays; ++i) {
                QPainterPath ray;
                ray.moveTo(centre);
                ray.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                          i * 360.0 / Rays, 360.0 / Rays / 2);
                ray.closeSubpath();
                painter.drawPath(ray);
            }
        },
        QStringLiteral("rays"));
}

} // namespace slots
