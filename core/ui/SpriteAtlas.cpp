/*
 * Fills a hash keyed by sprite name, so among duplicates in a list the last one stays.
 */
#include "core/ui/SpriteAtlas.h"

namespace core {

SpriteAtlas::SpriteAtlas(const std::vector<engine::Sprite>& sprites) {
    for (const engine::Sprite& sprite : sprites)
        add(sprite);
}

void SpriteAtlas::add(const engine::Sprite& sprite) {
    m_sprites.insert(sprite.name(), sprite);
}

} // namespace core
