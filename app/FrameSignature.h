#pragma once

#include <QPaintDevice>
#include <QRectF>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

class QPaintEngine;

namespace app {

// What changed on screen since the last look, found by painting the scene through a paint engine that
// hashes each item's drawing calls and painter state and notes where they land, instead of rasterising
// them. An item that draws the same as before looks the same, so the window repaints only where an item's
// hash changed (its old and its new place); a frame whose items came or went, or changed order, is new
// everywhere.
class FrameSignature : public QPaintDevice {
public:
    struct Item {
        const void* key = nullptr;
        std::uint64_t hash = 0;
        // Device pixels the item's drawing may touch.
        QRectF bounds;
    };

    FrameSignature();
    ~FrameSignature() override;

    // The screen area whose look changed since the last call (all of it the first time); empty when the
    // frame looks as it did.
    QRegion take();

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<QPaintEngine> m_engine;
    std::vector<Item> m_shown;
    QSize m_shownSize;
};

} // namespace app
