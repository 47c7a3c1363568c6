/*
 * Turns sprite names into sprites and sets them on the targets whose objects bear those names. A
 * name is sought in the caller's cache, then in the process-wide one, then in the atlas, and what
 * loadSprite() returns is kept in the caller's cache as well.
 */
#include "core/ui/SpriteAtlasUtil.h"

#include "core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <QMultiHash>

namespace core {

// The one store behind loadSprite(), cachedSprites() and clearCache(), built on first use.
SpriteAtlasUtil::SpriteCache& SpriteAtlasUtil::cache() {
    static SpriteCache sprites;
    return sprites;
}

const SpriteAtlasUtil::SpriteCache& SpriteAtlasUtil::cachedSprites() {
    return cache();
}

void SpriteAtlasUtil::clearCache() {
    cache().clear();
}

engine::Sprite SpriteAtlasUtil::loadSprite(const SpriteAtlas* atlas, const QString& spriteName) {
    // This test precedes the cache lookup, so without an atlas even a cached name gives an empty
    // sprite.
    if (!atlas) {
        qCWarning(lcCore).noquote() << "No Sprite Atlas to load '" + spriteName + "' from.";
        return {};
    }
    const auto cached = cache().constFind(spriteName);
    if (cached != cache().constEnd())
        return *cached;
    const engine::Sprite sprite = atlas->getSprite(spriteName);
    if (sprite.isNull())
        qCWarning(lcCore).noquote() << "Sprite '" + spriteName + "' not found in the provided Sprite Atlas.";
    // Empty results are stored too, so a missing name is searched for and warned about once until
    // the cache is cleared.
    cache().insert(spriteName, sprite);
    return sprite;
}

void SpriteAtlasUtil::assign(const std::vector<engine::Ref<engine::Image>>& targetImages,
                             const std::vector<engine::Ref<engine::SpriteRenderer>>& targetRenderers,
                             const QStringList& spriteNames, SpriteCache& spriteCache,
                             const SpriteAtlas* spriteAtlas) {
    if ((targetImages.empty() && targetRenderers.empty()) || spriteNames.isEmpty()) {
        qCWarning(lcCore) << "Sprite assignment needs targets and sprite names";
        return;
    }
    // A multi-hash, because several objects may share a name and each of them must get the sprite.
    QMultiHash<QString, engine::Image*> images;
    for (const engine::Ref<engine::Image>& image : targetImages) {
        if (!image)
            qCWarning(lcCore) << "Sprite assignment: an empty target image is skipped";
        else
            images.insert(image->gameObject()->name(), image.get());
    }
    QMultiHash<QString, engine::SpriteRenderer*> renderers;
    for (const engine::Ref<engine::SpriteRenderer>& renderer : targetRenderers) {
        if (!renderer)
            qCWarning(lcCore) << "Sprite assignment: an empty target renderer is skipped";
        else
            renderers.insert(renderer->gameObject()->name(), renderer.get());
    }
    for (const QString& name : spriteNames) {
        // Names without a target are dropped before the lookup, so they neither reach the atlas
        // nor enter a cache.
        if (!images.contains(name) && !renderers.contains(name)) {
            qCInfo(lcCore).noquote() << "Sprite '" + name + "' matches no target.";
            continue;
        }
        auto cached = spriteCache.constFind(name);
        // The sprite is copied out of the cache here, because the insert() that follows may
        // invalidate the iterator.
        const engine::Sprite sprite =
            cached != spriteCache.constEnd() ? *cached : loadSprite(spriteAtlas, name);
        spriteCache.insert(name, sprite);
        for (engine::Image* image : images.values(name))
            image->setSprite(sprite);
        for (engine::SpriteRenderer* renderer : renderers.values(name))
            renderer->setSprite(sprite);
    }
}

} // namespace core
