#pragma once

#include "core/SpriteAtlas.h"
#include "engine/Ref.h"

#include <QHash>
#include <QStringList>

#include <vector>

class Image;
class SpriteRenderer;

// Sprites from atlases by name, with a process-wide cache by name (the first atlas to give a name wins
// until ClearCache()).
class SpriteAtlasUtil {
public:
    using SpriteCache = QHash<QString, Sprite>;

    // The cached sprite of that name, else the atlas's (cached, empty and warned about when missing); an
    // empty sprite and an error line without an atlas.
    static Sprite LoadSprite(const SpriteAtlas* atlas, const QString& spriteName);
    // Gives every target image and renderer whose object is named like one of spriteNames the sprite of that
    // name, looked up through spriteCache first. Empty target entries, and names that match no target, are
    // logged; without targets or names it logs an error and does nothing.
    static void Assign(const std::vector<Ref<Image>>& targetImages,
                       const std::vector<Ref<SpriteRenderer>>& targetRenderers,
                       const QStringList& spriteNames, SpriteCache& spriteCache,
                       const SpriteAtlas* spriteAtlas);
    static void ClearCache();
    static const SpriteCache& cachedSprites();

private:
    static SpriteCache& cache();
};
