#include "core/boot/BootEmblem.h"

#include "engine/render/ProceduralArt.h"

#include <QPainter>
#include <QRadialGradient>

namespace core {

namespace {

void card(QPainter& painter, const QPointF& foot, double height, double angle, const QString& code) {
    const QSizeF size(height * 140.0 / 190.0, height);
    painter.save();
    painter.translate(foot);
    painter.rotate(angle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawRoundedRect(QRectF(-size.width() / 2 + 4, -size.height() + 4, size.width(), size.height()),
                            size.width() * 0.08, size.width() * 0.08);
    painter.drawImage(QRectF(-size.width() / 2, -size.height(), size.width(), size.height()),
                      engine::ProceduralArt::cardFace(code).render(size.toSize()));
    painter.restore();
}

void chip(QPainter& painter, const QPointF& centre, double diameter, int value, const QColor& color) {
    const int side = int(diameter);
    painter.drawImage(QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter),
                      engine::ProceduralArt::chip(value, color).render(QSize(side, side)));
}

} // namespace

engine::Sprite BootEmblem::picture() {
    return engine::Sprite::fromDrawing(
        QSize(480, 240),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const double unit = rect.width() / 480.0;
            const QRectF oval = rect.adjusted(10 * unit, 70 * unit, -10 * unit, -6 * unit);
            // The rail, then the felt with its light in the middle.
            QRadialGradient wood(oval.center(), oval.width() / 2);
            wood.setColorAt(0.0, QColor(140, 85, 40));
            wood.setColorAt(1.0, QColor(70, 38, 15));
            painter.setPen(QPen(QColor(40, 20, 5), 2 * unit));
            painter.setBrush(wood);
            painter.drawEllipse(oval);
            QRadialGradient felt(oval.center(), oval.width() / 2);
            felt.setColorAt(0.0, QColor(40, 150, 80));
            felt.setColorAt(1.0, QColor(10, 70, 35));
            painter.setPen(QPen(QColor(230, 190, 90, 160), 1.5 * unit));
            painter.setBrush(felt);
            painter.drawEllipse(oval.adjusted(14 * unit, 12 * unit, -14 * unit, -12 * unit));

            const QPointF foot(rect.center().x() - 30 * unit, rect.bottom() - 40 * unit);
            const double height = 170 * unit;
            const QStringList codes{"bla", "rpa", "bpa", "rsa"};
            for (qsizetype i = 0; i < codes.size(); ++i)
                card(painter, foot, height, -24.0 + 16.0 * double(i), codes[i]);
            const QPointF stack(rect.center().x() + 130 * unit, rect.bottom() - 62 * unit);
            chip(painter, stack + QPointF(-26 * unit, 10 * unit), 62 * unit, 100, QColor(40, 110, 210));
            chip(painter, stack + QPointF(26 * unit, 10 * unit), 62 * unit, 500, QColor(200, 40, 50));
            chip(painter, stack + QPointF(0, -18 * unit), 62 * unit, 1000, QColor(30, 30, 35));
        },
        QStringLiteral("boot emblem"));
}

} // namespace core
