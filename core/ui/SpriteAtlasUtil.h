#pragma once

#include "core/ui/SpriteAtlas.h"
#include "engine/scene/Ref.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace engine {
class Image;
class SpriteRenderer;
} // namespace engine

namespace core {

// Sprites from atlases by name, with a process-wide cache by name (the first atlas to give a name wins
// until clearCache()).
class SpriteAtlasUtil {
public:
    using SpriteCache = QHash<QString, engine::Sprite>;

    // The cached sprite of that name, else the atlas's (cached, empty and warned about when missing); an
    // empty sprite and an error line without an atlas.
    static engine::Sprite loadSprite(const SpriteAtlas* atlas, const QString& spriteName);
    // Gives every target image and renderer whose object is named like one of spriteNames the sprite of that
    // name, looked up through spriteCache first. Empty target entries, and names that match no target, are
    // logged; without targets or names it logs an error and does nothing.
    static void assign(const std::vector<engine::Ref<engine::Image>>& targetImages,
                       const std::vector<engine::Ref<engine::SpriteRenderer>>& targetRenderers,
                       const QStringList& spriteNames, SpriteCache& spriteCache,
                       const SpriteAtlas* spriteAtlas);
    static void clearCache();
    static const SpriteCache& cachedSprites();

private:
    static SpriteCache& cache();
};

} // namespace core
