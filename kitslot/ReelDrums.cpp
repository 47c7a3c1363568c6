/*
 * Draws one shaded, rounded strip and shows it on a centred row of new image objects under the
 * board. The strip is drawn before the loop, and every drum of the call is given that same sprite.
 */
#include "kitslot/ReelDrums.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

#include <QLinearGradient>
#include <QPainter>

namespace kitslot::ReelDrums {

namespace {

engine::Sprite drum(const QSize& size) {
    return engine::Sprite::fromDrawing(
        size,
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // Darker at the top and bottom edges, where a drum curves away from the player.
            QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
            // The stops mirror each other about 0.5, so a colour changed at one end needs the same
            // change at the other to keep the strip symmetrical.
            shade.setColorAt(0.0, QColor(120, 105, 150));
            shade.setColorAt(0.18, QColor(236, 230, 245));
            shade.setColorAt(0.5, QColor(255, 255, 255));
            shade.setColorAt(0.82, QColor(236, 230, 245));
            shade.setColorAt(1.0, QColor(120, 105, 150));
            const double radius = rect.width() * 0.08;
            painter.setPen(QPen(QColor(70, 50, 110), 2.0));
            painter.setBrush(shade);
            // The 2 wide pen is centred on the outline, so the inset of 1 keeps its outer half
            // inside the picture instead of cut off.
            painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
        },
        QStringLiteral("reel drum"));
}

} // namespace

void place(engine::GameObject* board, int count, float spacing, const QSizeF& size) {
    const engine::Sprite picture = drum(size.toSize());
    for (int k = 0; k < count; ++k) {
        engine::GameObject* object = engine::GameObject::create(QStringLiteral("Drum%1").arg(k + 1), board,
                                                                engine::GameObject::TransformKind::Rect);
        engine::RectTransform* rect = object->rectTransform();
        rect->setSizeDelta(QVector2D(float(size.width()), float(size.height())));
        // Centres the row on the board: 3 drums spaced 100 apart stand at -100, 0 and 100, and 2
        // stand at -50 and 50.
        rect->setAnchoredPosition(QVector2D((float(k) - float(count - 1) / 2.0f) * spacing, 0.0f));
        auto* image = object->addComponent<engine::Image>();
        image->setSprite(picture);
        image->setRaycastTarget(false);
    }
}

} // namespace kitslot::ReelDrums
