#pragma once

#include <QPaintDevice>

#include <cstdint>
#include <memory>

class QPaintEngine;

namespace app {

// A hash of what a frame paints, taken by painting the scene through a paint engine that records each
// drawing call and its painter state instead of rasterising it. Two frames with the same signature look the
// same, so the window repaints only when the signature changes.
class FrameSignature : public QPaintDevice {
public:
    FrameSignature();
    ~FrameSignature() override;

    // The signature of ScenePainter's current frame.
    std::uint64_t take();

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<QPaintEngine> m_engine;
};

} // namespace app
