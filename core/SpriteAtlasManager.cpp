#include "core/SpriteAtlasManager.h"

#include "engine/Image.h"
#include "engine/ObjectMap.h"
#include "engine/SpriteRenderer.h"

void SpriteAtlasManager::onEnable() {
    QStringList names;
    for (const Sprite& s : sprite)
        names << s.name();
    SpriteAtlasUtil::Assign(targetImages, targetRenderers, names, spriteCache, spriteAtlas.get());
}

void SpriteAtlasManager::onDestroy() {
    spriteCache.clear();
    SpriteAtlasUtil::ClearCache();
}

void SpriteAtlasManager::remapReferences(const ObjectMap& copies) {
    for (Ref<Image>& image : targetImages)
        copies.remap(image);
    for (Ref<SpriteRenderer>& renderer : targetRenderers)
        copies.remap(renderer);
}
