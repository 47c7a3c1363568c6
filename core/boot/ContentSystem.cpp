/*
 * Connects the process's content cache to the scene manager. Installing one keeps a guarded
 * pointer to it and registers a check that mounts a key's bundles when asked.
 */
#include "core/boot/ContentSystem.h"

#include "core/scenes/SceneLoader.h"
#include "core/ui/LoaderUtil.h"
#include "engine/content/ContentCache.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

#include <QPointer>

namespace core {

namespace {

// Turns null by itself when the cache is deleted, after which cache() answers as if none had been
// installed.
QPointer<engine::ContentCache> s_cache;

} // namespace

void ContentSystem::install(engine::ContentCache* cache) {
    s_cache = cache;
    if (!cache) {
        engine::Engine::instance().scenes().setAvailabilityCheck({});
        return;
    }
    // A cache deleted before the engine leaves no key present rather than a dangling check.
    engine::Engine::instance().scenes().setAvailabilityCheck(
        [guarded = QPointer<engine::ContentCache>(cache)](const QString& key) {
            return guarded && guarded->mount(key);
        });
}

engine::ContentCache* ContentSystem::cache() {
    return s_cache.data();
}

bool ContentSystem::loadUsingLocal() {
    // Either switch is enough, and with neither a cache nor a LoaderUtil the answer is false.
    return (s_cache && s_cache->localContent()) ||
           (LoaderUtil::instance() && LoaderUtil::instance()->loadUsingLocal);
}

} // namespace core
