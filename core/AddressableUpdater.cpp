/*
 * Runs one check for content catalog updates when the component starts, waiting in a routine until
 * the operation is done. Without a content cache it ends at once, and only a successful check
 * whose result is 1 is logged.
 */
#include "core/AddressableUpdater.h"

#include "core/ContentSystem.h"
#include "core/Log.h"
#include "engine/ContentCache.h"
#include "engine/RoutineWaits.h"

void AddressableUpdater::start() {
    startRoutine(CheckForCatalogUpdates());
}

Routine AddressableUpdater::CheckForCatalogUpdates() {
    ContentCache* cache = ContentSystem::cache();
    if (!cache)
        co_return;
    const std::shared_ptr<ContentOperation> check = cache->checkForUpdates();
    auto done = [check] { return check->isDone(); };
    co_await WaitUntil(done);
    if (check->succeeded() && check->result() == 1)
        qCInfo(lcCore) << "Catalogs updated successfully.";
}
