#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The background of a toast: its rectangle as a rounded pill (the corners are half the height) in the
// graphic's colour. Never a hit target, so a toast does not take taps meant for the screen under it.
class ToastPill : public Cloneable<ToastPill, Graphic> {
public:
    ToastPill();

    void paint(QPainter& painter, const QRectF& rect) override;
    bool hitTest(const QPointF& localPoint) const override;
};

} // namespace engine
