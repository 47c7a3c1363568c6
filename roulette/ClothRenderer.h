#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Cloneable.h"

namespace roulette {

// The cloth: a green plane with the number and outside spaces of its BetSpace children drawn on it (the
// split and corner spaces are hot spots on their lines). A space's highlight lights it.
class ClothRenderer : public engine::Cloneable<ClothRenderer, engine::Renderer> {
public:
    void render(QPainter& painter, const engine::ScreenProjection& projection) override;
};

} // namespace roulette
