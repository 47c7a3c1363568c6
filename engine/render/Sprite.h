#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace engine {

// A picture for images and sprite renderers: a bitmap (loaded or made in code) or a drawing that is
// rendered when first shown at a size and kept for reuse. Copies share the picture and its renderings.
// A default-constructed sprite is empty (images then draw a plain rectangle of their colour).
class Sprite {
public:
    // Paints the picture into rect (pixels, y down).
    using Drawing = std::function<void(QPainter& painter, const QRectF& rect)>;

    Sprite() = default;
    static Sprite fromImage(const QImage& image, const QString& name = {});
    // A drawing whose natural size is size (pixels).
    static Sprite fromDrawing(const QSize& size, Drawing drawing, const QString& name = {});

    bool isNull() const { return !m_data; }
    QString name() const;
    // Natural size in pixels.
    QSize size() const;
    // Pixels per world unit, for sprite renderers: a 100 x 100 sprite at 100 is one unit wide.
    float pixelsPerUnit() const;
    Sprite withPixelsPerUnit(float pixelsPerUnit) const;

    // The picture at pixelSize with its colours multiplied by tint's (tint's alpha is left to the painter).
    // A bitmap keeps its own size (the painter scales it); a drawing is rendered at pixelSize. Empty for an
    // empty sprite or size.
    QImage render(const QSize& pixelSize, const QColor& tint = Qt::white) const;
    // The same, but a drawing not yet rendered at pixelSize is rendered at the next size of a ladder a
    // little larger, for the painter to scale down: a picture that scales on every frame is rendered a few
    // times for the whole animation instead of once a frame.
    QImage renderNear(const QSize& pixelSize, const QColor& tint = Qt::white) const;

    friend bool operator==(const Sprite& a, const Sprite& b) { return a.m_data == b.m_data; }
    // The same for copies of one sprite, which draw the same picture.
    const void* identity() const { return m_data.get(); }

private:
    struct Data;
    explicit Sprite(std::shared_ptr<Data> data) : m_data(std::move(data)) {}

    std::shared_ptr<Data> m_data;
};

} // namespace engine
