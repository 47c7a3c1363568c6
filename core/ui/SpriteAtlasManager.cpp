/*
 * Runs the assignment anew on each enable, with its own cache to spare repeated lookups. Only the
 * names in the sprite list are used; the pictures come from the caches or the atlas.
 */
#include "core/ui/SpriteAtlasManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldList.h"
#include "engine/ui/Image.h"

namespace core {

void SpriteAtlasManager::onEnable() {
    QStringList names;
    for (const engine::Sprite& s : sprite)
        names << s.name();
    SpriteAtlasUtil::assign(targetImages, targetRenderers, names, spriteCache, spriteAtlas.get());
}

void SpriteAtlasManager::onDestroy() {
    spriteCache.clear();
    // This empties the cache for its other users too.
    SpriteAtlasUtil::clearCache();
}

void SpriteAtlasManager::declareFields(engine::FieldList& fields) {
    fields.refs("targetImages", targetImages);
    fields.refs("targetRenderers", targetRenderers);
}

} // namespace core
