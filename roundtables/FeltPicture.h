#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"

#include <QImage>

namespace roundtables {

// The whole screen behind a round table (core::TableArt::room), drawn once per size. The picture is opaque
// and kept without alpha, so each frame copies it rather than blending a screenful of pixels.
class FeltPicture : public engine::Cloneable<FeltPicture, engine::Graphic> {
public:
    // The felt's colour, the table's place (pixels of the 1280 x 720 screen, y down) and its corner radius.
    QColor colour;
    QRectF table;
    double corner = 0;

    void paint(QPainter& painter, const QRectF& rect) override;
    std::optional<PaintSummary> paintSummary(const QRectF& rect) override;

private:
    QImage m_picture;
};

} // namespace roundtables
