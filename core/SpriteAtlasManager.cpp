/*
 * Supplies the names of its listed sprites when enabled; the pictures assigned come from a cache
 * or the atlas.
 */
#include "core/SpriteAtlasManager.h"

#include "engine/FieldList.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"

void SpriteAtlasManager::onEnable() {
    QStringList names;
    for (const Sprite& s : sprite)
        names << s.name();
    SpriteAtlasUtil::Assign(targetImages, targetRenderers, names, spriteCache, spriteAtlas.get());
}

void SpriteAtlasManager::onDestroy() {
    spriteCache.clear();
    // Other users share this cache, so their next LoadSprite() reads the atlas again.
    SpriteAtlasUtil::ClearCache();
}

void SpriteAtlasManager::declareFields(FieldList& fields) {
    fields.refs("targetImages", targetImages);
    fields.refs("targetRenderers", targetRenderers);
}
