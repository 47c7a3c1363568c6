#pragma once

#include "engine/render/Sprite.h"

#include <QHash>
#include <QString>

#include <vector>

namespace core {

// A named set of sprites packed together as scene data; sprites are found by name.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(const std::vector<engine::Sprite>& sprites);

    // A sprite with the same name replaces the earlier one.
    void add(const engine::Sprite& sprite);
    // An empty sprite when the atlas holds none of that name.
    engine::Sprite getSprite(const QString& name) const { return m_sprites.value(name); }
    bool contains(const QString& name) const { return m_sprites.contains(name); }
    int spriteCount() const { return int(m_sprites.size()); }

private:
    QHash<QString, engine::Sprite> m_sprites;
};

} // namespace core
