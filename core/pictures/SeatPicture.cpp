/*
 * Moves one seat's image between placeholder and picture. m_url names the address wanted now,
 * m_asking says a request for it is out, and m_shown says its picture is in place. Changing the
 * address resets both flags, and a reply is used only if its address still equals m_url.
 */
#include "core/pictures/SeatPicture.h"

#include "core/pictures/PictureCache.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <QBrush>
#include <QPainter>

namespace core {

void SeatPicture::show(const engine::Object* owner, engine::Image* image, const QString& url) {
    if (!image)
        return;
    if (url != m_url) {
        m_url = url;
        m_asking = false;
        m_shown = false;
        showPlaceholder(image);
    }
    if (m_url.isEmpty() || m_asking || m_shown)
        return;
    m_asking = true;
    // The image may go before the reply comes, so it is held by a reference that is checked then.
    const engine::Ref<engine::Image> target(image);
    PictureCache::instance()
        .get(url, PictureCache::placeOf(*image))
        .then(owner, [this, target, url](const engine::Sprite& picture) {
            if (url != m_url)
                return;
            m_asking = false;
            // Both flags are now false, so the next show for this address asks the cache again.
            if (picture.isNull() || !target)
                return;
            target->setSprite(inCircle(picture));
            target->setColor(Qt::white);
            m_shown = true;
        });
}

void SeatPicture::setPlaceholder(engine::Image* image, const engine::Sprite& placeholder) {
    m_placeholder = placeholder;
    if (image && !m_shown)
        showPlaceholder(image);
}

void SeatPicture::showSprite(engine::Image* image, const engine::Sprite& sprite) {
    // Without an address, a reply still on its way no longer matches and can't replace this
    // sprite.
    m_url.clear();
    m_asking = false;
    m_shown = false;
    if (!image)
        return;
    image->setSprite(inCircle(sprite));
    // An empty placeholder leaves the image transparent, so the colour has to be set back.
    image->setColor(Qt::white);
}

void SeatPicture::clear(engine::Image* image) {
    m_url.clear();
    m_asking = false;
    m_shown = false;
    if (image)
        showPlaceholder(image);
}

void SeatPicture::showPlaceholder(engine::Image* image) const {
    image->setSprite(m_placeholder);
    image->setColor(m_placeholder.isNull() ? QColor(Qt::transparent) : QColor(Qt::white));
}

engine::Sprite SeatPicture::inCircle(const engine::Sprite& picture) {
    if (picture.isNull())
        return {};
    return engine::Sprite::fromDrawing(
        picture.size(),
        [picture](QPainter& painter, const QRectF& rect) {
            const QImage image = picture.render(picture.size());
            // The larger ratio fills the rectangle: a 200 x 100 picture in 50 x 50 is scaled by
            // 0.5 to 100 x 50, and 25 are cut off at the left and right.
            const double scale = qMax(rect.width() / image.width(), rect.height() / image.height());
            QTransform place;
            place.translate(rect.center().x() - image.width() * scale / 2,
                            rect.center().y() - image.height() * scale / 2);
            place.scale(scale, scale);
            QBrush brush(image);
            brush.setTransform(place);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setPen(Qt::NoPen);
            painter.setBrush(brush);
            painter.drawEllipse(rect);
            painter.restore();
        },
        picture.name());
}

} // namespace core
