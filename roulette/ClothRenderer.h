#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Cloneable.h"

#include <QString>

namespace roulette {

// The cloth: a green plane with the number and outside spaces of its BetSpace children drawn on it (the
// split and corner spaces are hot spots on their lines). A space's highlight lights it.
class ClothRenderer : public engine::Cloneable<ClothRenderer, engine::Renderer> {
public:
    // What a space shows: a number's digits, "2 to 1" on the columns, the name otherwise.
    static QString captionOf(const QString& name);

    void render(QPainter& painter, const engine::ScreenProjection& projection) override;
};

} // namespace roulette
