#pragma once

#include "engine/render/ScreenProjection.h"
#include "engine/scene/Component.h"

class QPainter;

namespace engine {

// Base of what is drawn in the world (SpriteRenderer, LineRenderer, ParticleSystem). Outside canvases each
// camera draws them in ascending sortingOrder, then farther before nearer, then in hierarchy order; under a
// canvas they are drawn in hierarchy order among its graphics, with canvas world units (screen pixels).
class Renderer : public Component {
public:
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }

    // Draws in painter coordinates (screen pixels, y down) through projection; the painter's opacity holds
    // the CanvasGroup alpha under a canvas.
    virtual void render(QPainter& painter, const ScreenProjection& projection) = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    int m_sortingOrder = 0;
};

} // namespace engine
