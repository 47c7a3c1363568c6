/*
 * Indexes sprites by name through add(), so the last of several namesakes wins.
 */
#include "core/SpriteAtlas.h"

SpriteAtlas::SpriteAtlas(const std::vector<Sprite>& sprites) {
    for (const Sprite& sprite : sprites)
        add(sprite);
}

void SpriteAtlas::add(const Sprite& sprite) {
    m_sprites.insert(sprite.name(), sprite);
}
