#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"

#include <QImage>

namespace crash {

// The long strip behind the flight: a dark sky crossed by faint diagonal bands, scrolled while a round is
// current. The bands repeat every Period pixels, so one period is drawn once per height and tiled across
// the strip; a picture of the whole strip would hold megabytes for a pattern this small.
class SkyStrip : public engine::Cloneable<SkyStrip, engine::Graphic> {
public:
    static constexpr int Period = 160;

    void paint(QPainter& painter, const QRectF& rect) override;
    std::optional<PaintSummary> paintSummary(const QRectF& rect) override;

private:
    // One period of the pattern at the strip's height in device pixels.
    const QImage& tile(int height);

    QImage m_tile;
};

} // namespace crash
