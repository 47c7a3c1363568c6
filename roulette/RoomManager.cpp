/*
 * Sends a scene change through the scene loader when one exists, otherwise straight to the
 * engine's scene manager.
 */
#include "roulette/RoomManager.h"

#include "core/scenes/SceneLoader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

namespace roulette {

void RoomManager::ChangeScene(const QString& key) {
    if (core::SceneLoader* loader = core::SceneLoader::instance())
        loader->loadDynamicScene(key);
    else
        engine::Engine::instance().scenes().loadDownloadableSceneAsync(key);
}

} // namespace roulette
