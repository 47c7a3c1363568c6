/*
 * Connects the installed content cache to the engine's scene manager and answers where content
 * comes from. Scene availability is decided by mounting the key in the cache, so the check has an
 * effect of its own.
 */
#include "core/ContentSystem.h"

#include "core/LoaderUtil.h"
#include "core/SceneLoader.h"
#include "engine/ContentCache.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"

#include <QPointer>

namespace {

// Does not own the cache and turns null when the cache is deleted.
QPointer<ContentCache> s_cache;

} // namespace

void ContentSystem::install(ContentCache* cache) {
    s_cache = cache;
    if (!cache) {
        Engine::instance().scenes().setAvailabilityCheck({});
        return;
    }
    // A cache deleted before the engine leaves no key present rather than a dangling check.
    Engine::instance().scenes().setAvailabilityCheck(
        [guarded = QPointer<ContentCache>(cache)](const QString& key) {
            return guarded && guarded->mount(key);
        });
}

ContentCache* ContentSystem::cache() {
    return s_cache.data();
}

bool ContentSystem::loadUsingLocal() {
    return (s_cache && s_cache->localContent()) ||
           (LoaderUtil::Instance() && LoaderUtil::Instance()->LoadUsingLocal);
}

void ContentSystem::openScene(const QString& key) {
    // The scene loader takes the request when one exists; otherwise the engine loads the scene
    // directly.
    if (Torvik::SceneLoader* loader = Torvik::SceneLoader::Instance())
        loader->LoadDynamicScene(key);
    else
        Engine::instance().scenes().loadDownloadableSceneAsync(key);
}
