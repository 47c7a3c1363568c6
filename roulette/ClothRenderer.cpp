/*
 * Paints the betting cloth and its spaces into an image and copies that image to the screen on
 * each render. render() hashes what decides the look with keyOf(); a changed hash, or no image
 * yet, leads to draw(), which projects each space to a four-cornered shape, fills it and fits its
 * caption. keyOf() walks the references kept by spaces(), while draw() asks the tree again. A
 * property that draw() newly depends on has to enter the hash too, or the old picture stays up.
 */
#include "roulette/ClothRenderer.h"

#include "core/ui/BandedImage.h"
#include "engine/render/PaintHash.h"
#include "engine/render/ScreenProjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "roulette/BetCodes.h"
#include "roulette/BetSpace.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace roulette {

namespace {

QPolygonF quad(const engine::ScreenProjection& projection, const QVector3D& centre, const QSizeF& size) {
    const float w = float(size.width()) / 2.0f, h = float(size.height()) / 2.0f;
    return QPolygonF({projection.toScreen(centre + QVector3D(-w, -h, 0)),
                      projection.toScreen(centre + QVector3D(w, -h, 0)),
                      projection.toScreen(centre + QVector3D(w, h, 0)),
                      projection.toScreen(centre + QVector3D(-w, h, 0))});
}

// A straight space with exactly one number takes that number's colour, other spaces a fixed green.
// The number -1 is looked up as "00", and a number without a known colour falls back to green.
QColor faceOf(const BetSpace& space) {
    if (space.betType != BetType::Straight || space.winningNumbers.size() != 1)
        return QColor(0x15, 0x5E, 0x2C);
    const int n = space.winningNumbers.front();
    return BetCodes::paintColor(
        BetCodes::colorOf(n == -1 ? QStringLiteral("00") : QString::number(n)).value_or(NumberColor::Green));
}

// The cloth's plane, in world units.
const QSizeF ClothSize(16.0, 8.5);

} // namespace

// "high17" becomes "17", and names that begin with "2to1" share one caption.
QString ClothRenderer::captionOf(const QString& name) {
    if (name.startsWith(QLatin1String("high")))
        return name.mid(4);
    if (name.startsWith(QLatin1String("2to1")))
        return QStringLiteral("2 to 1");
    return name;
}

void ClothRenderer::render(QPainter& painter, const engine::ScreenProjection& projection) {
    if (const std::uint64_t key = keyOf(projection); m_picture.isNull() || key != m_pictureKey) {
        // Only the part of the cloth inside the screen gets pixels.
        const QRect area =
            quad(projection, transform()->position(), ClothSize).boundingRect().toAlignedRect() &
            QRect(QPoint(0, 0), projection.screenSize().toSize());
        m_pictureKey = key;
        m_pictureAt = area.topLeft();
        // At least one pixel: an image of size zero is null and would be drawn again on each call
        // while the cloth is off the screen.
        m_picture = QImage(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        QPainter picture(&m_picture);
        picture.setRenderHints(painter.renderHints());
        picture.setFont(painter.font());
        // draw() works in screen coordinates; this shift brings the picture's top left corner to
        // pixel (0, 0).
        picture.translate(-QPointF(m_pictureAt));
        draw(picture, projection);
    }
    core::drawBanded(painter, m_pictureAt, m_picture);
}

// The view (every corner of the cloth and of each space lands where the projection puts it), the spaces'
// places, sizes, highlights and whether they are shown. A space on the cloth itself is placed by the cloth's
// world matrix and its own local position, which spares a walk up the tree for each of them.
std::uint64_t ClothRenderer::keyOf(const engine::ScreenProjection& projection) {
    engine::PaintHash key;
    key.add(projection.screenSize().width());
    key.add(projection.screenSize().height());
    key.add(projection.toScreen(transform()->position()));
    for (const QPointF& corner : quad(projection, transform()->position(), ClothSize))
        key.add(corner);
    const QMatrix4x4 world = transform()->worldMatrix();
    for (int i = 0; i < 16; ++i)
        key.add(world.constData()[i]);
    for (const engine::Ref<BetSpace>& space : spaces()) {
        const engine::Transform* place = space->transform();
        key.add(place->parent() == transform() ? place->localPosition() : place->position());
        key.add(space->size.width());
        key.add(space->size.height());
        key.add(space->highlighted);
        key.add(int(space->betType));
        key.add(space->gameObject()->activeInHierarchy());
    }
    return key.value();
}

const std::vector<engine::Ref<BetSpace>>& ClothRenderer::spaces() {
    if (m_spacesOf != gameObject() ||
        std::any_of(m_spaces.begin(), m_spaces.end(),
                    [](const engine::Ref<BetSpace>& space) { return !space; })) {
        m_spacesOf = gameObject();
        m_spaces.clear();
        // Inactive spaces are listed too, so showing one later changes the hash without a new
        // search.
        for (BetSpace* space : gameObject()->getComponentsInChildren<BetSpace>(true))
            m_spaces.emplace_back(space);
    }
    return m_spaces;
}

void ClothRenderer::draw(QPainter& painter, const engine::ScreenProjection& projection) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0E, 0x4D, 0x24));
    painter.drawPolygon(quad(projection, transform()->position(), ClothSize));
    QFont font = painter.font();
    // The text is 0.32 units high in the view: 50 pixels per unit give 16 pixels, and 8 is the
    // least.
    font.setPixelSize(std::max(8, int(projection.pixelsPerUnit(transform()->position()) * 0.32f)));
    painter.setFont(font);
    for (const BetSpace* space : gameObject()->getComponentsInChildren<BetSpace>()) {
        // Splits and corners appear only while highlighted.
        const bool drawn = space->betType != BetType::Split && space->betType != BetType::Corner;
        if (!drawn && !space->highlighted)
            continue;
        const QPolygonF shape = quad(projection, space->transform()->position(), space->size);
        painter.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
        painter.setBrush(space->highlighted ? QColor(0xF2, 0xD0, 0x4A) : faceOf(*space));
        painter.drawPolygon(shape);
        painter.setPen(Qt::white);
        const QString caption = captionOf(space->gameObject()->name());
        // The space leans in the view: its caption keeps to the narrower of its two edges, around its middle.
        const qreal inner =
            std::min(QLineF(shape[0], shape[1]).length(), QLineF(shape[3], shape[2]).length());
        const QPointF middle = (shape[0] + shape[1] + shape[2] + shape[3]) / 4.0;
        const qreal height = shape.boundingRect().height();
        const QRectF box(middle.x() - inner / 2, middle.y() - height / 2, inner, height);
        // A caption wider than its space is drawn smaller, never cut.
        QFont fitted = font;
        const qreal width = QFontMetricsF(fitted).horizontalAdvance(caption);
        // With a 16 pixel font, a caption 60 wide in a box 40 wide gets 16 * 36 / 60 = 9.6, cut to
        // 9 pixels; 6 is the floor.
        if (width > box.width() * 0.9)
            fitted.setPixelSize(std::max(6, int(fitted.pixelSize() * box.width() * 0.9 / width)));
        painter.setFont(fitted);
        painter.drawText(box, Qt::AlignCenter, caption);
    }
}

} // namespace roulette
