#pragma once

#include "engine/Sprite.h"

#include <QHash>
#include <QString>

#include <vector>

// A named set of sprites packed together as scene data; sprites are found by name.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(const std::vector<Sprite>& sprites);

    // A sprite with the same name replaces the earlier one.
    void add(const Sprite& sprite);
    // An empty sprite when the atlas holds none of that name.
    Sprite GetSprite(const QString& name) const { return m_sprites.value(name); }
    bool contains(const QString& name) const { return m_sprites.contains(name); }
    int spriteCount() const { return int(m_sprites.size()); }

private:
    QHash<QString, Sprite> m_sprites;
};
