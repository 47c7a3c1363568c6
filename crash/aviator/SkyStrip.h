#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

#include <QImage>

namespace crash {

// The long strip behind the flight: a dark sky crossed by faint diagonal bands, scrolled while a round is
// current. The bands repeat every Period pixels, so one period is drawn once per height and tiled across
// the strip; a picture of the whole strip would hold megabytes for a pattern this small.
//
// Given a strip (a sibling's rectangle), the graphic is a window onto that strip instead: it draws the
// strip's bands only inside its own rectangle. A strip mostly hidden behind a panel is shown through
// windows where it can be seen, so its scrolling repaints those and not the panel over it.
class SkyStrip : public engine::Cloneable<SkyStrip, engine::Graphic> {
public:
    static constexpr int Period = 160;
    // Canvas units a window's bands move at once while its strip drifts.
    static constexpr double DriftStep = 4.0;

    engine::Ref<engine::RectTransform> strip;

    void paint(QPainter& painter, const QRectF& rect) override;
    std::optional<PaintSummary> paintSummary(const QRectF& rect) override;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    // Where the bands are drawn from, in the painter coordinates of rect: rect itself, or the strip's.
    QRectF bandsRect(const QRectF& rect) const;
    // One period of the pattern at the strip's height in device pixels.
    const QImage& tile(int height);

    QImage m_tile;
};

} // namespace crash
