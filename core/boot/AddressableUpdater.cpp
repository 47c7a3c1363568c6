/*
 * Runs one catalogue check as a routine, so the scene carries on while the content cache works.
 */
#include "core/boot/AddressableUpdater.h"

#include "core/Log.h"
#include "core/boot/ContentSystem.h"
#include "engine/content/ContentCache.h"
#include "engine/scene/RoutineWaits.h"

namespace core {

void AddressableUpdater::start() {
    startRoutine(checkForCatalogUpdates());
}

engine::Routine AddressableUpdater::checkForCatalogUpdates() {
    engine::ContentCache* cache = ContentSystem::cache();
    if (!cache)
        co_return;
    const std::shared_ptr<engine::ContentOperation> check = cache->checkForUpdates();
    // The lambda holds its own share of the operation, which therefore lives for as long as it is
    // polled.
    auto done = [check] { return check->isDone(); };
    co_await engine::WaitUntil(done);
    if (check->succeeded() && check->result() == 1)
        qCInfo(lcCore) << "Catalogs updated successfully.";
}

} // namespace core
