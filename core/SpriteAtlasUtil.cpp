/*
 * Matches sprite names to the names of target objects and sets the sprites found. Each lookup
 * tries the caller's cache, then the shared one, then the atlas, and the result is kept for the
 * next time. Both caches hold their entries until they are cleared.
 */
#include "core/SpriteAtlasUtil.h"

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"

#include <QMultiHash>

SpriteAtlasUtil::SpriteCache& SpriteAtlasUtil::cache() {
    static SpriteCache sprites;
    return sprites;
}

const SpriteAtlasUtil::SpriteCache& SpriteAtlasUtil::cachedSprites() {
    return cache();
}

void SpriteAtlasUtil::ClearCache() {
    cache().clear();
}

// The cache is keyed by name alone, so a name already loaded is answered from it whichever atlas
// is passed, until ClearCache(). A null atlas returns an empty sprite before the cache is looked
// at.
Sprite SpriteAtlasUtil::LoadSprite(const SpriteAtlas* atlas, const QString& spriteName) {
    if (!atlas) {
        qCWarning(lcCore).noquote() << "No Sprite Atlas to load '" + spriteName + "' from.";
        return {};
    }
    const auto cached = cache().constFind(spriteName);
    if (cached != cache().constEnd())
        return *cached;
    const Sprite sprite = atlas->GetSprite(spriteName);
    if (sprite.isNull())
        qCWarning(lcCore).noquote() << "Sprite '" + spriteName + "' not found in the provided Sprite Atlas.";
    // A missing sprite is stored as well, so its warning comes once and not at each request.
    cache().insert(spriteName, sprite);
    return sprite;
}

void SpriteAtlasUtil::Assign(const std::vector<Ref<Image>>& targetImages,
                             const std::vector<Ref<SpriteRenderer>>& targetRenderers,
                             const QStringList& spriteNames, SpriteCache& spriteCache,
                             const SpriteAtlas* spriteAtlas) {
    if ((targetImages.empty() && targetRenderers.empty()) || spriteNames.isEmpty()) {
        qCWarning(lcCore) << "Sprite assignment needs targets and sprite names";
        return;
    }
    // Several objects may have the same name, and each of them must get the sprite, hence a
    // multi-hash.
    QMultiHash<QString, Image*> images;
    for (const Ref<Image>& image : targetImages) {
        if (!image)
            qCWarning(lcCore) << "Sprite assignment: an empty target image is skipped";
        else
            images.insert(image->gameObject()->name(), image.get());
    }
    QMultiHash<QString, SpriteRenderer*> renderers;
    for (const Ref<SpriteRenderer>& renderer : targetRenderers) {
        if (!renderer)
            qCWarning(lcCore) << "Sprite assignment: an empty target renderer is skipped";
        else
            renderers.insert(renderer->gameObject()->name(), renderer.get());
    }
    for (const QString& name : spriteNames) {
        // Checked before loading, so a name without a target costs no lookup and enters no cache.
        if (!images.contains(name) && !renderers.contains(name)) {
            qCInfo(lcCore).noquote() << "Sprite '" + name + "' matches no target.";
            continue;
        }
        auto cached = spriteCache.constFind(name);
        const Sprite sprite = cached != spriteCache.constEnd() ? *cached : LoadSprite(spriteAtlas, name);
        spriteCache.insert(name, sprite);
        // A sprite that was not found is assigned too, as an empty one, in place of what the
        // target showed.
        for (Image* image : images.values(name))
            image->setSprite(sprite);
        for (SpriteRenderer* renderer : renderers.values(name))
            renderer->setSprite(sprite);
    }
}
