/*
 * Paints a sprite or a plain coloured rectangle, optionally cut down to a fill amount. paint()
 * fits the picture into the rectangle, sets a clip for a partial fill, and asks the sprite for a
 * rendering of the exact device size, or a nearby one while the size is changing. The last painted
 * size and frame and the resizing flag are written only when a sprite is painted; paintSummary()
 * reads the frame and the flag to tell when a settled picture needs another paint.
 */
#include "engine/ui/Image.h"

#include "engine/render/PaintHash.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {

namespace {
// The frame being painted; 0 without an engine (a picture rendered outside the game).
long long currentFrame() {
    return Engine::exists() ? Time::frameCount() : 0;
}
} // namespace

void Image::setFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// Without a sprite or a RectTransform the size stays as it is.
void Image::setNativeSize() {
    if (RectTransform* area = rectTransform(); area && !m_sprite.isNull())
        area->setSizeDelta(QVector2D(float(m_sprite.size().width()), float(m_sprite.size().height())));
}

QRectF Image::pictureRect(const QRectF& rect) const {
    if (!m_preserveAspect || m_sprite.isNull())
        return rect;
    // A 200x100 sprite in a 100x100 rectangle becomes 100x50, with 25 left free above and below.
    QSizeF fitted = QSizeF(m_sprite.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    return QRectF(rect.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

// Each branch intersects with the clip already on the painter, so a fill can't draw outside it.
// The clip stays set on return; paint() wraps the call in save() and restore().
void Image::clipToFill(QPainter& painter, const QRectF& rect) const {
    const double amount = double(m_fillAmount);
    QRectF shown = rect;
    switch (m_fillMethod) {
    case FillMethod::Horizontal:
        shown.setWidth(rect.width() * amount);
        // The narrowed rectangle slides to the far edge: width 100, amount 0.25 and origin 1 show
        // 75 to 100.
        if (m_fillOrigin == 1)
            shown.moveRight(rect.right());
        painter.setClipRect(shown, Qt::IntersectClip);
        return;
    case FillMethod::Vertical:
        shown.setHeight(rect.height() * amount);
        // The painter's y grows downwards, so shrinking the height keeps the top; a fill from the
        // bottom has to be moved down.
        if (m_fillOrigin != 1)
            shown.moveBottom(rect.bottom());
        painter.setClipRect(shown, Qt::IntersectClip);
        return;
    case FillMethod::Radial360: {
        // Qt angles turn counter-clockwise from 3 o'clock; origins 0..3 are bottom, right, top, left.
        static constexpr double StartAngles[] = {270.0, 0.0, 90.0, 180.0};
        const double start = StartAngles[std::clamp(m_fillOrigin, 0, 3)];
        // A negative sweep is clockwise in Qt. From the bottom with amount 0.25 the pie runs from
        // 270 by -90 to 180 degrees, the lower left quarter.
        const double sweep = 360.0 * amount * (m_fillClockwise ? -1.0 : 1.0);
        // The full diagonal as radius puts the arc well beyond the corners, so only the two
        // straight edges of the pie cut the picture.
        const double radius = std::hypot(rect.width(), rect.height());
        const QRectF circle(rect.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        QPainterPath pie;
        pie.moveTo(rect.center());
        pie.arcTo(circle, start, sweep);
        pie.closeSubpath();
        painter.setClipPath(pie, Qt::IntersectClip);
        return;
    }
    }
}

void Image::paint(QPainter& painter, const QRectF& rect) {
    const QRectF target = pictureRect(rect);
    if (target.isEmpty())
        return;
    // A completely filled image is drawn like a simple one, without a clip or the matching save
    // and restore.
    const bool filled = m_type == Type::Filled && m_fillAmount < 1.0f;
    if (m_type == Type::Filled && m_fillAmount <= 0.0f)
        return;
    const QColor color = drawColor();
    const double opacity = painter.opacity();
    if (filled) {
        painter.save();
        clipToFill(painter, target);
    }
    // The colour's alpha is applied through the opacity, on top of what the painter already had,
    // so the plain rectangle below is filled with an opaque colour. The old opacity is put back at
    // the end.
    painter.setOpacity(opacity * color.alphaF());
    if (m_sprite.isNull()) {
        painter.fillRect(target, QColor(color.red(), color.green(), color.blue()));
    } else {
        // Render at the size the picture covers on the device, so drawings stay sharp and blit unscaled.
        const QTransform& toDevice = painter.worldTransform();
        // The length of each transformed axis gives the scale even under rotation: at 90 degrees
        // m11 is 0 and m12 is 1, so the width still counts in full.
        const QSize deviceSize(
            int(std::lround(target.width() * std::hypot(toDevice.m11(), toDevice.m12()))),
            int(std::lround(target.height() * std::hypot(toDevice.m21(), toDevice.m22()))));
        const long long frame = currentFrame();
        // Only the first paint in a frame decides this. Painted at 64x64 in frame 10 and 70x70 in
        // frame 11, the image is resizing; at 70x70 again in frame 12 it is not. The starting
        // frame of -2 keeps a first paint in frame 0 from counting as a change.
        if (frame != m_paintedFrame)
            m_resizing = m_paintedFrame == frame - 1 && deviceSize != m_paintedSize;
        m_paintedSize = deviceSize;
        m_paintedFrame = frame;
        const QImage picture =
            m_resizing ? m_sprite.renderNear(deviceSize, color) : m_sprite.render(deviceSize, color);
        if (!picture.isNull())
            painter.drawImage(target, picture);
    }
    painter.setOpacity(opacity);
    if (filled)
        painter.restore();
}

std::optional<Graphic::PaintSummary> Image::paintSummary(const QRectF& rect) {
    // A class of its own may paint otherwise.
    if (typeid(*this) != typeid(Image))
        return std::nullopt;
    // The hash has to cover every setting that paint() reads; a new one that alters the drawing
    // belongs here too.
    PaintHash hash;
    hash.add(rect);
    hash.add(m_sprite.identity());
    hash.add(drawColor().rgba64());
    hash.add(m_type);
    hash.add(m_fillMethod);
    hash.add(m_fillOrigin);
    hash.add(m_fillAmount);
    hash.add(m_fillClockwise);
    hash.add(m_preserveAspect);
    // Once it stops resizing it is drawn again from an exact rendering.
    hash.add(m_resizing && m_paintedFrame < currentFrame() - 1);
    return PaintSummary{hash.value(), pictureRect(rect)};
}

void Image::declareFields(FieldList& fields) {
    fields.value("sprite",
                 [this] { return m_sprite.isNull() ? std::nullopt : std::optional(m_sprite.name()); });
    fields.value("fillAmount",
                 [this] { return m_type == Type::Filled ? std::optional(m_fillAmount) : std::nullopt; });
}

} // namespace engine
