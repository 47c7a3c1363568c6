#include "core/AddressableUpdater.h"

#include "core/ContentSystem.h"
#include "engine/ContentCache.h"
#include "engine/Log.h"

void AddressableUpdater::start() {
    startRoutine(CheckForCatalogUpdates());
}

Routine AddressableUpdater::CheckForCatalogUpdates() {
    ContentCache* cache = ContentSystem::cache();
    if (!cache)
        co_return;
    const std::shared_ptr<ContentOperation> check = cache->checkForUpdates();
    co_await ContentSystem::untilDone(check);
    if (check->succeeded() && check->result() == 1)
        qCInfo(lcCore) << "Catalogs updated successfully.";
}
