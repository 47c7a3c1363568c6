#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

namespace roulette {

class BetSpace;

// The cloth: a green plane with the number and outside spaces of its BetSpace children drawn on it (the
// split and corner spaces are hot spots on their lines). A space's highlight lights it. The cloth is drawn
// once into a picture, drawn again only when the view, a space or a highlight changes.
class ClothRenderer : public engine::Cloneable<ClothRenderer, engine::Renderer> {
public:
    // What a space shows: a number's digits, "2 to 1" on the columns, the name otherwise.
    static QString captionOf(const QString& name);

    void render(QPainter& painter, const engine::ScreenProjection& projection) override;

private:
    void draw(QPainter& painter, const engine::ScreenProjection& projection) const;
    std::uint64_t keyOf(const engine::ScreenProjection& projection);
    // The spaces, found once in the tree (again when one is gone or the cloth is a copy).
    const std::vector<engine::Ref<BetSpace>>& spaces();

    QImage m_picture;
    QPoint m_pictureAt;
    std::uint64_t m_pictureKey = 0;
    std::vector<engine::Ref<BetSpace>> m_spaces;
    const engine::GameObject* m_spacesOf = nullptr;
};

} // namespace roulette
