#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <optional>

class QPainter;

namespace engine {

// Draws the running game: each camera's world in depth order (the first camera clears the screen to its
// background colour; black without cameras), then the canvases over it (see UiDrawList). The window paints
// each frame with it; headless runs and tests render into an image of the Screen size.
class ScenePainter {
public:
    // Told where each drawn item (the background, a renderer, a graphic) starts, so what it draws can be
    // told apart from its neighbours'. A graphic that can tell what it would draw (Graphic::paintSummary)
    // is not painted for an observer: summarisedItem gets that summary, with the item's painter state in
    // the hash and its device bounds.
    class ItemObserver {
    public:
        virtual void beginItem(const void* item) = 0;
        virtual void summarisedItem(std::uint64_t hash, const QRectF& deviceBounds) = 0;

    protected:
        ~ItemObserver() = default;
    };

    // Tells a partial paint where each item drew last time it was looked at, so that the parts of the area
    // an item's place misses leave it out; an item it does not know is painted everywhere.
    class ItemPlaces {
    public:
        virtual std::optional<QRect> placeOf(const void* item) const = 0;

    protected:
        ~ItemPlaces() = default;
    };

    // Paints a frame of Screen::size() pixels onto painter (which starts untransformed), only inside area
    // when it is not empty. A partial paint goes band by band, each of few enough scanlines that Qt fills it
    // on this thread instead of splitting it across its thread pool and waiting.
    static void paint(QPainter& painter, const QRegion& area = {}, ItemObserver* observer = nullptr,
                      const ItemPlaces* places = nullptr);
    static QImage render();
    // Renders and writes a PNG file; false when it cannot be written.
    static bool saveScreenshot(const QString& filePath);

private:
    struct Frame;
    static void paintPart(QPainter& painter, const Frame& frame, const QRect& part, ItemObserver* observer);
};

} // namespace engine
