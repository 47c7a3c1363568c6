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
class FrameSignature : public QPaintDevice {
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
    // Whether the item drew nowhere inside part at the last take (false for an item it has not seen).
    bool drewOutside(const void* item, const QRect& part) const;

    // Leaves out of a partial paint the items that drew elsewhere at the last take. One that moved in since
    // is caught by the next take, which finds it changed where it was and where it is.
    class Outside : public engine::ScenePainter::ItemFilter {
    public:
        explicit Outside(const FrameSignature& signature) : m_signature(signature) {}
        bool skips(const void* item, const QRect& part) const override {
            return m_signature.drewOutside(item, part);
        }

    private:
        const FrameSignature& m_signature;
    };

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
