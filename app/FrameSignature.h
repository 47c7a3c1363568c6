#pragma once

#include "engine/render/PaintHash.h"
#include "engine/render/ScenePainter.h"

#include <QPaintDevice>
#include <QRectF>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QPaintEngine;

namespace app {

// What changed on screen since the last look, found by painting the scene through a paint engine that
// hashes each item's drawing calls and painter state and notes where they land, instead of rasterising
// them. An item that draws the same as before looks the same, so the window repaints only where an item's
// hash changed (its old and its new place), where an item went and where one came; a frame whose items
// changed order where they overlap is new everywhere.
class FrameSignature : public QPaintDevice, public engine::ScenePainter::ItemPlaces {
public:
    struct Item {
        const void* key = nullptr;
        engine::PaintHash hash;
        // Device pixels the item's drawing may touch.
        QRectF bounds;
    };

    FrameSignature();
    ~FrameSignature() override;

    // The screen area whose look changed since the last call (all of it the first time); empty when the
    // frame looks as it did.
    QRegion take();
    // Where each item drew at the last take, for a partial paint to leave it out elsewhere. One that moved
    // in since is caught by the next take, which finds it changed where it was and where it is.
    std::optional<QRect> placeOf(const void* item) const override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QRegion changedSince(const std::vector<Item>& now) const;

    std::unique_ptr<QPaintEngine> m_engine;
    std::vector<Item> m_shown;
    std::unordered_map<const void*, QRect> m_boundsOf;
    QSize m_shownSize;
};

} // namespace app
